// The settings that decode a cipher text whose key the recovery found: the
// key repeater from position 1 with the keyword, "Decode", and the
// procedure and matrix entry of the variant.
#ifndef CORE_ANALYSIS_VARIANT_SETTINGS_H_
#define CORE_ANALYSIS_VARIANT_SETTINGS_H_

#include <string>

#include "core/analysis/key_recovery.h"
#include "core/key_settings.h"

namespace core::analysis {

// Sets the procedure and matrix entry of `variant`: Vigenère Standard adds
// the key, Vigenère Revers subtracts it, Beaufort takes the text from the
// key.
void SetVariant(Variant variant, KeySettings& settings);

// KeyMode, Direction, Procedure, KeywordUsage, MatrixEntry, Keyword and
// InsertPosition of a run that decodes `variant` with `keyword`.
KeySettings DecodingSettings(Variant variant, const std::string& keyword);

// The procedure and matrix entry of `variant` in the words of the main
// window, such as "Vigenère, Matrix-Eintrag „Revers“" (UTF-8).
const char* VariantSettingsText(Variant variant);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_VARIANT_SETTINGS_H_
