// Counters of the working texts and scroll bar values hold 32 bits. A text
// longer than that (or a difference beyond it) saturates them rather than
// wrapping round to a negative or small count.
#ifndef CORE_CLAMP_H_
#define CORE_CLAMP_H_

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace core {

template <std::integral T>
constexpr int32_t ClampToInt32(T value) {
  using Limits = std::numeric_limits<int32_t>;
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  return static_cast<int32_t>(value);
}

}  // namespace core

#endif  // CORE_CLAMP_H_
