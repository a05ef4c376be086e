// The engine's long loops over whole texts, the cipher rules position by
// position, the letter count and the cleaning (core/text_cleaning.h), each
// in several forms: portable C++ that runs everywhere and is the reference,
// and AVX2 and AVX-512 where the processor has them, chosen at run time.
// Tests and fuzzers hold every path this processor runs against the
// portable one.
#ifndef CORE_VECTOR_PATHS_H_
#define CORE_VECTOR_PATHS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace core {

// The cipher rules in eight-bit wrap-around arithmetic: the same low eight
// bits as the int formulas of VigenereAdd, VigenereSubtract and
// BeaufortSubtract for every pair of codes (a test walks all 65536 pairs),
// but free of branches and of widening, so that a loop over them becomes
// vector code.
struct AddRule {
  static uint8_t Apply(uint8_t p, uint8_t k) {
    const uint8_t sum = static_cast<uint8_t>(p + k);
    // p + k > 155 in nine bits: either it carried or it is above 155.
    const bool wraps = sum < p || sum > 155;
    return static_cast<uint8_t>(sum - 65 - (wraps ? 26 : 0));
  }
};

struct SubtractRule {
  static uint8_t Apply(uint8_t p, uint8_t k) {
    return static_cast<uint8_t>(p - k + 65 + (p < k ? 26 : 0));
  }
};

struct BeaufortRule {
  static uint8_t Apply(uint8_t p, uint8_t k) {
    return static_cast<uint8_t>(k - p + 65 + (k < p ? 26 : 0));
  }
};

// kAvx2 stands for AVX2 (and SSSE3 for the cleaning); kAvx512 for AVX-512
// F and BW with VBMI2 (byte compression), GFNI and BITALG (bit counts per
// byte), as recent Intel and AMD processors have them.
enum class VectorPath { kPortable, kAvx2, kAvx512 };

// A short name for messages ("portable", "avx2", "avx512").
const char* VectorPathName(VectorPath path);

// The paths this processor runs, the portable one first.
std::vector<VectorPath> AvailableVectorPaths();

// The fastest of them.
VectorPath FastestVectorPath();

// out[i] = R::Apply(text[i], key[i]) for i < n, on the fastest path this
// processor runs. `out` may be `text` or `key` itself, but must not
// overlap either otherwise.
template <typename R>
void ApplyRule(const char* text, const char* key, char* out, std::size_t n);

// The same on a given path, which the processor must run.
template <typename R>
void ApplyRuleOn(VectorPath path, const char* text, const char* key, char* out,
                 std::size_t n);

// Counts of the capitals A..Z (index 0 = A) on a given path; CountLetters
// (core/frequencies.h) takes the fastest.
std::array<int64_t, 26> CountLettersOn(VectorPath path, std::string_view text);

}  // namespace core

#endif  // CORE_VECTOR_PATHS_H_
