/*
 * Translates the result of a key recovery into settings for a decoding run. DecodingSettings
 * builds the key-repeater form and gets procedure and matrix entry from SetVariant; the extended
 * auto-key function starts from that form and then overrides what differs.
 */
#include "core/analysis/variant_settings.h"

#include <algorithm>

#include "core/cipher.h"

namespace core::analysis {

void SetVariant(Variant variant, KeySettings& settings) {
  // c = k - p: Beaufort, its own inverse.
  settings.Procedure = variant == Variant::kBeaufort ? Procedure::kBeaufort
                                                     : Procedure::kVigenere;
  // c = p - k: the Vigenère rules swapped.
  settings.MatrixEntry = variant == Variant::kVigenereReversed
                             ? MatrixEntry::kReverse
                             : MatrixEntry::kStandard;
}

KeySettings DecodingSettings(Variant variant, const std::string& keyword,
                             int insert_position) {
  KeySettings settings;
  settings.KeyMode = KeyMode::kKeyRepeater;
  settings.Direction = Direction::kDecode;
  SetVariant(variant, settings);
  settings.KeywordUsage = KeywordUsage::kWith;
  settings.Keyword = keyword;
  // Out-of-range positions are moved to the nearest limit: 0 becomes 1, 250 becomes 100.
  settings.InsertPosition = std::clamp(insert_position, 1, kLastInsertPosition);
  return settings;
}

// The decoding branches read the attack's unknown keyword letters as
// unknown key characters.
static_assert(kUnknownLetter == kMissingKeyChar);

std::optional<KeySettings> ExtendedAutoKeyDecodingSettings(
    const ExtendedAutoKeyResult& broken) {
  // The guess counts only when the blender is unknown; if it is unknown too, the letter range
  // check below rejects it.
  const char blender =
      broken.blender != kUnknownLetter ? broken.blender : broken.blender_guess;
  if (!broken.ok || blender < 'A' || blender > 'Z' ||
      broken.insert_position < 1 ||
      broken.insert_position > kLastInsertPosition ||
      broken.keyword_length < 0) {
    // Unlike DecodingSettings, a bad insert position is refused here, not clamped. A negative
    // length must not reach the size_t cast below, where it would become huge.
    return std::nullopt;
  }
  KeySettings settings = DecodingSettings(
      broken.variant,
      std::string(static_cast<size_t>(broken.keyword_length), kUnknownLetter));
  // These assignments must follow DecodingSettings, which has set the key repeater and the default
  // insert position 1.
  settings.KeyMode = KeyMode::kExtendedAutoKey;
  settings.InsertPosition = broken.insert_position;
  settings.BlenderLetter = std::string(1, blender);
  return settings;
}

const char* VariantSettingsText(Variant variant) {
  switch (variant) {
    case Variant::kVigenereReversed:
      return "Vigenère, Matrix-Eintrag „Revers“";
    case Variant::kBeaufort:
      return "Beaufort, Matrix-Eintrag „Standard“";
    case Variant::kVigenere:
      break;
  }
  return "Vigenère, Matrix-Eintrag „Standard“";
}

}  // namespace core::analysis
