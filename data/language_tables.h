// The generated language statistics (data/make_language_tables.py). Only
// core/analysis/language.cpp reads these; everything else asks StatsFor.
#ifndef DATA_LANGUAGE_TABLES_H_
#define DATA_LANGUAGE_TABLES_H_

#include <array>
#include <cstdint>

namespace core::analysis::data {

inline constexpr int kQuadgramTableSize = 26 * 26 * 26 * 26;

// Quadgram tables hold natural log-probabilities in hundredths (log p * 100,
// rounded), indexed by the four letters as a base-26 number, AAAA first.
struct LanguageTable {
  // Letters of the fortunes (fortunes, fortunes-min; fortunes-de).
  int64_t letter_total;
  std::array<int64_t, 26> letter_counts;
  // log P(abcd) from the fortunes; an unseen quadgram gets a second-order
  // chain of the seen ones, scaled down. The mean of exp-weighted values
  // (a text of the language) and the plain mean (random letters).
  const int16_t* quadgram_log_centi;
  double quadgram_mean_log;
  double quadgram_random_log;
  // log P(d | abc) from all sources, by interpolated absolute discounting;
  // its mean over the counted text and over random letters.
  const int16_t* conditional_log_centi;
  double conditional_mean_log;
  double conditional_random_log;
};

extern const LanguageTable kGermanTable;
extern const LanguageTable kEnglishTable;

// The pieces of five letters (abcde) and of six (abcdef) of all sources
// (as the conditional table) that occur at all, by their index as a
// base-26 number (AA..A = 0), ascending, with how often each occurs; and
// the discounts of that order for a piece seen once, twice, and three
// times or more (modified Kneser-Ney, Chen and Goodman).
struct PieceTable {
  int64_t distinct;
  const uint32_t* index;
  const uint32_t* count;
  double discount[3];
};

extern const PieceTable kGermanFivegrams;
extern const PieceTable kEnglishFivegrams;
extern const PieceTable kGermanSixgrams;
extern const PieceTable kEnglishSixgrams;

}  // namespace core::analysis::data

#endif  // DATA_LANGUAGE_TABLES_H_
