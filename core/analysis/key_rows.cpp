/*
 * Lays text out in rows by index arithmetic alone: RowLetters asks PositionAt for each column in
 * turn, and PositionAt shifts the cell's running index by the offset from Start.
 */
#include "core/analysis/key_rows.h"

#include <algorithm>

namespace core::analysis {

namespace {

size_t Width(const KeyRows& rows) {
  return static_cast<size_t>(std::max(rows.key_length, 1));
}

// The index of the first letter of the rows.
size_t Start(const KeyRows& rows) {
  if (rows.insert_position <= 1 ||
      static_cast<size_t>(rows.insert_position) > rows.letters) {
    return 0;
  }
  return static_cast<size_t>(rows.insert_position) - 1;
}

}  // namespace

size_t RowCount(const KeyRows& rows) {
  // Rounds up, so 10 letters at width 4 give 13 / 4 = 3 rows, and no letters give none.
  return (rows.letters + Width(rows) - 1) / Width(rows);
}

size_t PositionAt(const KeyRows& rows, size_t row, int column) {
  const size_t width = Width(rows);
  if (column < 0 || static_cast<size_t>(column) >= width ||
      row >= RowCount(rows)) {
    return 0;
  }
  const size_t index = row * width + static_cast<size_t>(column);
  if (index >= rows.letters) return 0;
  const size_t round = Start(rows) + index;
  // Both terms are below rows.letters, so one subtraction is enough to wrap: with 10 letters and
  // insert_position 8, index 4 gives 7 + 4 = 11, wraps to 1 and returns 2.
  return (round < rows.letters ? round : round - rows.letters) + 1;
}

std::string RowLetters(std::string_view letters, const KeyRows& rows,
                       size_t row) {
  std::string out;
  if (letters.size() < rows.letters) return out;
  const int width = static_cast<int>(Width(rows));
  for (int column = 0; column < width; ++column) {
    const size_t position = PositionAt(rows, row, column);
    if (position == 0) break;
    out.push_back(letters[position - 1]);
  }
  return out;
}

}  // namespace core::analysis
