// The classic auto-key attack reads any text a user pastes: a primer that
// is reported decrypts the letters to the reported plain text, and a
// result without a solution carries neither primer nor plain text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/analysis/autokey_attack.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_text.h"

namespace {

using namespace core::analysis;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  AutoKeyOptions options;
  options.language =
      provider.ConsumeBool() ? Language::kEnglish : Language::kGerman;
  const bool keep_others = provider.ConsumeBool();
  options.primer_length =
      provider.ConsumeIntegralInRange<int>(-1, kMaxPrimerLength + 2);
  const int variant = provider.ConsumeIntegralInRange<int>(0, 3);
  if (variant < 3) options.variant = static_cast<Variant>(variant);
  options.seed = provider.ConsumeIntegral<uint64_t>();
  const int cancel_after = provider.ConsumeIntegralInRange<int>(0, 50);
  int calls = 0;
  double last = 0;
  options.progress = [&](double fraction) {
    FUZZ_CHECK(fraction >= last && fraction <= 1.0);
    last = fraction;
    return cancel_after == 0 || ++calls < cancel_after;
  };
  // Breaking is the costly part; a hundred letters reach every path.
  const std::string text =
      Capitalise(provider.ConsumeRemainingBytesAsString(), keep_others ? 4 : 0)
          .substr(0, 100);
  const AutoKeyResult result = BreakAutoKey(text, options);
  FUZZ_CHECK(result.confidence >= 0 && result.confidence <= 1);
  if (!result.ok) {
    FUZZ_CHECK(result.primer.empty());
    FUZZ_CHECK(result.plaintext.empty());
    return 0;
  }
  FUZZ_CHECK(!result.cancelled);
  FUZZ_CHECK(!result.primer.empty());
  FUZZ_CHECK(static_cast<int>(result.primer.size()) == result.primer_length);
  FUZZ_CHECK(ExtractLetters(result.primer) == result.primer);
  if (options.primer_length > 0) {
    FUZZ_CHECK(result.primer_length == options.primer_length);
  }
  if (options.variant) FUZZ_CHECK(result.variant == *options.variant);
  const std::string letters = ExtractLetters(text);
  FUZZ_CHECK(result.plaintext ==
             DecryptAutoKey(letters, result.primer, result.variant));
  FUZZ_CHECK(EncryptAutoKey(result.plaintext, result.primer, result.variant) ==
             letters);
  return 0;
}
