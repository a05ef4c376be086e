#include "core/frequencies.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

struct PercentCase {
  const char* input;
  int64_t input_count;
  char separator;
  char letter;
  const char* expected_text;
  int64_t expected_height;
  int64_t expected_top;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PercentCase& c, std::ostream* os) {
  *os << "\"" << c.input << "\" " << c.letter;
}

class InputPercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(InputPercentTest, TextAndBar) {
  const PercentCase& c = GetParam();
  const auto result =
      EvaluateFrequencies(c.input, "", c.input_count, c.separator);
  const LetterFrequency& f = result[c.letter - 'A'];
  EXPECT_TRUE(f.percent_defined);
  EXPECT_EQ(f.input_text, c.expected_text);
  EXPECT_EQ(f.bar_height_in, c.expected_height);
  EXPECT_EQ(f.bar_top_in, c.expected_top);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputPercentTest,
    ::testing::Values(
        // 12.5 rounds down to the even 12, 37.5 up to the even 38.
        PercentCase{"ABBBCCCC", 8, ',', 'A', "12,50", 96, 184},
        PercentCase{"ABBBCCCC", 8, ',', 'B', "37,50", 304, -24},
        PercentCase{"ABBBCCCC", 8, ',', 'C', "50,00", 400, -120},
        PercentCase{"ABBBCCCC", 8, '.', 'A', "12.50", 96, 184},
        PercentCase{"ZZZ", 3, ',', 'Z', "100,00", 800, -520},
        PercentCase{"ABC", 3, ',', 'A', "33,33", 264, 16},
        PercentCase{"ABC", 3, ',', 'Q', "0,00", 0, 280}));

TEST(EvaluateFrequenciesTest, OneLetterRepeated) {
  const auto result = EvaluateFrequencies("EEEEEEE", "", 7, ',');
  for (int i = 0; i < 26; ++i) {
    const LetterFrequency& f = result[i];
    if (i == 'E' - 'A') {
      EXPECT_EQ(f.input_count, 7);
      EXPECT_EQ(f.input_text, "100,00");
      EXPECT_EQ(f.bar_height_in, 800);
      EXPECT_EQ(f.bar_top_in, -520);
    } else {
      EXPECT_EQ(f.input_count, 0) << i;
      EXPECT_EQ(f.input_text, "0,00") << i;
      EXPECT_EQ(f.bar_height_in, 0) << i;
      EXPECT_EQ(f.bar_top_in, 280) << i;
    }
  }
}

TEST(CountLettersTest, OnlyCapitalsAreCounted) {
  const auto none = CountLetters("abc xyz 123 \xC4\xD6\xDC\xDF.,\r\n");
  for (const int64_t count : none) EXPECT_EQ(count, 0);
  const auto some = CountLetters("AazZZ@[");
  EXPECT_EQ(some[0], 1);
  EXPECT_EQ(some[25], 2);
  int64_t total = 0;
  for (const int64_t count : some) total += count;
  EXPECT_EQ(total, 3);
}

TEST(EvaluateFrequenciesTest, OutputIsRelativeToInputCount) {
  // The output holds more letters than the input count.
  const auto result = EvaluateFrequencies("ABCD", "AAAAAAAAZ", 4, ',');
  EXPECT_EQ(result[0].output_count, 8);
  EXPECT_EQ(result[0].output_text, "200,00");
  EXPECT_EQ(result[0].bar_height_out, 1600);
  EXPECT_EQ(result[0].bar_top_out, -1320);
  EXPECT_EQ(result[25].output_text, "25,00");
  EXPECT_EQ(result[25].bar_height_out, 200);
  EXPECT_EQ(result[25].bar_top_out, 80);
  EXPECT_EQ(result[0].input_text, "25,00");
}

TEST(EvaluateFrequenciesTest, OutputOfInputCountLettersSumsToHundred) {
  const auto result = EvaluateFrequencies("HALLOWELT", "XBPPQFRMZ", 9, ',');
  double sum = 0.0;
  for (const LetterFrequency& f : result) sum += f.output_percent;
  EXPECT_NEAR(sum, 100.0, 1e-9);
}

TEST(EvaluateFrequenciesTest, LargePercentStaysFixedPoint) {
  const auto result = EvaluateFrequencies("", std::string(20000, 'K'), 1, ',');
  EXPECT_EQ(result['K' - 'A'].output_text, "2000000,00");
}

struct SignificantCase {
  int64_t output_count;
  int64_t input_count;
  const char* expected_text;
};

void PrintTo(const SignificantCase& c, std::ostream* os) {
  *os << c.output_count << " of " << c.input_count;
}

class SixSignificantDigitsTest
    : public ::testing::TestWithParam<SignificantCase> {};

// Two decimals always, but never more than six significant digits: from
// 10,000 % up the value is rounded to six digits before it is written.
TEST_P(SixSignificantDigitsTest, OutputPercentText) {
  const SignificantCase& c = GetParam();
  const auto result = EvaluateFrequencies(
      "", std::string(static_cast<size_t>(c.output_count), 'Q'), c.input_count,
      ',');
  EXPECT_EQ(result['Q' - 'A'].output_text, c.expected_text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SixSignificantDigitsTest,
    ::testing::Values(
        // 9999.99 has six digits already.
        SignificantCase{999999, 10000, "9999,99"},
        SignificantCase{100, 1, "10000,00"},
        // 14285.714..., not 14285.71.
        SignificantCase{1000, 7, "14285,70"},
        // 1234557.14...: the seventh digit is rounded away as well.
        SignificantCase{86419, 7, "1234560,00"},
        SignificantCase{3, 1, "300,00"}));

TEST(EvaluateFrequenciesTest, NonPositiveInputCountLeavesPercentUndefined) {
  for (const int64_t input_count : {int64_t{0}, int64_t{-3}}) {
    const auto result = EvaluateFrequencies("AAB", "BC", input_count, ',');
    EXPECT_EQ(result[0].input_count, 2);
    EXPECT_EQ(result[1].input_count, 1);
    EXPECT_EQ(result[1].output_count, 1);
    EXPECT_EQ(result[2].output_count, 1);
    for (const LetterFrequency& f : result) {
      EXPECT_FALSE(f.percent_defined);
      EXPECT_EQ(f.input_text, "");
      EXPECT_EQ(f.output_text, "");
      EXPECT_EQ(f.bar_height_in, 0);
      EXPECT_EQ(f.bar_top_in, 280);
      EXPECT_EQ(f.bar_height_out, 0);
      EXPECT_EQ(f.bar_top_out, 280);
    }
  }
}

}  // namespace
}  // namespace core
