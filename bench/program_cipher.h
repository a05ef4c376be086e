// Cipher texts as the main window makes them, through the workbench
// session: the key step of the chosen key mode and the cipher branch of the
// settings, for the evaluation and the tests of the attacks.
#ifndef BENCH_PROGRAM_CIPHER_H_
#define BENCH_PROGRAM_CIPHER_H_

#include <string>
#include <string_view>
#include <utility>

#include "core/analysis/key_recovery.h"
#include "core/analysis/variant_settings.h"
#include "core/key_modes.h"
#include "core/random_source.h"
#include "core/workbench_session.h"
#include "core/working_texts.h"

namespace bench {

struct ProgramSettings {
  core::KeyMode key_mode = core::kKeyRepeater;
  core::analysis::Variant variant = core::analysis::Variant::kVigenere;
  std::string keyword;  // the keyword, or the primer of the classic auto-key
  int insert_position = 1;
  char blender = 'X';
  std::string running_key;
};

// Enciphers the cleaned text `plain` ("Encode") through the workbench
// session; an empty result when the settings have no branch or the key
// step warns.
inline std::string ProgramEncipher(std::string_view plain,
                                   const ProgramSettings& s,
                                   core::RandomSource& random) {
  core::WorkingTexts texts;
  core::WorkbenchSession session(texts);
  core::KeySettings& settings = session.settings();
  settings.KeyMode = s.key_mode;
  settings.Direction = core::kEncode;
  core::analysis::SetVariant(s.variant, settings);
  if (const core::KeyModeRow* row = core::FindKeyMode(s.key_mode);
      row != nullptr && row->forced_keyword_usage) {
    settings.KeywordUsage = *row->forced_keyword_usage;
  }
  settings.Keyword = s.keyword;
  settings.PrimerText = s.keyword;
  settings.InsertPosition = s.insert_position;
  settings.BlenderLetter = std::string(1, s.blender);
  settings.RunningKeyText = s.running_key;
  texts.InputText = std::string(plain);  // cleaned already
  if (session.BuildKey(random).warned() || session.RunCipher().warned()) {
    return {};
  }
  return std::move(texts.OutputText);
}

}  // namespace bench

#endif  // BENCH_PROGRAM_CIPHER_H_
