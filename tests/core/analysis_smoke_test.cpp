#include <gtest/gtest.h>

#include <string>

#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"
#include "core/text_cleaning.h"

namespace core::analysis {
namespace {

TEST(AnalysisSmoke, LanguageTablesLoad) {
  for (const Language language : {Language::kGerman, Language::kEnglish}) {
    const LanguageStats& stats = StatsFor(language);
    double sum = 0;
    for (const double p : stats.letter_frequency) sum += p;
    EXPECT_NEAR(sum, 1.0, 1e-9);
    EXPECT_GT(stats.index_of_coincidence, 0.06);
    EXPECT_GT(stats.quadgram_mean_log, stats.quadgram_random_log);
  }
}

}  // namespace
}  // namespace core::analysis
