// Rounding to the nearest integer with exact halves going to the even
// neighbour (banker's rounding), as the scroll bar step and the histogram
// bars need it.
#ifndef CORE_ROUNDING_H_
#define CORE_ROUNDING_H_

#include <cmath>
#include <cstdint>

namespace core {

// Works on the exact value of the double: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
inline int64_t RoundHalfEven(double value) {
  return static_cast<int64_t>(std::nearbyint(value));
}

// Integer quotient numerator / denominator rounded half to even, without
// going through floating point. denominator must be positive.
inline int64_t DivideRoundHalfEven(int64_t numerator, int64_t denominator) {
  int64_t quotient = numerator / denominator;
  int64_t remainder = numerator % denominator;
  if (remainder < 0) {
    remainder += denominator;
    quotient -= 1;
  }
  const int64_t twice = 2 * remainder;
  if (twice > denominator || (twice == denominator && (quotient % 2 != 0))) {
    quotient += 1;
  }
  return quotient;
}

}  // namespace core

#endif  // CORE_ROUNDING_H_
