#include "core/branches.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

// Expected branch for every one of the 80 combinations. One line per key
// mode; the 16 columns run through direction, procedure, keyword usage and
// matrix entry with the matrix entry changing fastest:
//   Encode                          Decode
//   Vigenère        Beaufort        Vigenère        Beaufort
//   ohne    mit     ohne    mit     ohne    mit     ohne    mit
//   Std Rev Std Rev Std Rev Std Rev Std Rev Std Rev Std Rev Std Rev
constexpr int kExpectedBranch[5][16] = {
    {0, 0, 1, 2, 0, 0, 4, 4, 0, 0, 2, 1, 0, 0, 3, 0},  // Key-Repeater
    {0, 0, 1, 0, 0, 0, 3, 3, 0, 0, 5, 0, 0, 0, 6, 0},  // Auto-Key - Klassisch
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // Stromchiffre
    {1, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0},  // Running-Key
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // Auto-Key - Erweitert
};

class SelectBranchTest : public ::testing::TestWithParam<int> {};

TEST_P(SelectBranchTest, MatchesTable) {
  const int combination = GetParam();
  const int key_mode = combination / 16;
  const int column = combination % 16;
  const int direction = (column >> 3) & 1;
  const int procedure = (column >> 2) & 1;
  const int keyword_usage = (column >> 1) & 1;
  const int matrix_entry = column & 1;
  EXPECT_EQ(
      SelectBranch(key_mode, direction, procedure, keyword_usage, matrix_entry),
      kExpectedBranch[key_mode][column])
      << "key mode " << key_mode << ", direction " << direction
      << ", procedure " << procedure << ", keyword usage " << keyword_usage
      << ", matrix entry " << matrix_entry;
}

INSTANTIATE_TEST_SUITE_P(AllCombinations, SelectBranchTest,
                         ::testing::Range(0, 80));

TEST(SelectBranchTest, SixteenCombinationsHaveABranch) {
  int with_branch = 0;
  for (int combination = 0; combination < 80; ++combination) {
    const int column = combination % 16;
    if (SelectBranch(combination / 16, (column >> 3) & 1, (column >> 2) & 1,
                     (column >> 1) & 1, column & 1) != 0) {
      ++with_branch;
    }
  }
  EXPECT_EQ(with_branch, 16);
}

TEST(SelectBranchTest, OutOfRangeIndexGivesNoBranch) {
  // Each call differs from the branch-1 row (0, 0, 0, 1, 0) in one argument.
  EXPECT_EQ(SelectBranch(0, 0, 0, 1, 0), 1);
  EXPECT_EQ(SelectBranch(-1, 0, 0, 1, 0), 0);
  EXPECT_EQ(SelectBranch(5, 0, 0, 1, 0), 0);
  EXPECT_EQ(SelectBranch(0, 2, 0, 1, 0), 0);
  EXPECT_EQ(SelectBranch(0, 0, -1, 1, 0), 0);
  EXPECT_EQ(SelectBranch(0, 0, 0, 2, 0), 0);
  EXPECT_EQ(SelectBranch(0, 0, 0, 1, 2), 0);
  EXPECT_EQ(SelectBranch(0, 0, 0, 1, -1), 0);
}

TEST(BranchCaptionTest, CaptionsAreUtf8Texts) {
  EXPECT_EQ(std::string(BranchCaption(1)), "Zweig 1!");
  EXPECT_EQ(std::string(BranchCaption(2)), "Zweig 2!");
  EXPECT_EQ(std::string(BranchCaption(3)), "Zweig 3!");
  EXPECT_EQ(std::string(BranchCaption(4)),
            "Dechiffrieren Beaufort mit Keyword Standard");
  EXPECT_EQ(std::string(BranchCaption(5)),
            "Dechiffrieren Vigen\xC3\xA8re Standard mit Auto-Key");
  EXPECT_EQ(std::string(BranchCaption(6)),
            "Dechiffrieren Beaufort Standard mit Auto-Key");
}

TEST(BranchCaptionTest, NoBranchHasEmptyCaption) {
  for (const int branch : {0, -1, 7}) {
    ASSERT_NE(BranchCaption(branch), nullptr);
    EXPECT_STREQ(BranchCaption(branch), "") << branch;
  }
}

}  // namespace
}  // namespace core
