// The cipher text written in rows of the key length, the way a teacher
// lays out the attack on a periodic key: every column stands under one key
// letter, so a column's letters share one shift.
#ifndef CORE_ANALYSIS_KEY_ROWS_H_
#define CORE_ANALYSIS_KEY_ROWS_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace core::analysis {

struct KeyRows {
  size_t letters = 0;  // how many letters the text has
  int key_length = 1;  // letters per row; below 1 counts as 1
  // Where the keyword starts (1-based, "... einfügen ab"): the rows begin
  // there and run round the end of the text, as the key repeater's keyword
  // stands over the letters (DecryptFromPosition). 1, less, or beyond the
  // letters: the rows begin at the first letter.
  int insert_position = 1;
};

// The number of rows; the last one may be short.
size_t RowCount(const KeyRows& rows);

// The 1-based text position of the letter in `row` and `column` (both
// 0-based), or 0 where the rows hold no letter.
size_t PositionAt(const KeyRows& rows, size_t row, int column);

// The letters of `row` (at most key_length, fewer in the last row), taken
// from `letters`, which holds rows.letters letters A..Z. Empty beyond the
// last row.
std::string RowLetters(std::string_view letters, const KeyRows& rows,
                       size_t row);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_KEY_ROWS_H_
