#include "core/random_source.h"

#include <cstdlib>

namespace core {

uint8_t SystemRandomSource::NextByte() {
  if (used_ == buffer_.size()) {
    arc4random_buf(buffer_.data(), buffer_.size());
    used_ = 0;
  }
  const uint8_t byte = buffer_[used_];
  buffer_[used_++] = 0;  // a drawn byte does not stay in memory
  return byte;
}

int SystemRandomSource::Uniform(int n) {
  if (n < 1) return 0;
  // Draws below `low` are thrown away, so that the ones kept fill a whole
  // number of rounds of 0..n-1 and every value is as likely as every other.
  if (n <= 256) {
    const unsigned low = 256u % static_cast<unsigned>(n);
    for (;;) {
      const unsigned byte = NextByte();
      if (byte >= low) return static_cast<int>(byte % static_cast<unsigned>(n));
    }
  }
  const auto bound = static_cast<uint32_t>(n);
  const uint32_t low = static_cast<uint32_t>(-bound) % bound;  // 2^32 mod n
  for (;;) {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word = (word << 8) | NextByte();
    if (word >= low) return static_cast<int>(word % bound);
  }
}

}  // namespace core
