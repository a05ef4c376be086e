/*
 * Turns the letter counts of an input and an output text into percentages, display texts and
 * histogram bars. The overload that takes texts counts both and hands over to the one that takes
 * counts, so the two agree. Each letter is worked out on its own: counts first, then percentages,
 * and from these the text and the bar.
 */
#include "core/frequencies.h"

#include <charconv>

#include "core/rounding.h"
#include "core/vector_paths.h"

namespace core {
namespace {

// At most six significant digits, always two decimals: from 10,000 % up
// the value is first rounded to six significant digits, so 14285.714...
// shows as 14285.70. std::to_chars ignores the C locale, which a UI toolkit
// may have switched to the user's; the separator is substituted explicitly
// instead.
std::string FormatPercent(double percent, char decimal_separator) {
  // 9999.99 already uses six significant digits, so from here on two decimals would show a
  // seventh.
  constexpr double kRoundedFrom = 10000.0;
  constexpr int kSignificantDigits = 6;
  char buffer[512];
  if (percent >= kRoundedFrom) {
    // Scientific precision counts only the digits after the point, hence one less: 14285.714
    // becomes 1.42857e+04 and is read back as 14285.7.
    const std::to_chars_result rounded =
        std::to_chars(buffer, buffer + sizeof(buffer), percent,
                      std::chars_format::scientific, kSignificantDigits - 1);
    std::from_chars(buffer, rounded.ptr, percent);
  }
  const std::to_chars_result converted = std::to_chars(
      buffer, buffer + sizeof(buffer), percent, std::chars_format::fixed, 2);
  std::string text(buffer, converted.ptr);
  for (char& c : text) {
    if (c == '.') c = decimal_separator;
  }
  return text;
}

struct Bar {
  int64_t top;
  int64_t height;
};

// Rounds to a whole percent before scaling, so heights are multiples of 8: 17.4 % gives height 136
// and top 144, 40 % gives height 320 and top -40.
Bar BarFor(double percent) {
  const int64_t height = kBarPixelsPerPercent * RoundHalfEven(percent);
  return {kBarBaseline - height, height};
}

}  // namespace

std::array<int64_t, 26> CountLetters(std::string_view text) {
  return CountLettersOn(FastestVectorPath(), text);
}

std::array<LetterFrequency, 26> EvaluateFrequencies(std::string_view input,
                                                    std::string_view output,
                                                    int64_t input_count,
                                                    char decimal_separator) {
  return EvaluateFrequencies(CountLetters(input), CountLetters(output),
                             input_count, decimal_separator);
}

std::array<LetterFrequency, 26> EvaluateFrequencies(
    const std::array<int64_t, 26>& in_counts,
    const std::array<int64_t, 26>& out_counts, int64_t input_count,
    char decimal_separator) {
  std::array<LetterFrequency, 26> result{};
  for (size_t i = 0; i < result.size(); ++i) {
    LetterFrequency& f = result[i];
    f.input_count = in_counts[i];
    f.output_count = out_counts[i];
    // The counts are already stored; skipping the rest keeps the struct's defaults and avoids
    // dividing by zero.
    if (input_count <= 0) continue;
    f.percent_defined = true;
    const double denominator = static_cast<double>(input_count);
    f.input_percent = static_cast<double>(f.input_count) / denominator * 100.0;
    f.output_percent =
        static_cast<double>(f.output_count) / denominator * 100.0;
    f.input_text = FormatPercent(f.input_percent, decimal_separator);
    f.output_text = FormatPercent(f.output_percent, decimal_separator);
    const Bar in_bar = BarFor(f.input_percent);
    const Bar out_bar = BarFor(f.output_percent);
    f.bar_top_in = in_bar.top;
    f.bar_height_in = in_bar.height;
    f.bar_top_out = out_bar.top;
    f.bar_height_out = out_bar.height;
  }
  return result;
}

}  // namespace core
