// Text as pasted from a book, for the benchmarks: words of German-like
// letters, some capitalised, blanks, punctuation, a line break about every
// 70 characters, an umlaut or sharp s in roughly one word of eight and a
// number now and then. Windows-1252.
#ifndef BENCH_PROSE_H_
#define BENCH_PROSE_H_

#include <random>
#include <string>
#include <string_view>

namespace bench {

inline std::string Prose(size_t size, unsigned seed,
                         std::string_view line_break) {
  static const char kLetters[] =
      "eeeeeeennnnniiiiisssssrrrrraaaaatttttdddhhhuuullcccggmmoobbwwffkzpv";
  static const char* const kSpecial[] = {"\xE4", "\xF6", "\xFC", "\xDF"};
  std::mt19937 rng(seed);
  auto roll = [&rng](unsigned sides) { return rng() % sides; };
  std::string text;
  text.reserve(size + 16);
  size_t line = 0;
  while (text.size() < size) {
    const size_t start = text.size();
    if (roll(40) == 0) {
      text += std::to_string(roll(2000));
    } else {
      const unsigned length = 2 + roll(9);
      for (unsigned i = 0; i < length; ++i) {
        char c = kLetters[roll(sizeof(kLetters) - 1)];
        if (i == 0 && roll(4) == 0) c = static_cast<char>(c - 'a' + 'A');
        text += c;
      }
      if (roll(8) == 0) text.insert(start + roll(length), kSpecial[roll(4)]);
    }
    if (roll(10) == 0) text += ",.;:!?"[roll(6)];
    line += text.size() - start;
    if (line > 70) {
      text += line_break;
      line = 0;
    } else {
      text += ' ';
    }
  }
  text.resize(size);
  return text;
}

}  // namespace bench

#endif  // BENCH_PROSE_H_
