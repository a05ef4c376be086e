// Letter counts, percentages and histogram bars for the statistics window.
#ifndef CORE_FREQUENCIES_H_
#define CORE_FREQUENCIES_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Counts of the capitals A..Z (index 0 = A); every other byte is skipped.
std::array<int64_t, 26> CountLetters(std::string_view text);

// Bars stand on this baseline inside their group box; one percentage point
// is kBarPixelsPerPercent pixels high.
inline constexpr int64_t kBarBaseline = 280;
inline constexpr int64_t kBarPixelsPerPercent = 8;

struct LetterFrequency {
  int64_t input_count = 0;
  int64_t output_count = 0;
  // Both relative to the input count, for the output side as well.
  double input_percent = 0.0;
  double output_percent = 0.0;
  // False when the input count is not positive: the percentages are then 0,
  // the display texts empty and the bars flat; the UI decides what to show.
  bool percent_defined = false;
  // Fixed-point, exactly two decimals, at most six significant digits,
  // with the caller's decimal separator. Large percentages (possible
  // because the output can hold more letters than the input count) keep the
  // fixed notation rather than switching to an exponent; from 10,000 up
  // they are rounded to six significant digits first (14285.714 shows
  // 14285.70).
  std::string input_text;
  std::string output_text;
  // Bars may reach above the group box (negative top); 64 bits so that even
  // absurd percentages cannot overflow.
  int64_t bar_top_in = kBarBaseline;
  int64_t bar_height_in = 0;
  int64_t bar_top_out = kBarBaseline;
  int64_t bar_height_out = 0;
};

// input_count is the denominator of every percentage. decimal_separator is
// the user's locale separator (',' in German); the formatting itself does
// not depend on the process locale.
std::array<LetterFrequency, 26> EvaluateFrequencies(std::string_view input,
                                                    std::string_view output,
                                                    int64_t input_count,
                                                    char decimal_separator);

// The same from letter counts (as CountLetters gives them), for a text
// counted in pieces.
std::array<LetterFrequency, 26> EvaluateFrequencies(
    const std::array<int64_t, 26>& input_counts,
    const std::array<int64_t, 26>& output_counts, int64_t input_count,
    char decimal_separator);

}  // namespace core

#endif  // CORE_FREQUENCIES_H_
