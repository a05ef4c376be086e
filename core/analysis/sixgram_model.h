// The running-key attack's letter model: P(f | abcde), the next letter
// after five, smoothed by interpolated absolute discounting down to the
// five-letter model (P(f | bcde)); a context the corpus never shows is
// P(f | bcde) itself. Every row sums to 1. Only the contexts seen have a
// row of their own (a table keyed by the context, not one slot for each
// of the 26^5).
#ifndef CORE_ANALYSIS_SIXGRAM_MODEL_H_
#define CORE_ANALYSIS_SIXGRAM_MODEL_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/analysis/fivegram_model.h"
#include "core/analysis/language.h"
#include "core/analysis/piece_smoothing.h"

namespace core::analysis {

class SixgramModel {
 public:
  static constexpr int kLanes = kRowLanes;
  static constexpr int kContexts = 26 * 26 * 26 * 26 * 26;

  explicit SixgramModel(Language language);

  // P(f | abcde) in lanes f = 0..25 for the context abcde (base 26).
  const float* Row(int32_t abcde) const {
    const uint32_t key = static_cast<uint32_t>(abcde) + 1;
    for (uint32_t slot = Hash(key);; slot = (slot + 1) & mask_) {
      const uint32_t held = keys_[slot];
      if (held == key) {
        return seen_.data() + static_cast<size_t>(rows_[slot]) * kLanes;
      }
      if (held == 0) return shorter_.Row(abcde % FivegramModel::kContexts);
    }
  }

  // The model one letter shorter, for the first letters of a stream.
  const FivegramModel& Shorter() const { return shorter_; }

 private:
  uint32_t Hash(uint32_t key) const {
    return (key * 2654435761U) >> shift_ & mask_;
  }

  const FivegramModel& shorter_;
  // Open addressing: keys_ holds context + 1 (0: free), rows_ its row in
  // seen_; at most half the slots are taken.
  std::vector<uint32_t> keys_;
  std::vector<int32_t> rows_;
  uint32_t mask_ = 0;
  int shift_ = 0;
  std::vector<float> seen_;  // rows of the contexts seen
};

// Built on first use (33 MB German, 70 MB English), shared
// afterwards.
const SixgramModel& SixgramModelFor(Language language);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_SIXGRAM_MODEL_H_
