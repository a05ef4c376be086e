/*
 * Checks ComputeStripWindow and CharacterAt on text positions that count from 1. The texts come
 * from Letters, where each character gives away its position within a run of 26, so a column that
 * reads a neighbouring place shows a different letter. The table suite works out every column and
 * the centre from the start position and compares them with the window. The single tests add
 * hand-worked letters, the largest int64_t positions and positions outside the text, where an
 * empty string is expected.
 */
#include "core/strip_window.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace core {
namespace {

// Texts whose characters tell their position: "ABCDE..." wrapped over A..Z.
std::string Letters(int n, char first = 'A') {
  std::string s;
  // Position p holds first + (p - 1) % 26, so position 21 is 'U' and position 27 is 'A' again.
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(first + i % 26));
  return s;
}

struct StripCase {
  const char* name;
  int64_t position;
  int input_length;
  int key_length;
  int output_length;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class ComputeStripWindowTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(ComputeStripWindowTest, EveryColumnShowsItsPositionOrNothing) {
  const StripCase& c = GetParam();
  const std::string input = Letters(c.input_length, 'A');
  const std::string key = Letters(c.key_length, 'a');
  const std::string output = Letters(c.output_length, 'A');
  const StripWindow w = ComputeStripWindow(c.position, input, key, output);

  auto expect_column = [&](const StripColumn& column, int64_t p) {
    EXPECT_EQ(column.number, std::to_string(p));
    // Needs p of at least 1: at p = 0, substr would start at npos and throw.
    auto at = [p](const std::string& t) {
      return p <= static_cast<int64_t>(t.size()) ? t.substr(p - 1, 1)
                                                 : std::string();
    };
    EXPECT_EQ(column.input, at(input)) << "position " << p;
    EXPECT_EQ(column.key, at(key)) << "position " << p;
    EXPECT_EQ(column.output, at(output)) << "position " << p;
  };
  for (int col = 1; col <= kStripColumns; ++col) {
    expect_column(w.columns[col - 1], c.position + col - 1);
  }
  // The centre repeats the tenth column, so a start of 12 puts character 21 there.
  expect_column(w.centre, c.position + 9);
}

// OutputShorter covers positions 5 to 24: the output of 12 fills eight columns and leaves twelve
// empty.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputeStripWindowTest,
    ::testing::Values(StripCase{"AllEmpty", 1, 0, 0, 0},
                      StripCase{"ShortTexts", 1, 5, 3, 0},
                      StripCase{"ExactlyTwenty", 1, 20, 20, 20},
                      StripCase{"TwentyOneAtTwelve", 12, 21, 21, 21},
                      StripCase{"KeyLongerThanInput", 12, 21, 84, 21},
                      StripCase{"OutputShorter", 5, 40, 40, 12},
                      StripCase{"FarBeyondEnd", 100000, 30, 30, 30},
                      StripCase{"LastCharInCentre", 91, 100, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeStripWindowTest, TwentyOneCharactersAtTwelveShowLastInCentre) {
  const std::string input = Letters(21);
  const StripWindow w = ComputeStripWindow(12, input, "", "");
  EXPECT_EQ(w.centre.number, "21");
  EXPECT_EQ(w.centre.input, "U");
  EXPECT_EQ(w.columns[9].input, "U");
  EXPECT_EQ(w.columns[10].number, "22");
  EXPECT_EQ(w.columns[10].input, "");
  EXPECT_EQ(w.columns[19].number, "31");
}

// The last column's number must not overflow on the way to it.
TEST(ComputeStripWindowTest, LargestPositionsNumberEveryColumn) {
  const int64_t last = std::numeric_limits<int64_t>::max();
  // Column 20 lands exactly on the maximum; computing it as start + 20 - 1 from left to right
  // would overflow.
  const StripWindow w = ComputeStripWindow(last - 19, "ABC", "", "");
  EXPECT_EQ(w.columns[19].number, std::to_string(last));
  EXPECT_EQ(w.centre.number, std::to_string(last - 10));
  EXPECT_EQ(w.columns[0].input, "");
}

TEST(CharacterAtTest, NeverReadsOutsideTheText) {
  EXPECT_EQ(CharacterAt("ABC", 1), "A");
  EXPECT_EQ(CharacterAt("ABC", 3), "C");
  EXPECT_EQ(CharacterAt("ABC", 4), "");
  EXPECT_EQ(CharacterAt("ABC", 0), "");
  EXPECT_EQ(CharacterAt("ABC", -7), "");
  EXPECT_EQ(CharacterAt("", 1), "");
  // The explicit length keeps the text past the NUL. The expected string has size 1, which tells a
  // NUL character from the empty result for no character.
  EXPECT_EQ(CharacterAt(std::string_view("A\0B", 3), 2), std::string(1, '\0'));
}

}  // namespace
}  // namespace core
