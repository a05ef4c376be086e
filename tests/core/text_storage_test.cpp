// Results that take over the storage of a spare text: the same result
// whatever the spare holds, the spare's memory reused when it has room, and
// a spare that is the very text being read left alone.
#include "core/text_storage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/blocks.h"
#include "core/cipher.h"
#include "core/text_cleaning.h"

namespace core {
namespace {

TEST(SharesStorageTest, AnyByteOfTheCapacityCounts) {
  std::string text(100, 'x');
  text.reserve(200);
  const std::string other(100, 'x');
  EXPECT_TRUE(SharesStorage(text, text));
  EXPECT_TRUE(SharesStorage(std::string_view(text).substr(99), text));
  EXPECT_TRUE(SharesStorage(std::string_view(text.data() + 150, 10), text));
  EXPECT_FALSE(SharesStorage(other, text));
  EXPECT_FALSE(SharesStorage(std::string_view(), text));
  EXPECT_FALSE(SharesStorage(std::string_view(text.data(), 0), text));
}

TEST(PrepareOverwriteTest, KeepsStorageWithRoomAndGrowsOtherwise) {
  std::string text(1000, 'x');
  const char* storage = text.data();
  // A text of the size asked for is not filled again.
  EXPECT_EQ(PrepareOverwrite(text, 1000), storage);
  EXPECT_EQ(text, std::string(1000, 'x'));
  EXPECT_EQ(PrepareOverwrite(text, 10), storage);
  EXPECT_EQ(text, std::string(10, 'x'));
  EXPECT_EQ(PrepareOverwrite(text, 1000), storage);
  EXPECT_EQ(text.size(), 1000u);
  // Large enough for huge pages: the advice must not disturb anything.
  char* grown = PrepareOverwrite(text, 5 << 20);
  EXPECT_EQ(text.size(), size_t{5} << 20);
  grown[0] = 'a';
  grown[(5 << 20) - 1] = 'z';
  EXPECT_EQ(text.front(), 'a');
  EXPECT_EQ(text.back(), 'z');
}

TEST(PrepareAppendTest, EmptiesAndLeavesRoomForTheAppends) {
  std::string text(1000, 'x');
  const char* storage = text.data();
  PrepareAppend(text, 1000);
  EXPECT_TRUE(text.empty());
  text.append(1000, 'y');
  EXPECT_EQ(text.data(), storage);
  PrepareAppend(text, 5 << 20);
  EXPECT_TRUE(text.empty());
  EXPECT_GE(text.capacity(), size_t{5} << 20);
  const char* grown = text.data();
  text.append(size_t{5} << 20, 'z');
  EXPECT_EQ(text.data(), grown);
  EXPECT_EQ(text.back(), 'z');
}

// One operation with a spare: how to run it, and the text it reads.
struct SpareCase {
  const char* name;
  std::function<std::string(std::string_view, std::string)> run;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SpareCase& c, std::ostream* os) { *os << c.name; }

class SpareStorageTest : public ::testing::TestWithParam<SpareCase> {};

TEST_P(SpareStorageTest, SameResultWhateverTheSpareHolds) {
  const SpareCase& c = GetParam();
  const std::string input = "DIESERTEXTISTGEHEIM";
  const std::string expected = c.run(input, std::string());
  for (const std::string& spare :
       {std::string("AB"), std::string(1000, '\xFF'), input}) {
    EXPECT_EQ(c.run(input, spare), expected);
  }
}

TEST_P(SpareStorageTest, ReusesTheSparesMemory) {
  const SpareCase& c = GetParam();
  const std::string input(5000, 'K');
  std::string spare(20000, 'x');
  const char* memory = spare.data();
  const std::string result = c.run(input, std::move(spare));
  EXPECT_EQ(result.data(), memory);
  EXPECT_EQ(result, c.run(input, std::string()));
}

TEST_P(SpareStorageTest, SpareThatIsTheInputIsLeftAlone) {
  const SpareCase& c = GetParam();
  std::string input(5000, 'K');
  input.replace(100, 5, "ABC12");
  const std::string expected = c.run(input, std::string());
  std::string spare = input;
  const std::string_view view = spare;
  // The view lies in the spare's memory, which moves along with it.
  EXPECT_EQ(c.run(view, std::move(spare)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SpareStorageTest,
    ::testing::Values(
        SpareCase{"CleanText",
                  [](std::string_view in, std::string spare) {
                    return CleanText(in, std::move(spare));
                  }},
        SpareCase{"FormatBlocks",
                  [](std::string_view in, std::string spare) {
                    return FormatBlocks(in, std::move(spare));
                  }},
        // The output of a positionwise branch in the storage handed in.
        SpareCase{"RunBranchOutput",
                  [](std::string_view in, std::string spare) {
                    return RunBranch(1, in, std::string(in.size(), 'K'), "", "",
                                     std::move(spare))
                        .OutputText;
                  }},
        // The key an auto-key decoder builds, in the key text's storage.
        SpareCase{"AutoKeyDecodingKey",
                  [](std::string_view in, std::string spare) {
                    return RunBranch(5, in, std::move(spare), "GEHEIM").KeyText;
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace core
