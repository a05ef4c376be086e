#include "core/vector_paths.h"

#include <algorithm>
#include <cstdint>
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

bool HasAvx512() {
#if CORE_WITH_AVX2
  // The library's check includes that the system saves the wide registers.
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") &&
         __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vbmi") &&
         __builtin_cpu_supports("avx512vbmi2") &&
         __builtin_cpu_supports("avx512bitalg") &&
         __builtin_cpu_supports("gfni");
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
// Texts from this length on are written past the caches: a result this
// long cannot stay in them anyway, and a store that goes straight to
// memory spares the read of each line it is about to overwrite.
constexpr std::size_t kStreamFrom = std::size_t{16} << 20;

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
  if (n >= kStreamFrom) {
    // Past the caches (see kStreamFrom), from an aligned output address.
    i = (kStep - reinterpret_cast<std::uintptr_t>(out) % kStep) % kStep;
    ApplyRulePortable<R>(text, key, out, i);
    for (; i + kStep <= n; i += kStep) {
      const __m256i p =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
      const __m256i k =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(key + i));
      _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i),
                          R32::Apply(p, k));
    }
    _mm_sfence();
  }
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

// The rules on 64 codes at once. AVX-512 compares unsigned bytes into
// masks, and a masked subtraction applies the correction.
#define CORE_AVX512                                     \
  __attribute__((                                       \
      target("avx512f,avx512bw,avx512vbmi,avx512vbmi2," \
             "avx512bitalg,gfni,avx2,bmi2,popcnt")))

struct AddRule64 {
  CORE_AVX512 static __m512i Apply(__m512i p, __m512i k) {
    // p + k > 155 in nine bits exactly when the saturated sum is.
    const __mmask64 wraps = _mm512_cmpge_epu8_mask(
        _mm512_adds_epu8(p, k), _mm512_set1_epi8(static_cast<char>(156)));
    const __m512i sum =
        _mm512_sub_epi8(_mm512_add_epi8(p, k), _mm512_set1_epi8(65));
    return _mm512_mask_sub_epi8(sum, wraps, sum, _mm512_set1_epi8(26));
  }
};

// a - b + 65, plus 26 where a < b.
CORE_AVX512 inline __m512i SubtractWithCorrection64(__m512i a, __m512i b) {
  const __mmask64 below = _mm512_cmplt_epu8_mask(a, b);
  const __m512i difference =
      _mm512_add_epi8(_mm512_sub_epi8(a, b), _mm512_set1_epi8(65));
  return _mm512_mask_add_epi8(difference, below, difference,
                              _mm512_set1_epi8(26));
}

struct SubtractRule64 {
  CORE_AVX512 static __m512i Apply(__m512i p, __m512i k) {
    return SubtractWithCorrection64(p, k);
  }
};

struct BeaufortRule64 {
  CORE_AVX512 static __m512i Apply(__m512i p, __m512i k) {
    return SubtractWithCorrection64(k, p);
  }
};

template <typename R>
struct Wide512;
template <>
struct Wide512<AddRule> {
  using Type = AddRule64;
};
template <>
struct Wide512<SubtractRule> {
  using Type = SubtractRule64;
};
template <>
struct Wide512<BeaufortRule> {
  using Type = BeaufortRule64;
};

// Up to 64 bytes under a mask: bytes beyond `count` are neither read nor
// written.
template <typename R64>
CORE_AVX512 void ApplyRuleMasked(const char* text, const char* key, char* out,
                                 std::size_t count) {
  const __mmask64 mask = _bzhi_u64(~uint64_t{0}, static_cast<unsigned>(count));
  const __m512i p = _mm512_maskz_loadu_epi8(mask, text);
  const __m512i k = _mm512_maskz_loadu_epi8(mask, key);
  _mm512_mask_storeu_epi8(out, mask, R64::Apply(p, k));
}

template <typename R>
CORE_AVX512 void ApplyRuleAvx512(const char* text, const char* key, char* out,
                                 std::size_t n) {
  using R64 = typename Wide512<R>::Type;
  constexpr std::size_t kStep = 64;
  std::size_t i = 0;
  if (n >= kStreamFrom) {
    const std::size_t head =
        (kStep - reinterpret_cast<std::uintptr_t>(out) % kStep) % kStep;
    ApplyRuleMasked<R64>(text, key, out, head);
    for (i = head; i + kStep <= n; i += kStep) {
      _mm512_stream_si512(reinterpret_cast<__m512i*>(out + i),
                          R64::Apply(_mm512_loadu_si512(text + i),
                                     _mm512_loadu_si512(key + i)));
    }
    _mm_sfence();
  }
  for (; i + 2 * kStep <= n; i += 2 * kStep) {
    const __m512i p0 = _mm512_loadu_si512(text + i);
    const __m512i k0 = _mm512_loadu_si512(key + i);
    const __m512i p1 = _mm512_loadu_si512(text + i + kStep);
    const __m512i k1 = _mm512_loadu_si512(key + i + kStep);
    _mm512_storeu_si512(out + i, R64::Apply(p0, k0));
    _mm512_storeu_si512(out + i + kStep, R64::Apply(p1, k1));
  }
  while (i < n) {
    const std::size_t left = std::min(n - i, kStep);
    ApplyRuleMasked<R64>(text + i, key + i, out + i, left);
    i += left;
  }
}

