// Every vector path this processor runs gives exactly what the portable
// path gives, which in turn gives the per-character rules: for every pair
// of codes, every length and alignment around the vector steps, and texts
// long enough for the letter count's byte counters to be summed many times.
#include "core/vector_paths.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/cipher.h"

namespace core {
namespace {

std::string PathName(VectorPath path) { return VectorPathName(path); }

std::string RandomBytes(unsigned seed, size_t n) {
  std::mt19937 random(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

struct RuleCase {
  const char* name;
  Rule rule;
  void (*apply)(VectorPath, const char*, const char*, char*, std::size_t);
};

const RuleCase kRules[] = {
    {"add", VigenereAdd, ApplyRuleOn<AddRule>},
    {"subtract", VigenereSubtract, ApplyRuleOn<SubtractRule>},
    {"beaufort", BeaufortSubtract, ApplyRuleOn<BeaufortRule>},
};

TEST(VectorPathsTest, PortableComesFirst) {
  const std::vector<VectorPath> paths = AvailableVectorPaths();
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ(paths.front(), VectorPath::kPortable);
  EXPECT_EQ(FastestVectorPath(), paths.back());
}

TEST(VectorPathsTest, EveryRuleOnEveryPathForAllCodePairs) {
  std::string text;
  std::string key;
  for (int p = 0; p < 256; ++p) {
    for (int k = 0; k < 256; ++k) {
      text.push_back(static_cast<char>(p));
      key.push_back(static_cast<char>(k));
    }
  }
  for (const VectorPath path : AvailableVectorPaths()) {
    for (const RuleCase& c : kRules) {
      std::string out(text.size(), '\0');
      c.apply(path, text.data(), key.data(), out.data(), text.size());
      for (int p = 0; p < 256; ++p) {
        for (int k = 0; k < 256; ++k) {
          ASSERT_EQ(static_cast<unsigned char>(out[256 * p + k]), c.rule(p, k))
              << PathName(path) << " " << c.name << " p=" << p << " k=" << k;
        }
      }
    }
  }
}

TEST(VectorPathsTest, EveryLengthAndOffsetMatchesThePortablePath) {
  const std::string text = RandomBytes(4, 300);
  const std::string key = RandomBytes(40, 300);
  for (const VectorPath path : AvailableVectorPaths()) {
    for (const RuleCase& c : kRules) {
      for (size_t offset = 0; offset < 33; offset += 4) {
        for (size_t n = 0; n + offset <= 200; ++n) {
          // Bytes beyond n must stay untouched.
          std::string expected(n + 40, '#');
          std::string out(n + 40, '#');
          c.apply(VectorPath::kPortable, text.data() + offset,
                  key.data() + offset, expected.data(), n);
          c.apply(path, text.data() + offset, key.data() + offset, out.data(),
                  n);
          ASSERT_EQ(out, expected) << PathName(path) << " " << c.name
                                   << " offset " << offset << " n " << n;
        }
      }
    }
  }
}

// Texts long enough to be written past the caches, from an output that is
// not aligned, with a rest behind the last whole vector.
TEST(VectorPathsTest, LongTextsMatchThePortablePath) {
  const size_t n = (size_t{16} << 20) + 77;
  const std::string text = RandomBytes(7, n + 3);
  const std::string key = RandomBytes(70, n + 3);
  for (const VectorPath path : AvailableVectorPaths()) {
    for (const RuleCase& c : kRules) {
      std::string expected(n + 3, '#');
      std::string out(n + 3, '#');
      c.apply(VectorPath::kPortable, text.data() + 1, key.data() + 2,
              expected.data() + 3, n);
      c.apply(path, text.data() + 1, key.data() + 2, out.data() + 3, n);
      ASSERT_TRUE(out == expected) << PathName(path) << " " << c.name;
    }
  }
}

TEST(VectorPathsTest, OutputMayBeTheTextItself) {
  const std::string text = RandomBytes(5, 1000);
  const std::string key = RandomBytes(50, 1000);
  for (const VectorPath path : AvailableVectorPaths()) {
    for (const RuleCase& c : kRules) {
      std::string expected(text.size(), '\0');
      c.apply(VectorPath::kPortable, text.data(), key.data(), expected.data(),
              text.size());
      std::string in_place = text;
      c.apply(path, in_place.data(), key.data(), in_place.data(),
              in_place.size());
      EXPECT_EQ(in_place, expected) << PathName(path) << " " << c.name;
    }
  }
}

TEST(VectorPathsTest, CountLettersOnEveryPathMatchesThePortablePath) {
  std::mt19937 random(6);
  std::string bytes;
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
  std::vector<std::string> texts = {"", "A", "Z@[`a", bytes};
  // Every length around the vector steps, from every byte.
  for (size_t n = 0; n < 100; ++n) {
    std::string text(n, '\0');
    for (char& c : text) c = static_cast<char>(random());
    texts.push_back(text);
  }
  // One letter far more often than a byte counter can hold between two
  // sums, at a length that leaves a partial chunk and a tail.
  texts.push_back(std::string(255 * 32 * 3 + 77, 'Q'));
  std::string mixed;
  for (int i = 0; i < 200000; ++i) {
    mixed +=
        static_cast<char>(random() % 3 == 0 ? 'A' + random() % 26 : random());
  }
  texts.push_back(mixed);
  for (const VectorPath path : AvailableVectorPaths()) {
    for (const std::string& text : texts) {
      ASSERT_EQ(CountLettersOn(path, text),
                CountLettersOn(VectorPath::kPortable, text))
          << PathName(path) << " length " << text.size();
    }
  }
  std::array<int64_t, 26> q{};
  q['Q' - 'A'] = 255 * 32 * 3 + 77;
  EXPECT_EQ(CountLettersOn(FastestVectorPath(), texts[texts.size() - 2]), q);
}

}  // namespace
}  // namespace core
