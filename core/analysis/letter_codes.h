// The letters A..Z as the attacks compute with them: 0..25, sums mod 26.
#ifndef CORE_ANALYSIS_LETTER_CODES_H_
#define CORE_ANALYSIS_LETTER_CODES_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace core::analysis {

inline int Mod26(int v) { return ((v % 26) + 26) % 26; }

// The letters of a text as 0..25; everything but A..Z is skipped.
// At most `most` of them: the first.
inline std::vector<uint8_t> LetterCodes(std::string_view text,
                                        size_t most = SIZE_MAX) {
  std::vector<uint8_t> codes;
  codes.reserve(std::min(text.size(), most));
  for (const char c : text) {
    if (codes.size() == most) break;
    if (c >= 'A' && c <= 'Z') codes.push_back(static_cast<uint8_t>(c - 'A'));
  }
  return codes;
}

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_LETTER_CODES_H_
