#include "core/branches.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "tests/core/branch_by_index.h"

namespace core {
namespace {

using testing_core::ChooseBranchByIndex;
using testing_core::SelectBranchByIndex;

// Expected branch for every one of the 80 combinations. One line per key
// mode; the 16 columns run through direction, procedure, keyword usage and
// matrix entry with the matrix entry changing fastest:
//   Encode                          Decode
//   Vigenère        Beaufort        Vigenère        Beaufort
//   ohne    mit     ohne    mit     ohne    mit     ohne    mit
//   Std Rev Std Rev Std Rev Std Rev Std Rev Std Rev Std Rev Std Rev
constexpr int kExpectedBranch[5][16] = {
    {0, 0, 1, 2, 0, 0, 4, 4, 0, 0, 2, 1, 0, 0, 3, 7},   // Key-Repeater
    {0, 0, 1, 8, 0, 0, 3, 3, 0, 0, 5, 9, 0, 0, 6, 10},  // Auto-Key - Klassisch
    {11, 12, 11, 12, 13, 14, 13, 14,                    // Stromchiffre
     15, 16, 15, 16, 17, 18, 17, 18},
    {1, 19, 0, 0, 4, 20, 0, 0, 2, 21, 0, 0, 3, 22, 0, 0},  // Running-Key
    {0, 0, 23, 24, 0, 0, 25, 26,  // Auto-Key - Erweitert
     0, 0, 27, 28, 0, 0, 29, 30},
};

// The warning of a combination without a branch, by key mode: the keyword
// choice that the mode needs.
const char* const kExpectedReason[5] = {
    "Der Key-Repeater wiederholt das Keyword: bitte „mit Keyword-Nutzung“ "
    "wählen!",
    "Das klassische Auto-Key-Verfahren beginnt mit dem Keyword: bitte „mit "
    "Keyword-Nutzung“ wählen!",
    nullptr,
    "Der Running-Key ersetzt das Keyword: bitte „ohne Keyword-Nutzung“ "
    "wählen!",
    "Der erweiterte Auto-Key setzt das Keyword in den Schlüssel ein: bitte "
    "„mit Keyword-Nutzung“ wählen!",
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
  const int expected = kExpectedBranch[key_mode][column];
  const BranchChoice choice = ChooseBranchByIndex(
      key_mode, direction, procedure, keyword_usage, matrix_entry);
  SCOPED_TRACE(::testing::Message()
               << "key mode " << key_mode << ", direction " << direction
               << ", procedure " << procedure << ", keyword usage "
               << keyword_usage << ", matrix entry " << matrix_entry);
  EXPECT_EQ(choice.branch, expected);
  EXPECT_EQ(SelectBranchByIndex(key_mode, direction, procedure, keyword_usage,
                                matrix_entry),
            expected);
  ASSERT_NE(choice.reason, nullptr);
  if (expected == 0) {
    ASSERT_NE(kExpectedReason[key_mode], nullptr);
    EXPECT_STREQ(choice.reason, kExpectedReason[key_mode]);
  } else {
    EXPECT_STREQ(choice.reason, "");
    EXPECT_STRNE(BranchCaption(expected), "");
  }
}

INSTANTIATE_TEST_SUITE_P(AllCombinations, SelectBranchTest,
                         ::testing::Range(0, 80));

TEST(SelectBranchTest, EveryBranchIsReachedAndOnlyKeywordChoicesAreRefused) {
  std::set<int> branches;
  int refused = 0;
  for (int combination = 0; combination < 80; ++combination) {
    const int column = combination % 16;
    const BranchChoice choice =
        ChooseBranchByIndex(combination / 16, (column >> 3) & 1,
                            (column >> 2) & 1, (column >> 1) & 1, column & 1);
    if (choice.branch == 0) {
      ++refused;
      EXPECT_EQ(std::string(choice.reason).find("noch nicht programmiert"),
                std::string::npos);
    } else {
      branches.insert(choice.branch);
    }
  }
  // Key-Repeater, classic and extended auto-key without the keyword, and
  // the running key with it: 4 x 8.
  EXPECT_EQ(refused, 32);
  EXPECT_EQ(branches.size(), static_cast<size_t>(kLastBranch));
  EXPECT_EQ(*branches.begin(), 1);
  EXPECT_EQ(*branches.rbegin(), kLastBranch);
}

TEST(SelectBranchTest, OutOfRangeIndexGivesNoBranch) {
  // Each call differs from the branch-1 row (0, 0, 0, 1, 0) in one argument.
  EXPECT_EQ(SelectBranchByIndex(0, 0, 0, 1, 0), 1);
  EXPECT_EQ(SelectBranchByIndex(-1, 0, 0, 1, 0), 0);
  EXPECT_EQ(SelectBranchByIndex(5, 0, 0, 1, 0), 0);
  EXPECT_EQ(SelectBranchByIndex(0, 2, 0, 1, 0), 0);
  EXPECT_EQ(SelectBranchByIndex(0, 0, -1, 1, 0), 0);
  EXPECT_EQ(SelectBranchByIndex(0, 0, 0, 2, 0), 0);
  EXPECT_EQ(SelectBranchByIndex(0, 0, 0, 1, 2), 0);
  EXPECT_EQ(SelectBranchByIndex(0, 0, 0, 1, -1), 0);
  const BranchChoice choice = ChooseBranchByIndex(2, 0, 0, 2, 0);
  EXPECT_EQ(choice.branch, 0);
  EXPECT_NE(std::string(choice.reason).find("Keyword-Nutzung"),
            std::string::npos);
}

TEST(BranchCaptionTest, CaptionsAreUtf8Texts) {
  const std::string kExpected[] = {
      "",
      "Zweig 1!",
      "Zweig 2!",
      "Zweig 3!",
      "Dechiffrieren Beaufort mit Keyword Standard",
      "Dechiffrieren Vigen\xC3\xA8re Standard mit Auto-Key",
      "Dechiffrieren Beaufort Standard mit Auto-Key",
      "Dechiffrieren Beaufort Revers mit Key-Repeater",
      "Chiffrieren Vigenère Revers mit Auto-Key",
      "Dechiffrieren Vigenère Revers mit Auto-Key",
      "Dechiffrieren Beaufort Revers mit Auto-Key",
      "Chiffrieren Vigenère Standard mit Stromchiffre",
      "Chiffrieren Vigenère Revers mit Stromchiffre",
      "Chiffrieren Beaufort Standard mit Stromchiffre",
      "Chiffrieren Beaufort Revers mit Stromchiffre",
      "Dechiffrieren Vigenère Standard mit Stromchiffre",
      "Dechiffrieren Vigenère Revers mit Stromchiffre",
      "Dechiffrieren Beaufort Standard mit Stromchiffre",
      "Dechiffrieren Beaufort Revers mit Stromchiffre",
      "Chiffrieren Vigenère Revers mit Running-Key",
      "Chiffrieren Beaufort Revers mit Running-Key",
      "Dechiffrieren Vigenère Revers mit Running-Key",
      "Dechiffrieren Beaufort Revers mit Running-Key",
      "Chiffrieren Vigenère Standard mit erweitertem Auto-Key",
      "Chiffrieren Vigenère Revers mit erweitertem Auto-Key",
      "Chiffrieren Beaufort Standard mit erweitertem Auto-Key",
      "Chiffrieren Beaufort Revers mit erweitertem Auto-Key",
      "Dechiffrieren Vigenère Standard mit erweitertem Auto-Key",
      "Dechiffrieren Vigenère Revers mit erweitertem Auto-Key",
      "Dechiffrieren Beaufort Standard mit erweitertem Auto-Key",
      "Dechiffrieren Beaufort Revers mit erweitertem Auto-Key",
  };
  static_assert(std::size(kExpected) == kLastBranch + 1);
  for (int branch = 1; branch <= kLastBranch; ++branch) {
    EXPECT_EQ(std::string(BranchCaption(branch)), kExpected[branch]) << branch;
  }
}

TEST(BranchCaptionTest, NoBranchHasEmptyCaption) {
  for (const int branch : {0, -1, kLastBranch + 1}) {
    ASSERT_NE(BranchCaption(branch), nullptr);
    EXPECT_STREQ(BranchCaption(branch), "") << branch;
  }
}

}  // namespace
}  // namespace core
