// The cleaning rules written out once more, as slowly and literally as
// possible: the reference that the engine's tests and its fuzzer hold the
// fast CleanText against.
#ifndef TESTS_CORE_LITERAL_CLEANING_H_
#define TESTS_CORE_LITERAL_CLEANING_H_

#include <string>
#include <string_view>

namespace testing_core {

// One byte at a time: a-z upper-cased, A-Z kept, digits spelled out in
// German, the umlauts and sharp s transliterated, everything else dropped.
inline std::string LiteralClean(std::string_view source) {
  static const char* const kNumberWords[] = {"NULL", "EINS",  "ZWEI",  "DREI",
                                             "VIER", "FUENF", "SECHS", "SIEBEN",
                                             "ACHT", "NEUN"};
  std::string cleaned;
  for (const char c : source) {
    const unsigned char code = static_cast<unsigned char>(c);
    if (code >= 'A' && code <= 'Z') {
      cleaned += c;
    } else if (code >= 'a' && code <= 'z') {
      cleaned += static_cast<char>(code - 'a' + 'A');
    } else if (code >= '0' && code <= '9') {
      cleaned += kNumberWords[code - '0'];
    } else if (code == 0xC4 || code == 0xE4) {
      cleaned += "AE";
    } else if (code == 0xD6 || code == 0xF6) {
      cleaned += "OE";
    } else if (code == 0xDC || code == 0xFC) {
      cleaned += "UE";
    } else if (code == 0xDF) {
      cleaned += "SZ";
    }
  }
  return cleaned;
}

// True when the text holds only the capitals A-Z (also when it is empty).
inline bool OnlyCapitals(std::string_view text) {
  for (const char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

}  // namespace testing_core

#endif  // TESTS_CORE_LITERAL_CLEANING_H_
