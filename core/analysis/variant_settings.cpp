#include "core/analysis/variant_settings.h"

namespace core::analysis {

KeySettings DecodingSettings(Variant variant, const std::string& keyword) {
  KeySettings settings;
  settings.KeyMode = KeyMode::kKeyRepeater;
  settings.Direction = Direction::kDecode;
  // c = k - p: Beaufort, its own inverse.
  settings.Procedure = variant == Variant::kBeaufort ? Procedure::kBeaufort
                                                     : Procedure::kVigenere;
  settings.KeywordUsage = KeywordUsage::kWith;
  // c = p - k: the Vigenère rules swapped.
  settings.MatrixEntry = variant == Variant::kVigenereReversed
                             ? MatrixEntry::kReverse
                             : MatrixEntry::kStandard;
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
