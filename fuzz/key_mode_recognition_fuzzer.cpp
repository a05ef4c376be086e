// The recognition of the key mode reads any text a user pastes into the
// analysis window or hands to `vigenere break`, with any key length and
// procedure given, and may be cancelled at any point. Whatever it decides,
// its progress only climbs within 0..1, a cancelled run reports nothing,
// the mode is one of the five, the confidence lies in 0..1, and a running
// key is named only with a result for every letter whose evidence reached
// what it needed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/analysis/key_mode_recognition.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"
#include "core/key_modes.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_text.h"

namespace {

using namespace core::analysis;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  KeyModeOptions options;
  options.language =
      input.ConsumeBool() ? Language::kEnglish : Language::kGerman;
  options.key_length = input.ConsumeIntegralInRange(0, 24);
  const int variant = input.ConsumeIntegralInRange(0, 3);
  if (variant == 1) options.variant = Variant::kVigenere;
  if (variant == 2) options.variant = Variant::kVigenereReversed;
  if (variant == 3) options.variant = Variant::kBeaufort;
  // 0: never cancelled; otherwise once the work passes this share.
  const int cancel_at = input.ConsumeIntegralInRange(0, 10);
  options.seed = input.ConsumeIntegral<uint8_t>();
  // Every attack runs on the text: short texts only.
  std::string text = input.ConsumeRemainingBytesAsString();
  if (text.size() > 160) text.resize(160);
  text = Capitalise(text, 8);

  double last = 0;
  bool stopped = false;
  options.progress = [&](double done) {
    FUZZ_CHECK(done >= 0 && done <= 1);
    FUZZ_CHECK(done >= last - 1e-12);
    last = done;
    if (cancel_at > 0 && done * 10 >= cancel_at) stopped = true;
    return !stopped;
  };
  const KeyModeResult r = RecogniseKeyMode(text, options);
  if (r.cancelled) {
    FUZZ_CHECK(stopped);
    return 0;
  }
  FUZZ_CHECK(core::FindKeyMode(r.mode) != nullptr);
  FUZZ_CHECK(r.confidence >= 0 && r.confidence <= 1);
  const std::string letters = ExtractLetters(text);
  FUZZ_CHECK(r.evidence.letters == static_cast<int64_t>(letters.size()));
  if (r.mode == core::kRunningKey) {
    FUZZ_CHECK(r.running.ok);
    FUZZ_CHECK(r.running.plaintext.size() == letters.size());
    FUZZ_CHECK(r.evidence.running_plausible);
    FUZZ_CHECK(r.evidence.running_evidence >=
               r.evidence.running_needed_evidence);
  }
  if (r.mode == core::kStreamKey) FUZZ_CHECK(!r.evidence.running_plausible);
  return 0;
}
