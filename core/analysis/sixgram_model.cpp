/*
 * Builds the lookup structure behind the six-letter model: smoothing turns the language's piece
 * table into one probability row per seen context, and the constructor then files each context in
 * a hash table. Row() probes that table with the same hash and step, so insertion and lookup have
 * to change together.
 */
#include "core/analysis/sixgram_model.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/analysis/piece_smoothing.h"
#include "data/language_tables.h"

namespace core::analysis {

SixgramModel::SixgramModel(Language language)
    : shorter_(FivegramModelFor(language)) {
  const data::PieceTable& table = language == Language::kEnglish
                                      ? data::kEnglishSixgrams
                                      : data::kGermanSixgrams;
  std::vector<uint32_t> contexts;
  SmoothSeenContexts(
      table,
      [this](uint32_t context) {
        // The modulo drops the oldest letter, turning abcde into bcde.
        return shorter_.Row(
            static_cast<int>(context % FivegramModel::kContexts));
      },
      contexts, seen_);
  // At least half the slots stay free, so probing always ends: three contexts give bits = 3, hence
  // 8 slots.
  int bits = 1;
  while ((size_t{1} << bits) < 2 * contexts.size()) ++bits;
  shift_ = 32 - bits;
  mask_ = (uint32_t{1} << bits) - 1;
  keys_.assign(size_t{1} << bits, 0);
  rows_.assign(size_t{1} << bits, -1);
  for (size_t k = 0; k < contexts.size(); ++k) {
    const uint32_t key = contexts[k] + 1;
    uint32_t slot = Hash(key);
    while (keys_[slot] != 0) slot = (slot + 1) & mask_;
    keys_[slot] = key;
    rows_[slot] = static_cast<int32_t>(k);
  }
}

const SixgramModel& SixgramModelFor(Language language) {
  if (language == Language::kEnglish) {
    static const SixgramModel english(Language::kEnglish);
    return english;
  }
  static const SixgramModel german(Language::kGerman);
  return german;
}

}  // namespace core::analysis
