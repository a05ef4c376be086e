// The texts the engine benchmarks work on, each made once per size.
#ifndef BENCH_TEXTS_H_
#define BENCH_TEXTS_H_

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "bench/prose.h"

namespace bench {

inline const std::string& ProseText(int64_t n) {
  static std::map<int64_t, std::string> cache;
  auto [it, fresh] = cache.try_emplace(n);
  if (fresh) it->second = Prose(static_cast<size_t>(n), 7, "\n");
  return it->second;
}

// Every kind of byte the cleaning treats differently, digits and umlauts
// far more often than in prose: its slowest case.
inline const std::string& MixedText(int64_t n) {
  static std::map<int64_t, std::string> cache;
  auto [it, fresh] = cache.try_emplace(n);
  if (fresh) {
    static const char kAlphabet[] =
        "eeeeennnniiisssrrraattdhulcgmobwfkz ENISRATDHULCG,.0123456789\xE4\xF6"
        "\xFC\xDF";
    std::mt19937 rng(7);
    std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
    it->second.resize(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
      it->second[i] = (i % 61 == 60) ? '\n' : kAlphabet[pick(rng)];
    }
  }
  return it->second;
}

// Capitals A-Z only, as the cleaning leaves them.
inline const std::string& Letters(int64_t n, uint32_t seed = 11) {
  static std::map<std::pair<int64_t, uint32_t>, std::string> cache;
  auto [it, fresh] = cache.try_emplace({n, seed});
  if (fresh) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pick(0, 25);
    it->second.resize(static_cast<size_t>(n));
    for (auto& c : it->second) c = static_cast<char>('A' + pick(rng));
  }
  return it->second;
}

}  // namespace bench

#endif  // BENCH_TEXTS_H_
