// Fuzzer bytes made into a text the attacks can search: mostly capitals.
#ifndef FUZZ_FUZZ_TEXT_H_
#define FUZZ_FUZZ_TEXT_H_

#include <string>
#include <string_view>

// Every byte becomes the capital 'A' + byte mod 26, except the bytes that
// are a multiple of `keep_one_in` (0: none), which stay as they are
// (lower case, digits, controls: what a pasted text may hold).
inline std::string Capitalise(std::string_view bytes, int keep_one_in) {
  std::string text(bytes);
  for (char& c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (keep_one_in == 0 || u % keep_one_in != 0) {
      c = static_cast<char>('A' + u % 26);
    }
  }
  return text;
}

#endif  // FUZZ_FUZZ_TEXT_H_
