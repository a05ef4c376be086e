#include "core/vector_paths.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CORE_WITH_AVX2 1
#include <immintrin.h>
#else
#define CORE_WITH_AVX2 0
#endif

namespace core {
namespace {

bool HasAvx2() {
#if CORE_WITH_AVX2
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

template <typename R>
void ApplyRulePortable(const char* text, const char* key, char* out,
                       std::size_t n) {
  const auto* p = reinterpret_cast<const uint8_t*>(text);
  const auto* k = reinterpret_cast<const uint8_t*>(key);
  auto* o = reinterpret_cast<uint8_t*>(out);
  for (std::size_t i = 0; i < n; ++i) o[i] = R::Apply(p[i], k[i]);
}

std::array<int64_t, 26> CountLettersPortable(std::string_view text) {
  // Every byte is tallied, letter or not, so there is no branch; and four
  // tallies take turns, so that a run of one letter does not make each
  // increment wait for the one before.
  constexpr std::size_t kTallies = 4;
  std::array<std::array<uint64_t, 256>, kTallies> tallies{};
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  for (; i + kTallies <= n; i += kTallies) {
    ++tallies[0][bytes[i]];
    ++tallies[1][bytes[i + 1]];
    ++tallies[2][bytes[i + 2]];
    ++tallies[3][bytes[i + 3]];
  }
  for (; i < n; ++i) ++tallies[0][bytes[i]];
  std::array<int64_t, 26> counts{};
  for (std::size_t letter = 0; letter < counts.size(); ++letter) {
    for (const auto& tally : tallies) {
      counts[letter] += static_cast<int64_t>(tally['A' + letter]);
    }
  }
  return counts;
}

#if CORE_WITH_AVX2
// The rules on 32 codes at once. AVX2 compares bytes only as signed
// numbers; the unsigned comparisons come from saturating arithmetic.
#define CORE_AVX2 __attribute__((target("avx2")))

struct AddRule32 {
  CORE_AVX2 static __m256i Apply(__m256i p, __m256i k) {
    // p + k > 155 in nine bits exactly when the saturated sum is.
    const __m256i saturated = _mm256_adds_epu8(p, k);
    const __m256i wraps = _mm256_cmpeq_epi8(
        _mm256_max_epu8(saturated, _mm256_set1_epi8(static_cast<char>(156))),
        saturated);
    const __m256i sum =
        _mm256_sub_epi8(_mm256_add_epi8(p, k), _mm256_set1_epi8(65));
    return _mm256_sub_epi8(sum, _mm256_and_si256(wraps, _mm256_set1_epi8(26)));
  }
};

// a - b + 65, plus 26 where a < b.
CORE_AVX2 inline __m256i SubtractWithCorrection(__m256i a, __m256i b) {
  const __m256i not_below =
      _mm256_cmpeq_epi8(_mm256_subs_epu8(b, a), _mm256_setzero_si256());
  const __m256i difference =
      _mm256_add_epi8(_mm256_sub_epi8(a, b), _mm256_set1_epi8(65 + 26));
  return _mm256_sub_epi8(difference,
                         _mm256_and_si256(not_below, _mm256_set1_epi8(26)));
}

struct SubtractRule32 {
  CORE_AVX2 static __m256i Apply(__m256i p, __m256i k) {
    return SubtractWithCorrection(p, k);
  }
};

struct BeaufortRule32 {
  CORE_AVX2 static __m256i Apply(__m256i p, __m256i k) {
    return SubtractWithCorrection(k, p);
  }
};

template <typename R>
struct Wide;
template <>
struct Wide<AddRule> {
  using Type = AddRule32;
};
template <>
struct Wide<SubtractRule> {
  using Type = SubtractRule32;
};
template <>
struct Wide<BeaufortRule> {
  using Type = BeaufortRule32;
};

template <typename R>
CORE_AVX2 void ApplyRuleAvx2(const char* text, const char* key, char* out,
                             std::size_t n) {
  using R32 = typename Wide<R>::Type;
  constexpr std::size_t kStep = 32;
  std::size_t i = 0;
  // Two vectors per step keep two loads of each text in flight.
  for (; i + 2 * kStep <= n; i += 2 * kStep) {
    const __m256i p0 =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
    const __m256i k0 =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(key + i));
    const __m256i p1 =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i + kStep));
    const __m256i k1 =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(key + i + kStep));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        R32::Apply(p0, k0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + kStep),
                        R32::Apply(p1, k1));
  }
  for (; i + kStep <= n; i += kStep) {
    const __m256i p =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
    const __m256i k =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(key + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), R32::Apply(p, k));
  }
  ApplyRulePortable<R>(text + i, key + i, out + i, n - i);
}

