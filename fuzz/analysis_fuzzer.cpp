// The cryptanalysis reads any text a user pastes: the three tests, the key
// recovery and the key repeater's insert position on fuzzed bytes. Repeats are
// real repeats at their positions, rates are fractions, and a key that is
// reported decrypts the letters to the reported plain text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"
#include "core/analysis/repeater_attack.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_text.h"

namespace {

using namespace core::analysis;

void CheckTests(const std::string& text, Language language) {
  const std::string letters = ExtractLetters(text);
  const KasiskiResult kasiski = Kasiski(text, 20);
  FUZZ_CHECK(kasiski.sequences.size() <= 20);
  FUZZ_CHECK(static_cast<int64_t>(kasiski.sequences.size()) <=
             kasiski.total_sequences);
  for (const RepeatedSequence& s : kasiski.sequences) {
    FUZZ_CHECK(s.letters.size() >= 3);
    FUZZ_CHECK(s.positions.size() >= 2);
    FUZZ_CHECK(s.distances.size() + 1 == s.positions.size());
    for (size_t k = 0; k < s.positions.size(); ++k) {
      FUZZ_CHECK(s.positions[k] >= 1);
      FUZZ_CHECK(static_cast<size_t>(s.positions[k]) - 1 + s.letters.size() <=
                 letters.size());
      FUZZ_CHECK(letters.compare(s.positions[k] - 1, s.letters.size(),
                                 s.letters) == 0);
      if (k > 0) {
        FUZZ_CHECK(s.distances[k - 1] == s.positions[k] - s.positions[k - 1]);
        FUZZ_CHECK(s.distances[k - 1] >=
                   static_cast<int64_t>(s.letters.size()));
      }
    }
  }
  for (const int length : kasiski.ranked_lengths) {
    FUZZ_CHECK(length >= 2 && length <= kMaxKeyLength);
  }

  const FriedmanResult friedman = Friedman(text, language);
  FUZZ_CHECK(friedman.letter_count == static_cast<int64_t>(letters.size()));
  FUZZ_CHECK(friedman.index_of_coincidence >= 0 &&
             friedman.index_of_coincidence <= 1);
  for (const double ic : friedman.column_index) {
    FUZZ_CHECK(ic >= 0 && ic <= 1);
  }
  FUZZ_CHECK(friedman.best_length >= 0 &&
             friedman.best_length <= kMaxKeyLength);

  const KappaResult kappa = Kappa(text);
  for (const double rate : kappa.rate) FUZZ_CHECK(rate >= 0 && rate <= 1);
  for (const int peak : kappa.peaks) {
    FUZZ_CHECK(peak >= 1 && peak <= kMaxShift);
  }
  const int estimate = EstimateKeyLength(text, language);
  FUZZ_CHECK(estimate >= 0 && estimate <= kMaxKeyLength);
}

// What holds for every reported periodic key: its length within bounds and
// as asked for, its letters A-Z, the variant as asked for, the confidence a
// share, and one column fit per key letter over all the letters.
void CheckKey(const BreakResult& result, const BreakOptions& options,
              const std::string& letters) {
  FUZZ_CHECK(result.key_length >= 1 && result.key_length <= kMaxKeyLength);
  FUZZ_CHECK(result.key.size() == static_cast<size_t>(result.key_length));
  FUZZ_CHECK(ExtractLetters(result.key) == result.key);
  if (options.key_length > 0)
    FUZZ_CHECK(result.key_length == options.key_length);
  if (options.variant) FUZZ_CHECK(result.variant == *options.variant);
  FUZZ_CHECK(result.confidence >= 0 && result.confidence <= 1);
  FUZZ_CHECK(result.columns.size() == result.key.size());
  int64_t counted = 0;
  for (const ColumnFit& column : result.columns) {
    for (const int64_t count : column.counts) counted += count;
  }
  FUZZ_CHECK(counted == static_cast<int64_t>(letters.size()));
}

void CheckBreak(const std::string& text, const BreakOptions& options) {
  const BreakResult result = BreakCipher(text, options);
  if (!result.ok) {
    FUZZ_CHECK(result.key.empty());
    return;
  }
  const std::string letters = ExtractLetters(text);
  CheckKey(result, options, letters);
  FUZZ_CHECK(result.plaintext == Decrypt(letters, result.key, result.variant));
}

// The key repeater with its insert position: a key that is reported
// decrypts the letters, read from its insert position, to the reported
// plain text, and the position is one the main window can take.
void CheckRepeater(const std::string& text, const BreakOptions& options) {
  const BreakResult result = BreakRepeater(text, options);
  if (!result.ok) {
    FUZZ_CHECK(result.key.empty());
    return;
  }
  const std::string letters = ExtractLetters(text);
  const int64_t n = static_cast<int64_t>(letters.size());
  FUZZ_CHECK(options.key_length >= 0);
  CheckKey(result, options, letters);
  FUZZ_CHECK(result.insert_position >= 1 && result.insert_position <= 100);
  FUZZ_CHECK(result.insert_position == 1 || result.insert_position <= n);
  // A position beyond 1 only where the key jumps there.
  if (result.insert_position > 1) FUZZ_CHECK(n % result.key_length != 0);
  FUZZ_CHECK(result.plaintext == DecryptFromPosition(letters, result.key,
                                                     result.variant,
                                                     result.insert_position));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  const Language language =
      provider.ConsumeBool() ? Language::kEnglish : Language::kGerman;
  const bool keep_others = provider.ConsumeBool();
  BreakOptions options;
  options.language = language;
  options.key_length = provider.ConsumeIntegralInRange<int>(-1, 45);
  const int variant = provider.ConsumeIntegralInRange<int>(0, 3);
  if (variant < 3) options.variant = static_cast<Variant>(variant);
  options.seed = provider.ConsumeIntegral<uint64_t>();
  // Breaking is the costly part; eighty letters reach every path of it.
  const std::string text =
      Capitalise(provider.ConsumeRemainingBytesAsString(), keep_others ? 4 : 0);
  CheckTests(text, language);
  CheckBreak(text.substr(0, 80), options);
  CheckRepeater(text.substr(0, 120), options);
  return 0;
}
