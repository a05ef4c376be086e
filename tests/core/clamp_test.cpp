/*
 * Checks that narrowing size_t and int64_t values to int32_t returns what fits unchanged and turns
 * anything beyond either end into the nearer limit.
 */
#include "core/clamp.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace core {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(ClampToInt32Test, KeepsWhatFitsAndSaturatesTheRest) {
  EXPECT_EQ(ClampToInt32(std::size_t{0}), 0);
  EXPECT_EQ(ClampToInt32(std::size_t{212}), 212);
  EXPECT_EQ(ClampToInt32(static_cast<std::size_t>(kMax)), kMax);
  // Casting before adding keeps the sum in size_t; kMax + 1 in int32_t would overflow.
  EXPECT_EQ(ClampToInt32(static_cast<std::size_t>(kMax) + 1), kMax);
  EXPECT_EQ(ClampToInt32(std::numeric_limits<std::size_t>::max()), kMax);
  EXPECT_EQ(ClampToInt32(int64_t{-9}), -9);
  EXPECT_EQ(ClampToInt32(int64_t{kMin}), kMin);
  // Likewise widened first, giving -2147483649, the first value below the range.
  EXPECT_EQ(ClampToInt32(int64_t{kMin} - 1), kMin);
  EXPECT_EQ(ClampToInt32(std::numeric_limits<int64_t>::max()), kMax);
  EXPECT_EQ(ClampToInt32(std::numeric_limits<int64_t>::min()), kMin);
}

}  // namespace
}  // namespace core
