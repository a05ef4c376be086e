// Where the stream key of key mode 2 draws its letters from. The program
// passes the system's cryptographic generator so that no two runs share a
// key stream; tests pass a seeded generator to get repeatable streams.
#ifndef CORE_RANDOM_SOURCE_H_
#define CORE_RANDOM_SOURCE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace core {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A draw uniform over 0..n-1; 0 when n < 1.
  virtual int Uniform(int n) = 0;
};

// The operating system's generator (glibc arc4random_buf): unpredictable,
// never the same stream twice, and free of modulo bias. Its bytes are taken
// a buffer at a time: one call per draw asks the kernel every time, some
// microseconds per letter of a stream key.
class SystemRandomSource : public RandomSource {
 public:
  int Uniform(int n) override;

 private:
  // The next random byte; the buffer is refilled when used up.
  uint8_t NextByte();

  std::array<uint8_t, 4096> buffer_{};
  std::size_t used_ = buffer_.size();
};

// Deterministic for a given seed; for tests.
class SeededRandomSource : public RandomSource {
 public:
  explicit SeededRandomSource(uint32_t seed) : engine_(seed) {}

  int Uniform(int n) override {
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace core

#endif  // CORE_RANDOM_SOURCE_H_
