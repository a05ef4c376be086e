// Uniformly random letters A-Z, seeded: the noise the attacks must not
// read a plain text into.
#ifndef TESTS_CORE_RANDOM_LETTERS_H_
#define TESTS_CORE_RANDOM_LETTERS_H_

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace testing_support {

inline std::string RandomLetters(size_t n, uint32_t seed) {
  std::mt19937 random(seed);
  std::string text;
  for (size_t i = 0; i < n; ++i) {
    text.push_back(static_cast<char>('A' + random() % 26));
  }
  return text;
}

}  // namespace testing_support

#endif  // TESTS_CORE_RANDOM_LETTERS_H_
