// The letter model the periodic breaker scores with: log P(d | abc) for
// every quadgram abcd, generated from a larger corpus than the joint table
// of StatsFor (see data/make_language_tables.py) and smoothed by
// interpolated absolute discounting, so that the sum over the quadgrams of
// a text is its log-likelihood.
#ifndef CORE_ANALYSIS_CONDITIONAL_MODEL_H_
#define CORE_ANALYSIS_CONDITIONAL_MODEL_H_

#include <cstdint>

#include "core/analysis/language.h"

namespace core::analysis {

struct ConditionalModel {
  // Natural log-probabilities in hundredths (log p * 100, rounded), indexed
  // as LanguageStats::quadgram_log_centi; in the program's read-only data.
  const int16_t* log_centi;
  // Mean of log_centi / 100 over the quadgrams of a text of the language,
  // and over uniformly random letters.
  double mean_log;
  double random_log;
};

const ConditionalModel& ConditionalModelFor(Language language);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_CONDITIONAL_MODEL_H_
