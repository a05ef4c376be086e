// The generated language statistics (data/make_language_tables.py). Only
// core/analysis/language.cpp reads these; everything else asks StatsFor.
#ifndef DATA_LANGUAGE_TABLES_H_
#define DATA_LANGUAGE_TABLES_H_

#include <array>
#include <cstdint>

namespace core::analysis::data {

inline constexpr int kQuadgramTableSize = 26 * 26 * 26 * 26;

struct LanguageTable {
  int64_t letter_total;
  std::array<int64_t, 26> letter_counts;
  // Natural log-probabilities of all quadgrams in hundredths (log p * 100,
  // rounded), indexed by the four letters as a base-26 number, AAAA first;
  // an unseen quadgram has the smoothed estimate of the generator.
  const int16_t* quadgram_log_centi;
  // Mean natural log-probability of a quadgram in a text of the language,
  // and in uniformly random letters.
  double quadgram_mean_log;
  double quadgram_random_log;
};

extern const LanguageTable kGermanTable;
extern const LanguageTable kEnglishTable;

}  // namespace core::analysis::data

#endif  // DATA_LANGUAGE_TABLES_H_
