// The analysis strip shows twenty consecutive text positions; this computes
// what each of its columns and the centre column show for a scroll position.
#ifndef CORE_STRIP_WINDOW_H_
#define CORE_STRIP_WINDOW_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

inline constexpr int kStripColumns = 20;
inline constexpr int kStripCentreColumn = 10;  // 1-based

struct StripColumn {
  std::string number;  // position in decimal
  // One character of the text at that position, or empty beyond its end.
  std::string input;
  std::string key;
  std::string output;
};

struct StripWindow {
  std::array<StripColumn, kStripColumns> columns;
  StripColumn centre;
};

// The character at 1-based position p as a one-character text, or an empty
// text where the text has fewer than p characters (or p < 1).
std::string CharacterAt(std::string_view text, int64_t position);

// Column c (1..20) shows position + c - 1; the centre shows position + 9.
StripWindow ComputeStripWindow(int64_t position, std::string_view input_text,
                               std::string_view key_text,
                               std::string_view output_text);

}  // namespace core

#endif  // CORE_STRIP_WINDOW_H_