// Letters first..first + kCount - 1 over `rounds` vectors of 32 bytes,
// added to `counts`. Each letter has a register of 32 byte counters, which
// a compare and a subtract advance by one where a byte is that letter;
// after at most 255 rounds they are summed before they could wrap. Seven
// letters keep their counters and their comparison values in the sixteen
// registers.
template <std::size_t kCount>
CORE_AVX2 void CountGroup(const char* bytes, std::size_t rounds,
                          std::size_t first, int64_t* counts) {
  __m256i tallies[kCount];
  __m256i letters[kCount];
  for (std::size_t c = 0; c < kCount; ++c) {
    tallies[c] = _mm256_setzero_si256();
    letters[c] = _mm256_set1_epi8(static_cast<char>('A' + first + c));
  }
  for (std::size_t r = 0; r < rounds; ++r) {
    const __m256i v =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32 * r));
    for (std::size_t c = 0; c < kCount; ++c) {
      tallies[c] =
          _mm256_sub_epi8(tallies[c], _mm256_cmpeq_epi8(v, letters[c]));
    }
  }
  for (std::size_t c = 0; c < kCount; ++c) {
    const __m256i sums = _mm256_sad_epu8(tallies[c], _mm256_setzero_si256());
    counts[first + c] +=
        _mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
        _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3);
  }
}

std::array<int64_t, 26> CountLettersAvx2(std::string_view text) {
  constexpr std::size_t kMaxRounds = 255;
  std::array<int64_t, 26> counts{};
  const char* bytes = text.data();
  std::size_t left = text.size();
  // A chunk of 255 vectors (8 KiB) is read four times, once per group of
  // letters; after the first time it comes from the first-level cache.
  while (left >= 32) {
    const std::size_t rounds = std::min(kMaxRounds, left / 32);
    CountGroup<7>(bytes, rounds, 0, counts.data());
    CountGroup<7>(bytes, rounds, 7, counts.data());
    CountGroup<6>(bytes, rounds, 14, counts.data());
    CountGroup<6>(bytes, rounds, 20, counts.data());
    bytes += 32 * rounds;
    left -= 32 * rounds;
  }
  const std::array<int64_t, 26> rest =
      CountLettersPortable(std::string_view(bytes, left));
  for (std::size_t c = 0; c < counts.size(); ++c) counts[c] += rest[c];
  return counts;
}
#endif

}  // namespace

std::vector<VectorPath> AvailableVectorPaths() {
  std::vector<VectorPath> paths = {VectorPath::kPortable};
  if (HasAvx2()) paths.push_back(VectorPath::kAvx2);
  return paths;
}

VectorPath FastestVectorPath() {
  return HasAvx2() ? VectorPath::kAvx2 : VectorPath::kPortable;
}

template <typename R>
void ApplyRuleOn(VectorPath path, const char* text, const char* key, char* out,
                 std::size_t n) {
#if CORE_WITH_AVX2
  if (path == VectorPath::kAvx2) {
    ApplyRuleAvx2<R>(text, key, out, n);
    return;
  }
#endif
  static_cast<void>(path);
  ApplyRulePortable<R>(text, key, out, n);
}

template <typename R>
void ApplyRule(const char* text, const char* key, char* out, std::size_t n) {
  ApplyRuleOn<R>(FastestVectorPath(), text, key, out, n);
}

std::array<int64_t, 26> CountLettersOn(VectorPath path, std::string_view text) {
#if CORE_WITH_AVX2
  if (path == VectorPath::kAvx2) return CountLettersAvx2(text);
#endif
  static_cast<void>(path);
  return CountLettersPortable(text);
}

template void ApplyRule<AddRule>(const char*, const char*, char*, std::size_t);
template void ApplyRule<SubtractRule>(const char*, const char*, char*,
                                      std::size_t);
template void ApplyRule<BeaufortRule>(const char*, const char*, char*,
                                      std::size_t);
template void ApplyRuleOn<AddRule>(VectorPath, const char*, const char*, char*,
                                   std::size_t);
template void ApplyRuleOn<SubtractRule>(VectorPath, const char*, const char*,
                                        char*, std::size_t);
template void ApplyRuleOn<BeaufortRule>(VectorPath, const char*, const char*,
                                        char*, std::size_t);

}  // namespace core
