#include "core/blocks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace core {
namespace {

using namespace std::string_literals;

// A text of n distinct-looking characters, so a misplaced group shows up.
std::string Letters(std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    text.push_back(static_cast<char>('A' + i % 26));
  }
  return text;
}

class FormatBlocksLengthTest : public ::testing::TestWithParam<int> {};

TEST_P(FormatBlocksLengthTest, InsertsBlankAtEverySixthPosition) {
  const std::size_t n = static_cast<std::size_t>(GetParam());
  const std::string text = Letters(n);
  const std::string blocks = FormatBlocks(text);

  const std::size_t expected_length = n == 0 ? 0 : n + (n - 1) / 5;
  ASSERT_EQ(blocks.size(), expected_length);

  // Blanks stand exactly at the 1-based positions divisible by 6; dropping
  // them gives the text back.
  std::string without_blanks;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if ((i + 1) % 6 == 0) {
      EXPECT_EQ(blocks[i], ' ') << "position " << i + 1;
    } else {
      without_blanks.push_back(blocks[i]);
    }
  }
  EXPECT_EQ(without_blanks, text);
}

INSTANTIATE_TEST_SUITE_P(Lengths, FormatBlocksLengthTest,
                         ::testing::Range(0, 41));

struct BlocksCase {
  const char* name;
  std::string text;
  std::string expected;
};

void PrintTo(const BlocksCase& c, std::ostream* os) { *os << c.name; }

class FormatBlocksTest : public ::testing::TestWithParam<BlocksCase> {};

TEST_P(FormatBlocksTest, FormatsAsExpected) {
  EXPECT_EQ(FormatBlocks(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatBlocksTest,
    ::testing::Values(
        BlocksCase{"Empty", "", ""}, BlocksCase{"One", "A", "A"},
        BlocksCase{"Five", "ABCDE", "ABCDE"},
        BlocksCase{"Six", "ABCDEF", "ABCDE F"},
        BlocksCase{"Ten", "ABCDEFGHIJ", "ABCDE FGHIJ"},
        BlocksCase{"Eleven", "ABCDEFGHIJK", "ABCDE FGHIJ K"},
        // Characters are not examined: existing blanks count like letters.
        BlocksCase{"BlanksCounted", "AB CDEFGH", "AB CD EFGH"},
        BlocksCase{"OnlyBlanks", "      ", "       "},
        BlocksCase{"BlockBoundaryBlank", "ABCD EFGHI", "ABCD  EFGHI"},
        BlocksCase{"AnyBytes", "a1\xE4\0.xyz"s, "a1\xE4\0. xyz"s}),
    [](const ::testing::TestParamInfo<BlocksCase>& info) {
      return std::string(info.param.name);
    });

TEST(FormatBlocksBoundsTest, StopsAtTheViewsLength) {
  const char buffer[] = "ABCDEFGH";
  EXPECT_EQ(FormatBlocks(std::string_view(buffer, 6)), "ABCDE F");
}

}  // namespace
}  // namespace core
