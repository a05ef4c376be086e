// The held-out text of data/ (never used for the language statistics) and
// a periodic encipherment of it, for the evaluation and the benchmarks of
// the cryptanalysis.
#ifndef BENCH_HELDOUT_H_
#define BENCH_HELDOUT_H_

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"

namespace bench {

// The letters of data/heldout_<language>.txt, all lines but the comments
// joined; empty when the file cannot be read.
inline std::string HeldOutLetters(const std::string& data_dir,
                                  core::analysis::Language language) {
  const std::string name = language == core::analysis::Language::kEnglish
                               ? "heldout_english.txt"
                               : "heldout_german.txt";
  std::ifstream in(data_dir + "/" + name);
  std::string letters;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '#') continue;
    for (const char c : line) {
      if (c >= 'A' && c <= 'Z') letters.push_back(c);
    }
  }
  return letters;
}

// Enciphers the letters A-Z of `plain` with the key repeated.
inline std::string Encipher(std::string_view plain, std::string_view key,
                            core::analysis::Variant variant) {
  std::string cipher(plain.size(), 'A');
  for (size_t i = 0; i < plain.size(); ++i) {
    const int p = plain[i] - 'A';
    const int k = key[i % key.size()] - 'A';
    int c = 0;
    switch (variant) {
      case core::analysis::Variant::kVigenere:
        c = p + k;
        break;
      case core::analysis::Variant::kVigenereReversed:
        c = p - k;
        break;
      case core::analysis::Variant::kBeaufort:
        c = k - p;
        break;
    }
    cipher[i] = static_cast<char>('A' + ((c % 26) + 26) % 26);
  }
  return cipher;
}

}  // namespace bench

#endif  // BENCH_HELDOUT_H_
