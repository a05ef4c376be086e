// BuildKeyText with fuzzed settings and texts, against a slow reference
// that performs every ReplaceAt step literally on a growing and shrinking
// string, plus the closed forms the faster builder relies on.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/random_source.h"
#include "core/text_cleaning.h"
#include "fuzz/fuzz_check.h"

namespace {

// Removes the character at 1-based position i if there is one, then inserts
// x (zero or one character) at i, or at the end when i lies beyond it.
void ReplaceAt(std::string& text, size_t i, std::string_view x) {
  // Positions count from 1, so i = 0 would wrap in the subtraction. With an empty x the step is a
  // plain deletion and the text gets one character shorter.
  if (i <= text.size()) text.erase(i - 1, 1);
  // The clamp is needed because insert throws std::out_of_range for a position past the end.
  text.insert(std::min(i - 1, text.size()), x);
}

// 1-based character of text as a text of one character, or "" beyond it.
std::string_view At(std::string_view text, size_t k) {
  // k = 0 has to be caught here, since k - 1 would wrap to the largest size_t.
  if (k < 1 || k > text.size()) return {};
  return text.substr(k - 1, 1);
}

// Builds the expected result for one key mode. A case that sets a Warning returns without writing
// KeyText, so a refused key is empty. A Direction other than kDecode counts as encoding,
// out-of-range values included.
core::KeyBuildResult Reference(const core::KeySettings& settings,
                               std::string_view input, uint32_t seed) {
  core::KeyBuildResult result;
  const size_t n = input.size();
  const size_t p =
      settings.InsertPosition < 1 ? 1 : size_t(settings.InsertPosition);
  const std::string& keyword = settings.Keyword;
  const size_t l = keyword.size();
  switch (settings.KeyMode) {
    case core::kKeyRepeater: {
      // Since p is at least 1, an empty input ends here too.
      if (n < p) {
        result.Warning = core::KeyWarning::kInputShorterThanKey;
        return result;
      }
      std::string key(n, '?');
      result.OutputPlaceholders = static_cast<int>(n);
      size_t c = 1;
      auto step = [&](size_t i) {
        ReplaceAt(key, i, l == 0 ? std::string_view() : At(keyword, c));
        c = c >= l ? 1 : c + 1;
      };
      for (size_t i = p; i <= n; ++i) step(i);
      for (size_t i = 1; i + 1 <= p; ++i) step(i);
      result.KeyText = key;
      return result;
    }
    case core::kClassicAutoKey:
      result.KeyText = settings.PrimerText;
      if (settings.Direction == core::kDecode) {
        result.KeyText += core::kAutoKeyDecodeNotice;
      } else {
        result.KeyText += input;
      }
      return result;
    case core::kStreamKey: {
      if (settings.Direction == core::kDecode) {
        // The key of encoding, brought back by the user; never drawn.
        const std::string entered = core::CleanText(settings.EnteredKeyText);
        // Tested before the length, so an empty key is reported as missing even when the input is
        // empty as well.
        if (entered.empty()) {
          result.Warning = core::KeyWarning::kEnteredKeyMissing;
        } else if (entered.size() < n) {
          result.Warning = core::KeyWarning::kEnteredKeyTooShort;
        } else {
          result.KeyText = entered.substr(0, n);
        }
        return result;
      }
      // Only the same seed and the same sequence of draws, one per input character, reproduce the
      // key of the builder.
      core::SeededRandomSource random(seed);
      for (size_t i = 0; i < n; ++i) {
        result.KeyText += static_cast<char>('B' + random.Uniform(25));
      }
      return result;
    }
    case core::kRunningKey:
      // Set before the length test, so the length is reported together with the warning too.
      result.RunningKeyLength =
          static_cast<int>(settings.RunningKeyText.size());
      if (settings.RunningKeyText.size() < n) {
        result.Warning = core::KeyWarning::kRunningKeyTooShort;
      } else {
        result.KeyText = settings.RunningKeyText.substr(0, n);
      }
      return result;
    case core::kExtendedAutoKey: {
      std::string key(p - 1, '?');
      key += keyword;
      // Decoding stops before the blender letter, and the p - 1 leading '?' stay in the key.
      if (settings.Direction == core::kDecode) {
        result.KeyText = key;
        return result;
      }
      key += settings.BlenderLetter;
      const size_t m = key.size();
      // e is the input position whose character goes to key position 1: the last one once the key
      // has been filled up to n, otherwise m. If m lies beyond the input, At gives "" and position
      // 1 is deleted.
      size_t e = m;
      if (n >= m + 1) {
        for (size_t k = std::max<size_t>(m, 1); k <= n - 1; ++k) {
          key += At(input, k);
        }
        e = n;
      }
      ReplaceAt(key, 1, At(input, e));
      for (size_t j = 2; j + 1 <= p; ++j) ReplaceAt(key, j, At(input, j - 1));
      result.KeyText = key;
      return result;
    }
    default:
      return result;
  }
}

// Closed forms of the two modes whose key the builder computes directly.
void CheckClosedForms(const core::KeySettings& settings, std::string_view input,
                      const core::KeyBuildResult& built) {
  const size_t n = input.size();
  const size_t p =
      settings.InsertPosition < 1 ? 1 : size_t(settings.InsertPosition);
  const std::string& keyword = settings.Keyword;
  const size_t l = keyword.size();
  if (settings.KeyMode == core::kKeyRepeater && n >= p) {
    if (l == 0) {
      FUZZ_CHECK(built.KeyText.size() < n || n == 0);
      FUZZ_CHECK(built.KeyText.find_first_not_of('?') == std::string::npos);
    } else {
      FUZZ_CHECK(built.KeyText.size() == n);
      for (size_t k = 1; k <= n; ++k) {
        // Adding n before subtracting p keeps the unsigned value from wrapping. For n = 5, p = 3,
        // k = 1 the offset is 3, which is the second letter of a two-letter keyword.
        const size_t offset = (k + n - p) % n;  // (k - P) mod n
        FUZZ_CHECK(built.KeyText[k - 1] == keyword[offset % l]);
      }
    }
  }
  // With a one-character blender m equals p + l, so this covers every input that reaches at least
  // to the blender; for shorter ones only the comparison with Reference applies.
  if (settings.KeyMode == core::kExtendedAutoKey &&
      settings.Direction != core::kDecode &&
      settings.BlenderLetter.size() == 1 && n >= p + l) {
    const std::string& key = built.KeyText;
    FUZZ_CHECK(key.size() == n);
    FUZZ_CHECK(key[0] == input[n - 1]);
    for (size_t j = 2; j + 1 <= p; ++j) FUZZ_CHECK(key[j - 1] == input[j - 2]);
    // Starts at 2 at the earliest: for p = 1 the first keyword letter has been overwritten by the
    // last input character.
    for (size_t k = std::max<size_t>(p, 2); k <= p + l - 1; ++k) {
      FUZZ_CHECK(key[k - 1] == keyword[k - p]);
    }
    // For p = 1 and no keyword the blender itself stood at position 1 and was overwritten.
    if (p + l > 1) FUZZ_CHECK(key[p + l - 1] == settings.BlenderLetter[0]);
    for (size_t k = p + l + 1; k <= n; ++k) {
      FUZZ_CHECK(key[k - 1] == input[k - 2]);
    }
  }
  if (settings.KeyMode == core::kStreamKey &&
      settings.Direction != core::kDecode) {
    FUZZ_CHECK(built.KeyText.size() == n);
    for (const char c : built.KeyText) FUZZ_CHECK(c >= 'B' && c <= 'Z');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  core::KeySettings settings;
  // The range goes past the valid modes on purpose, to reach the default case as well.
  settings.KeyMode = core::KeyMode{provider.ConsumeIntegralInRange<int>(-1, 5)};
  settings.Direction =
      core::Direction{provider.ConsumeIntegralInRange<int>(-1, 2)};
  const uint32_t seed = provider.ConsumeIntegral<uint32_t>();
  const uint32_t position_choice = provider.ConsumeIntegral<uint32_t>();
  settings.Keyword = provider.ConsumeRandomLengthString(40);
  settings.PrimerText = provider.ConsumeRandomLengthString(40);
  settings.BlenderLetter = provider.ConsumeRandomLengthString(2);
  settings.RunningKeyText = provider.ConsumeRandomLengthString();
  settings.EnteredKeyText = provider.ConsumeRandomLengthString();
  const std::string input = provider.ConsumeRemainingBytesAsString();
  // Positions from below 1 to a little past the end of keyword and text;
  // the window never offers more than 100, so nothing needs more here.
  const size_t span = input.size() + settings.Keyword.size() + 8;
  // The choice is drawn before the texts but reduced only now, as span depends on their lengths.
  // Four input and three keyword characters give span 15 and positions -2 to 12.
  settings.InsertPosition = static_cast<int>(position_choice % span) - 2;

  // Reference makes its own source from this seed; sharing one object would let the first run use
  // up the draws of the second.
  core::SeededRandomSource random(seed);
  const core::KeyBuildResult built =
      core::BuildKeyText(settings, input, random);
  const core::KeyBuildResult expected = Reference(settings, input, seed);

  FUZZ_CHECK(built.KeyText == expected.KeyText);
  FUZZ_CHECK(built.Warning == expected.Warning);
  FUZZ_CHECK(built.OutputPlaceholders == expected.OutputPlaceholders);
  FUZZ_CHECK(built.RunningKeyLength == expected.RunningKeyLength);
  if (built.Warning != core::KeyWarning::kNone) {
    FUZZ_CHECK(built.KeyText.empty());
    FUZZ_CHECK(built.OutputPlaceholders == 0);
  }
  CheckClosedForms(settings, input, built);
  return 0;
}
