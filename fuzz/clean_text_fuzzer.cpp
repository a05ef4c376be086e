// Any byte string goes through CleanText: the result holds only A-Z, equals
// a plain byte-by-byte reading of the cleaning rules, cleans to itself, and
// cleaning two pieces gives the cleaning of the whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text_cleaning.h"
#include "fuzz/fuzz_check.h"

namespace {

// The rules written out once more, as slowly and literally as possible.
std::string ReferenceClean(std::string_view source) {
  static const char* const kNumberWords[] = {"NULL", "EINS",  "ZWEI",  "DREI",
                                             "VIER", "FUENF", "SECHS", "SIEBEN",
                                             "ACHT", "NEUN"};
  std::string out;
  for (const char raw : source) {
    int code = static_cast<unsigned char>(raw);
    if (code >= 'a' && code <= 'z') code -= 32;
    if (code >= 'A' && code <= 'Z') {
      out += static_cast<char>(code);
    } else if (code >= '0' && code <= '9') {
      out += kNumberWords[code - '0'];
    } else if (code == 196 || code == 228) {
      out += "AE";
    } else if (code == 214 || code == 246) {
      out += "OE";
    } else if (code == 220 || code == 252) {
      out += "UE";
    } else if (code == 223) {
      out += "SZ";
    }
  }
  return out;
}

bool OnlyCapitals(std::string_view text) {
  for (const char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const std::string cleaned = core::CleanText(source);

  FUZZ_CHECK(OnlyCapitals(cleaned));
  FUZZ_CHECK(cleaned == ReferenceClean(source));
  FUZZ_CHECK(core::CleanText(cleaned) == cleaned);
  // Every character is handled on its own, whatever stands before it.
  const size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  FUZZ_CHECK(core::CleanText(source.substr(0, cut)) +
                 core::CleanText(source.substr(cut)) ==
             cleaned);
  return 0;
}
