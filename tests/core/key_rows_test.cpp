/*
 * Checks the grid that lays a text out in rows under its key, one column per key letter, from the
 * insert position round the end of the text. The cell table pins the geometry alone: the row count
 * and the 1-based position in a cell, 0 where there is no letter. The text table reads ciphers
 * through that grid and holds them against decrypting in one go, so both have to agree on where
 * the key starts.
 */
#include "core/analysis/key_rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/analysis/key_recovery.h"

namespace core::analysis {
namespace {

struct CellCase {
  const char* name;
  size_t letters;
  int key_length;
  int insert_position;
  size_t rows;  // RowCount
  size_t row;
  int column;
  size_t position;  // 0: no letter there
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CellCase.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class KeyRowsCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(KeyRowsCellTest, CellHoldsThePositionUnderItsKeyLetter) {
  const CellCase& c = GetParam();
  const KeyRows rows{c.letters, c.key_length, c.insert_position};
  EXPECT_EQ(RowCount(rows), c.rows);
  EXPECT_EQ(PositionAt(rows, c.row, c.column), c.position);
}

// A cell inside the grid holds (insert position - 1 + row * key length + column) mod letters + 1.
// InsertRoundTheEnd: 3 + 2 * 3 + 1 = 10, mod 10 is 0, so position 1.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyRowsCellTest,
    ::testing::Values(
        CellCase{"FirstLetter", 10, 3, 1, 4, 0, 0, 1},
        CellCase{"SecondRowThirdColumn", 10, 3, 1, 4, 1, 2, 6},
        CellCase{"ShortLastRow", 10, 3, 1, 4, 3, 0, 10},
        CellCase{"BeyondTheEndInShortRow", 10, 3, 1, 4, 3, 1, 0},
        CellCase{"RowBeyondTheLast", 10, 3, 1, 4, 4, 0, 0},
        CellCase{"ColumnBeyondKeyLength", 10, 3, 1, 4, 0, 3, 0},
        CellCase{"NegativeColumn", 10, 3, 1, 4, 0, -1, 0},
        CellCase{"FullRows", 12, 4, 1, 3, 2, 3, 12},
        CellCase{"KeyLengthOne", 5, 1, 1, 5, 4, 0, 5},
        CellCase{"KeyLengthZeroCountsAsOne", 5, 0, 1, 5, 2, 0, 3},
        CellCase{"KeyLongerThanText", 3, 8, 1, 1, 0, 2, 3},
        CellCase{"KeyLongerThanTextBeyond", 3, 8, 1, 1, 0, 3, 0},
        CellCase{"EmptyText", 0, 5, 1, 0, 0, 0, 0},
        // From the insert position round the end: 10 letters, keyword
        // from position 4: rows 4 5 6 / 7 8 9 / 10 1 2 / 3.
        CellCase{"InsertStartsTheRows", 10, 3, 4, 4, 0, 0, 4},
        CellCase{"InsertRoundTheEnd", 10, 3, 4, 4, 2, 1, 1},
        CellCase{"InsertLastCell", 10, 3, 4, 4, 3, 0, 3},
        CellCase{"InsertBeyondLettersIsOne", 10, 3, 11, 4, 0, 0, 1},
        CellCase{"InsertZeroIsOne", 10, 3, 0, 4, 1, 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows read one after another give every letter once, and each row
// decrypted with the key gives the letters the whole decryption has at
// those positions: the view's live decryption is the engine's.
struct RowsCase {
  const char* name;
  const char* cipher;
  const char* key;
  Variant variant;
  int insert_position;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class KeyRowsTextTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(KeyRowsTextTest, RowsDecryptAsTheWholeText) {
  const RowsCase& c = GetParam();
  const std::string cipher = c.cipher;
  const std::string key = c.key;
  const KeyRows rows{cipher.size(), static_cast<int>(key.size()),
                     c.insert_position};
  const std::string plain =
      DecryptFromPosition(cipher, key, c.variant, c.insert_position);
  std::string seen(cipher.size(), '.');
  for (size_t r = 0; r < RowCount(rows); ++r) {
    const std::string letters = RowLetters(cipher, rows, r);
    // A row is as wide as the key, so it starts at the first key letter again and can be decrypted
    // on its own.
    const std::string row_plain = Decrypt(letters, key, c.variant);
    ASSERT_EQ(row_plain.size(), letters.size());
    for (size_t col = 0; col < letters.size(); ++col) {
      const size_t p = PositionAt(rows, r, static_cast<int>(col));
      // With p = 0 the index p - 1 would wrap round to a huge value, so the test stops here.
      ASSERT_GE(p, 1u);
      EXPECT_EQ(letters[col], cipher[p - 1]);
      EXPECT_EQ(row_plain[col], plain[p - 1]) << "position " << p;
      EXPECT_EQ(seen[p - 1], '.') << "position " << p << " twice";
      seen[p - 1] = 'x';
    }
  }
  EXPECT_EQ(seen, std::string(cipher.size(), 'x'));
}

// FromInsertPosition: 23 letters from position 9 under five key letters make the rows 9 to 13, 14
// to 18, 19 to 23, 1 to 5 and the short row 6 to 8.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyRowsTextTest,
    ::testing::Values(RowsCase{"Vigenere", "LXFOPVEFRNHR", "LEMON",
                               Variant::kVigenere, 1},
                      RowsCase{"Reversed", "QWERTZUIOPASDFG", "KEY",
                               Variant::kVigenereReversed, 1},
                      RowsCase{"Beaufort", "ABCDEFGHIJK", "SCHLUESSEL",
                               Variant::kBeaufort, 1},
                      RowsCase{"FromInsertPosition", "ABCDEFGHIJKLMNOPQRSTUVW",
                               "ANKER", Variant::kVigenere, 9},
                      RowsCase{"KeyLongerThanText", "ABC", "LANGERKEY",
                               Variant::kVigenere, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The grid is made for 10 letters, the text has 3. Row 0 needs just positions 1 to 3 and still
// comes back empty: the text is measured against the whole grid, not the row.
TEST(KeyRowsTest, TooFewLettersGiveNoRowLetters) {
  const KeyRows rows{10, 3, 1};
  EXPECT_EQ(RowLetters("ABC", rows, 0), "");
}

}  // namespace
}  // namespace core::analysis
