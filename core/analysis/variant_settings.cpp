#include "core/analysis/variant_settings.h"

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

KeySettings DecodingSettings(Variant variant, const std::string& keyword) {
  KeySettings settings;
  settings.KeyMode = KeyMode::kKeyRepeater;
  settings.Direction = Direction::kDecode;
  SetVariant(variant, settings);
  settings.KeywordUsage = KeywordUsage::kWith;
  settings.Keyword = keyword;
  settings.InsertPosition = 1;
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
