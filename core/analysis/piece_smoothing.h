// The smoothing the letter models of the running-key attack share: from
// the pieces of n letters a corpus shows, the rows P(e | context) of the
// contexts (the first n - 1 letters) seen, by interpolated absolute
// discounting down to the model one letter shorter, with the three
// discounts of modified Kneser-Ney that the generator
// (data/make_language_tables.py) writes into each table.
#ifndef CORE_ANALYSIS_PIECE_SMOOTHING_H_
#define CORE_ANALYSIS_PIECE_SMOOTHING_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/language_tables.h"

namespace core::analysis {

// Lanes of a row: the 26 letters, then zeros up to 32, so that a row lies
// in vector registers.
inline constexpr int kRowLanes = 32;

// Scales lanes 0..25 to the sum 1.
inline void NormaliseRow(float* row) {
  double sum = 0;
  for (int e = 0; e < 26; ++e) sum += row[e];
  if (!(sum > 0)) return;
  const float scale = static_cast<float>(1.0 / sum);
  for (int e = 0; e < 26; ++e) row[e] *= scale;
}

// Appends to `contexts` every context the table shows (ascending) and to
// `rows` its row, kRowLanes floats each, summing to 1. `lower(context)` is
// the row of the shorter model for that context (it drops the first
// letter itself).
template <typename Lower>
void SmoothSeenContexts(const data::PieceTable& table, const Lower& lower,
                        std::vector<uint32_t>& contexts,
                        std::vector<float>& rows) {
  // The pieces are sorted by index, so those of one context (index / 26)
  // follow one another. A piece seen c times gives up discount[min(c, 3)]
  // of its count to the shorter model.
  const double* discount = table.discount;
  auto given_up = [discount](uint32_t count) {
    return discount[std::min<uint32_t>(count, 3) - 1];
  };
  int64_t k = 0;
  while (k < table.distinct) {
    const uint32_t context = table.index[k] / 26;
    int64_t end = k;
    double total = 0;
    double shared = 0;
    while (end < table.distinct && table.index[end] / 26 == context) {
      total += table.count[end];
      shared += given_up(table.count[end]);
      ++end;
    }
    const size_t at = rows.size();
    contexts.push_back(context);
    rows.resize(at + kRowLanes, 0.0F);
    float* row = rows.data() + at;
    const float* shorter = lower(context);
    for (int e = 0; e < 26; ++e) {
      row[e] = static_cast<float>(shared * shorter[e] / total);
    }
    for (int64_t j = k; j < end; ++j) {
      const uint32_t c = table.count[j];
      row[table.index[j] % 26] +=
          static_cast<float>(std::max(c - given_up(c), 0.0) / total);
    }
    NormaliseRow(row);
    k = end;
  }
}

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_PIECE_SMOOTHING_H_
