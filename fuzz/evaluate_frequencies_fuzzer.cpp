// EvaluateFrequencies with any texts, any InputCount (zero, negative,
// huge) and any separator: counts match a plain count, no division by zero
// happens, each display text and bar agrees with its percentage, and every
// vector path of the count gives what the portable one gives.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/frequencies.h"
#include "core/vector_paths.h"
#include "fuzz/fuzz_check.h"

namespace {

int64_t Count(std::string_view text, char letter) {
  int64_t count = 0;
  for (const char c : text) count += c == letter;
  return count;
}

// "123.45" with the separator in place of the point: digits, the
// separator, exactly two digits, at most six significant digits; the value
// parsed back lies within half a hundredth of the percentage, or within
// half a unit of its sixth significant digit where that is coarser.
void CheckDisplayText(const std::string& text, double percent, char separator) {
  const size_t at = text.size() >= 3 ? text.size() - 3 : std::string::npos;
  FUZZ_CHECK(at != std::string::npos && at >= 1);
  FUZZ_CHECK(text[at] == separator);
  std::string number = text;
  number[at] = '.';
  for (size_t i = 0; i < number.size(); ++i) {
    if (i != at) FUZZ_CHECK(number[i] >= '0' && number[i] <= '9');
  }
  std::string digits = text.substr(0, at) + text.substr(at + 1);
  digits.erase(0, digits.find_first_not_of('0'));
  digits.erase(digits.find_last_not_of('0') + 1);
  FUZZ_CHECK(digits.size() <= 6);
  const double parsed = std::strtod(number.c_str(), nullptr);
  const double sixth_digit =
      percent >= 10000.0 ? std::pow(10.0, std::floor(std::log10(percent)) - 5)
                         : 0.01;
  FUZZ_CHECK(std::fabs(parsed - percent) <= sixth_digit / 2 + percent * 1e-12);
}

void CheckBar(int64_t top, int64_t height, double percent) {
  FUZZ_CHECK(height == core::kBarPixelsPerPercent *
                           static_cast<int64_t>(std::nearbyint(percent)));
  FUZZ_CHECK(top + height == core::kBarBaseline);
  FUZZ_CHECK(height >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  int64_t input_count = provider.ConsumeIntegral<int64_t>();
  // Mostly counts near the text lengths, where percentages are ordinary;
  // the raw 64-bit value otherwise, the extremes included.
  if (provider.ConsumeBool()) input_count %= 64;
  const char separator = provider.ConsumeBool() ? ',' : '.';
  const std::string output = provider.ConsumeRandomLengthString();
  const std::string input = provider.ConsumeRemainingBytesAsString();

  const auto frequencies =
      core::EvaluateFrequencies(input, output, input_count, separator);
  int64_t letters_in = 0;
  for (int i = 0; i < 26; ++i) {
    const core::LetterFrequency& f = frequencies[i];
    const char letter = static_cast<char>('A' + i);
    FUZZ_CHECK(f.input_count == Count(input, letter));
    FUZZ_CHECK(f.output_count == Count(output, letter));
    letters_in += f.input_count;
    FUZZ_CHECK(f.percent_defined == (input_count > 0));
    if (!f.percent_defined) {
      FUZZ_CHECK(f.input_percent == 0.0 && f.output_percent == 0.0);
      FUZZ_CHECK(f.input_text.empty() && f.output_text.empty());
      FUZZ_CHECK(f.bar_height_in == 0 && f.bar_height_out == 0);
      FUZZ_CHECK(f.bar_top_in == core::kBarBaseline &&
                 f.bar_top_out == core::kBarBaseline);
      continue;
    }
    const double denominator = static_cast<double>(input_count);
    FUZZ_CHECK(f.input_percent ==
               static_cast<double>(f.input_count) / denominator * 100.0);
    FUZZ_CHECK(f.output_percent ==
               static_cast<double>(f.output_count) / denominator * 100.0);
    CheckDisplayText(f.input_text, f.input_percent, separator);
    CheckDisplayText(f.output_text, f.output_percent, separator);
    CheckBar(f.bar_top_in, f.bar_height_in, f.input_percent);
    CheckBar(f.bar_top_out, f.bar_height_out, f.output_percent);
  }
  for (const core::VectorPath path : core::AvailableVectorPaths()) {
    FUZZ_CHECK(core::CountLettersOn(path, input) ==
               core::CountLettersOn(core::VectorPath::kPortable, input));
  }
  // With the letter count as denominator the input side adds up to 100.
  if (input_count == letters_in && letters_in > 0) {
    double sum = 0;
    for (const auto& f : frequencies) sum += f.input_percent;
    FUZZ_CHECK(std::fabs(sum - 100.0) < 1e-6);
  }
  return 0;
}
