// Cipher texts for the analysis tests: held-out prose of data/ (never used
// for the statistics) enciphered by the program's own cipher branches.
#ifndef TESTS_CORE_ANALYSIS_TEST_SUPPORT_H_
#define TESTS_CORE_ANALYSIS_TEST_SUPPORT_H_

#include <string>
#include <string_view>

#include "bench/heldout.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/cipher.h"

namespace core::analysis::testing {

inline const std::string& HeldOut(Language language) {
  static const std::string german =
      bench::HeldOutLetters(ANALYSIS_TEST_DATA_DIR, Language::kGerman);
  static const std::string english =
      bench::HeldOutLetters(ANALYSIS_TEST_DATA_DIR, Language::kEnglish);
  return language == Language::kEnglish ? english : german;
}

// `length` letters of held-out prose from `offset` on.
inline std::string Prose(Language language, size_t offset, size_t length) {
  return HeldOut(language).substr(offset, length);
}

// Enciphers through the cipher branches of the main window: 1 adds the key
// (Vigenère), 2 subtracts it (reversed), 3 is Beaufort.
inline std::string EncipherWithBranch(std::string_view plain,
                                      std::string_view key, Variant variant) {
  std::string key_text;
  while (key_text.size() < plain.size()) key_text += key;
  key_text.resize(plain.size());
  const int branch = variant == Variant::kVigenere           ? 1
                     : variant == Variant::kVigenereReversed ? 2
                                                             : 3;
  return core::RunBranch(branch, plain, key_text, "").OutputText;
}

}  // namespace core::analysis::testing

#endif  // TESTS_CORE_ANALYSIS_TEST_SUPPORT_H_
