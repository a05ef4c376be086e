/*
 * Runs one table of fractions through both the integer division and the floating-point rounding,
 * so the two must agree on ties and signs.
 */
#include "core/rounding.h"

#include <gtest/gtest.h>

namespace core {
namespace {

struct DivCase {
  int64_t numerator;
  int64_t denominator;
  int64_t expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DivCase& c, std::ostream* os) {
  *os << c.numerator << " / " << c.denominator;
}

class DivideRoundHalfEvenTest : public ::testing::TestWithParam<DivCase> {};

TEST_P(DivideRoundHalfEvenTest, MatchesBankersRounding) {
  const DivCase& c = GetParam();
  EXPECT_EQ(DivideRoundHalfEven(c.numerator, c.denominator), c.expected);
  // A tie such as 25 / 10 is exactly 2.5 in a double, so it reaches the rounding still a tie.
  EXPECT_EQ(RoundHalfEven(static_cast<double>(c.numerator) / c.denominator),
            c.expected);
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
INSTANTIATE_TEST_SUITE_P(
    Table, DivideRoundHalfEvenTest,
    ::testing::Values(DivCase{11, 10, 1}, DivCase{15, 10, 2},
                      DivCase{25, 10, 2}, DivCase{35, 10, 4},
                      DivCase{125, 10, 12}, DivCase{375, 10, 38},
                      DivCase{14, 10, 1}, DivCase{16, 10, 2}, DivCase{0, 10, 0},
                      DivCase{-25, 10, -2}, DivCase{-35, 10, -4}));

}  // namespace
}  // namespace core
