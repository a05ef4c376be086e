// The extended auto-key attack reads any text a user pastes: the plain
// text has one character per letter, the unknown stretches are exactly the
// letters shown as unknown, and known settings fit the shown letters.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/analysis/extended_autokey_attack.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_text.h"

namespace {

using namespace core::analysis;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  ExtendedAutoKeyOptions options;
  options.language =
      provider.ConsumeBool() ? Language::kEnglish : Language::kGerman;
  const bool keep_others = provider.ConsumeBool();
  const int variant = provider.ConsumeIntegralInRange<int>(0, 3);
  // The value 3 leaves the variant unset, so the attack has to find it itself.
  if (variant < 3) options.variant = static_cast<Variant>(variant);
  const int cancel_after = provider.ConsumeIntegralInRange<int>(0, 100);
  int calls = 0;
  // With cancel_after = 0 this never asks to stop; with 1 the first call already returns false,
  // since calls is raised before the comparison.
  options.progress = [&](double fraction) {
    FUZZ_CHECK(fraction >= 0 && fraction <= 1.0);
    return cancel_after == 0 || ++calls < cancel_after;
  };
  // With 4, bytes divisible by 4 stay as they are, so the text may hold characters that are not
  // letters; with 0 every byte becomes a capital.
  const std::string text =
      Capitalise(provider.ConsumeRemainingBytesAsString(), keep_others ? 4 : 0);
  const ExtendedAutoKeyResult r = BreakExtendedAutoKey(text, options);
  FUZZ_CHECK(r.confidence >= 0 && r.confidence <= 1);
  if (!r.ok) {
    FUZZ_CHECK(r.plaintext.empty());
    FUZZ_CHECK(r.keyword.empty());
    FUZZ_CHECK(r.blender == kUnknownLetter);
    return 0;
  }
  const std::string letters = ExtractLetters(text);
  FUZZ_CHECK(r.plaintext.size() == letters.size());
  if (options.variant) FUZZ_CHECK(r.variant == *options.variant);
  int64_t known = 0;
  for (const char c : r.plaintext) {
    FUZZ_CHECK((c >= 'A' && c <= 'Z') || c == kUnknownLetter);
    known += c != kUnknownLetter;
  }
  FUZZ_CHECK(known == r.known_letters);
  // One past the previous stretch. Requiring s.first >= end keeps the stretches in ascending order
  // and free of overlap, so no letter is counted twice below.
  int64_t end = 0;
  int64_t unknown = 0;
  for (const UnknownStretch& s : r.unknown) {
    FUZZ_CHECK(s.first >= end && s.count > 0);
    end = s.first + s.count;
    FUZZ_CHECK(end <= static_cast<int64_t>(r.plaintext.size()));
    for (int64_t j = s.first; j < end; ++j) {
      FUZZ_CHECK(r.plaintext[j] == kUnknownLetter);
    }
    unknown += s.count;
  }
  // Rules out an unknown letter outside the stretches: ten letters with stretches of 3 and 1 must
  // leave exactly 6 known.
  FUZZ_CHECK(known + unknown == static_cast<int64_t>(letters.size()));
  FUZZ_CHECK(r.insert_position >= 1 && r.keyword_length >= 0);
  // The cast relies on the check above, as a negative length would turn into a huge size.
  FUZZ_CHECK(r.keyword.size() == static_cast<size_t>(r.keyword_length));
  // The blender may stay unknown while a guess exists, but once shown it must be that guess.
  FUZZ_CHECK(r.blender == kUnknownLetter || r.blender == r.blender_guess);
  return 0;
}
