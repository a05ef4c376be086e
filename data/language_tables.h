// The generated language statistics (data/make_language_tables.py). Only
// core/analysis/language.cpp reads these; everything else asks StatsFor.
#ifndef DATA_LANGUAGE_TABLES_H_
#define DATA_LANGUAGE_TABLES_H_

#include <array>
#include <cstdint>

namespace core::analysis::data {

struct LanguageTable {
  int64_t letter_total;
  std::array<int64_t, 26> letter_counts;
  // Quadgram level k >= 1 stands for the natural log-probability
  // level_one + (k - 1) * level_step; level 0 (unseen) for unseen_log.
  double level_one;
  double level_step;
  double unseen_log;
  // 26^4 levels, AAAA first: one character of kLevelAlphabet per level,
  // runs of level 0 as kRunMark followed by (run length - 1) in two
  // alphabet characters, most significant first.
  const char* quadgram_levels;
};

// The characters 35..126 without '\\' and '?', in order.
inline constexpr char kRunMark = '!';

extern const LanguageTable kGermanTable;
extern const LanguageTable kEnglishTable;

}  // namespace core::analysis::data

#endif  // DATA_LANGUAGE_TABLES_H_
