// Cipher texts as the main window makes them: the key step of the chosen
// key mode (BuildKeyText) and the cipher branch of the settings (RunBranch),
// for the evaluation and the tests of the attacks.
#ifndef BENCH_PROGRAM_CIPHER_H_
#define BENCH_PROGRAM_CIPHER_H_

#include <string>
#include <string_view>

#include "core/analysis/key_recovery.h"
#include "core/branches.h"
#include "core/cipher.h"
#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/random_source.h"

namespace bench {

// "Verfahren" and "Matrix-Eintrag" of a variant, as the analysis names
// them: Vigenère Standard adds the key, Vigenère Revers subtracts it,
// Beaufort (either entry) takes the text from the key.
struct ProgramSettings {
  core::KeyMode key_mode = core::kKeyRepeater;
  core::analysis::Variant variant = core::analysis::Variant::kVigenere;
  std::string keyword;  // the keyword, or the primer of the classic auto-key
  int insert_position = 1;
  char blender = 'X';
  std::string running_key;
};

inline int ProcedureOf(core::analysis::Variant variant) {
  return variant == core::analysis::Variant::kBeaufort ? 1 : 0;
}

inline int MatrixEntryOf(core::analysis::Variant variant) {
  return variant == core::analysis::Variant::kVigenereReversed ? 1 : 0;
}

// Enciphers the cleaned text `plain` ("Encode"); an empty result when the
// settings have no branch or the key step warns.
inline std::string ProgramEncipher(std::string_view plain,
                                   const ProgramSettings& s,
                                   core::RandomSource& random) {
  core::KeySettings settings;
  settings.KeyMode = s.key_mode;
  settings.Direction = core::kEncode;
  settings.Keyword = s.keyword;
  settings.PrimerText = s.keyword;
  settings.InsertPosition = s.insert_position;
  settings.BlenderLetter = std::string(1, s.blender);
  settings.RunningKeyText = s.running_key;
  core::KeyBuildResult key = core::BuildKeyText(settings, plain, random);
  if (key.Warning != core::KeyWarning::kNone) return {};
  const core::KeyModeRow* row = core::FindKeyMode(s.key_mode);
  const int keyword_usage = row != nullptr && row->forced_keyword_usage
                                ? static_cast<int>(*row->forced_keyword_usage)
                                : 1;
  const int branch = core::SelectBranch(
      static_cast<int>(s.key_mode), static_cast<int>(core::kEncode),
      ProcedureOf(s.variant), keyword_usage, MatrixEntryOf(s.variant));
  if (branch == 0) return {};
  return core::RunBranch(branch, plain, std::move(key.KeyText), s.keyword,
                         settings.BlenderLetter)
      .OutputText;
}

}  // namespace bench

#endif  // BENCH_PROGRAM_CIPHER_H_