// The letter count, 64 bytes per step. Each letter byte becomes a one-hot
// bit (letter index mod 8) in one of four groups (index / 8); per group,
// GFNI's affine step transposes the eight bytes of each 64-bit lane as an
// 8 x 8 bit matrix, so that byte j of the lane holds one bit for every byte
// of the lane that is letter 8 * group + j, and a bit count per byte turns
// that into counts of at most 8. Byte counters take 31 steps (248) before
// they are added up.
struct OneHotTables {
  // For index i < 64: 1 << (i % 8) where i / 8 is the group, else 0.
  alignas(64) std::array<std::array<uint8_t, 64>, 4> groups{};
};

constexpr OneHotTables BuildOneHotTables() {
  OneHotTables tables;
  for (int i = 0; i < 26; ++i) {
    tables.groups[i / 8][i] = static_cast<uint8_t>(1u << (i % 8));
  }
  return tables;
}

alignas(64) constexpr OneHotTables kOneHot = BuildOneHotTables();

CORE_AVX512 void CountLettersAvx512Steps(const char* bytes, std::size_t steps,
                                         int64_t* counts) {
  const __m512i tables[4] = {_mm512_load_si512(kOneHot.groups[0].data()),
                             _mm512_load_si512(kOneHot.groups[1].data()),
                             _mm512_load_si512(kOneHot.groups[2].data()),
                             _mm512_load_si512(kOneHot.groups[3].data())};
  // Byte j of every lane is 1 << j: the affine step then picks column j.
  const __m512i columns = _mm512_set1_epi64(0x8040201008040201LL);
  constexpr std::size_t kMaxSteps = 31;
  while (steps > 0) {
    const std::size_t run = std::min(steps, kMaxSteps);
    __m512i tallies[4] = {_mm512_setzero_si512(), _mm512_setzero_si512(),
                          _mm512_setzero_si512(), _mm512_setzero_si512()};
    for (std::size_t s = 0; s < run; ++s) {
      const __m512i index = _mm512_sub_epi8(_mm512_loadu_si512(bytes + 64 * s),
                                            _mm512_set1_epi8('A'));
      const __mmask64 letter =
          _mm512_cmplt_epu8_mask(index, _mm512_set1_epi8(26));
      for (int g = 0; g < 4; ++g) {
        const __m512i one_hot =
            _mm512_maskz_permutexvar_epi8(letter, index, tables[g]);
        const __m512i transposed =
            _mm512_gf2p8affine_epi64_epi8(columns, one_hot, 0);
        tallies[g] =
            _mm512_add_epi8(tallies[g], _mm512_popcnt_epi8(transposed));
      }
    }
    for (int g = 0; g < 4; ++g) {
      // Byte j of each lane counts letter 8 * g + j.
      alignas(64) uint8_t lanes[64];
      _mm512_store_si512(lanes, tallies[g]);
      for (int j = 0; j < 8; ++j) {
        const int letter = 8 * g + j;
        if (letter >= 26) break;
        int64_t sum = 0;
        for (int lane = 0; lane < 8; ++lane) sum += lanes[8 * lane + j];
        counts[letter] += sum;
      }
    }
    bytes += 64 * run;
    steps -= run;
  }
}

std::array<int64_t, 26> CountLettersAvx512(std::string_view text) {
  std::array<int64_t, 26> counts{};
  const std::size_t steps = text.size() / 64;
  CountLettersAvx512Steps(text.data(), steps, counts.data());
  const std::array<int64_t, 26> rest =
      CountLettersPortable(text.substr(64 * steps));
  for (std::size_t c = 0; c < counts.size(); ++c) counts[c] += rest[c];
  return counts;
}
#endif

}  // namespace

const char* VectorPathName(VectorPath path) {
  switch (path) {
    case VectorPath::kPortable:
      break;
    case VectorPath::kAvx2:
      return "avx2";
    case VectorPath::kAvx512:
      return "avx512";
  }
  return "portable";
}

std::vector<VectorPath> AvailableVectorPaths() {
  std::vector<VectorPath> paths = {VectorPath::kPortable};
  if (HasAvx2()) paths.push_back(VectorPath::kAvx2);
  if (HasAvx512()) paths.push_back(VectorPath::kAvx512);
  return paths;
}

VectorPath FastestVectorPath() {
  static const VectorPath fastest = AvailableVectorPaths().back();
  return fastest;
}

template <typename R>
void ApplyRuleOn(VectorPath path, const char* text, const char* key, char* out,
                 std::size_t n) {
#if CORE_WITH_AVX2
  if (path == VectorPath::kAvx512) {
    ApplyRuleAvx512<R>(text, key, out, n);
    return;
  }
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
  if (path == VectorPath::kAvx512) return CountLettersAvx512(text);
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
