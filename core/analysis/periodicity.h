// The classical tests for the period of a polyalphabetic cipher: Kasiski's
// repeated sequences, Friedman's index of coincidence and the kappa test
// (autocorrelation). All take the letters A-Z of a text.
#ifndef CORE_ANALYSIS_PERIODICITY_H_
#define CORE_ANALYSIS_PERIODICITY_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/language.h"

namespace core::analysis {

// Only the bytes 'A'..'Z' of `text`, in order.
std::string ExtractLetters(std::string_view text);

struct RepeatedSequence {
  std::string letters;             // 3 or more letters, a maximal repeat
  std::vector<int64_t> positions;  // 1-based positions in the letters
  std::vector<int64_t> distances;  // between consecutive occurrences
};

inline constexpr int kMaxKeyLength = 40;

struct KasiskiResult {
  std::vector<RepeatedSequence> sequences;  // most telling first, capped
  int64_t total_sequences = 0;              // number found before the cap
  // [L]: number of distances divisible by L, L = 2..40.
  std::array<int64_t, kMaxKeyLength + 1> divisor_counts{};
  std::vector<int> ranked_lengths;  // candidate key lengths, best first
};

// Bytes other than A-Z are skipped.
KasiskiResult Kasiski(std::string_view letters, size_t max_sequences = 500);

struct FriedmanResult {
  int64_t letter_count = 0;
  double index_of_coincidence = 0;  // 0 with fewer than 2 letters
  double expected_german = 0;
  double expected_english = 0;
  double expected_random = 0;
  double estimated_key_length = 0;  // Friedman's formula; 0 when undefined
  // [L]: average index of coincidence of the L columns, L = 1..40.
  std::array<double, kMaxKeyLength + 1> column_index{};
  int best_length = 0;  // column average that fits the language best
};

// Bytes other than A-Z are skipped.
FriedmanResult Friedman(std::string_view letters, Language language);

inline constexpr int kMaxShift = 60;

struct KappaResult {
  // [s]: coincidences / compared positions for the shift s = 1..60.
  std::array<double, kMaxShift + 1> rate{};
  std::vector<int> peaks;    // shifts whose rate stands out, ascending
  int estimated_period = 0;  // 0 when none
};

// Bytes other than A-Z are skipped.
KappaResult Kappa(std::string_view letters);

// The three tests together; 0 when the text is too short to say.
int EstimateKeyLength(std::string_view letters, Language language);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_PERIODICITY_H_
