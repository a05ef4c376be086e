// The settings that decode a cipher text whose key the recovery found: the
// key repeater with the keyword from its insert position, "Decode", and the
// procedure and matrix entry of the variant.
#ifndef CORE_ANALYSIS_VARIANT_SETTINGS_H_
#define CORE_ANALYSIS_VARIANT_SETTINGS_H_

#include <optional>
#include <string>

#include "core/analysis/extended_autokey_attack.h"
#include "core/analysis/key_recovery.h"
#include "core/key_settings.h"

namespace core::analysis {

// The last insert position ("... einfügen ab") a run can take.
inline constexpr int kLastInsertPosition = 100;

// Sets the procedure and matrix entry of `variant`: Vigenère Standard adds
// the key, Vigenère Revers subtracts it, Beaufort takes the text from the
// key.
void SetVariant(Variant variant, KeySettings& settings);

// KeyMode, Direction, Procedure, KeywordUsage, MatrixEntry, Keyword and
// InsertPosition of a run that decodes `variant` with `keyword` set in from
// `insert_position` (held to 1..kLastInsertPosition).
KeySettings DecodingSettings(Variant variant, const std::string& keyword,
                             int insert_position = 1);

// The settings of a run that decodes the cipher text an extended auto-key
// attack broke: "Auto-Key - Erweitert", Decode, the variant's procedure and
// matrix entry, the insert position, the blender letter (the likeliest one
// where the attack is not sure of it) and, for the keyword, one
// kUnknownLetter per letter. The decoding branch leaves the positions
// under the keyword unknown ("?") and decodes every other letter, so that
// every letter the attack knows comes out as it reads. nullopt when the
// attack found no plain text, has no blender letter to offer, or found an
// insert position beyond kLastInsertPosition.
std::optional<KeySettings> ExtendedAutoKeyDecodingSettings(
    const ExtendedAutoKeyResult& broken);

// The procedure and matrix entry of `variant` in the words of the main
// window, such as "Vigenère, Matrix-Eintrag „Revers“" (UTF-8).
const char* VariantSettingsText(Variant variant);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_VARIANT_SETTINGS_H_
