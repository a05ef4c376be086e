/*
 * Turns a language's quadgram log table into conditional letter probabilities: Build normalises
 * the table, sums out trailing letters for the shorter contexts and stores logs of quotients, and
 * LetterModelFor keeps the finished models.
 */
#include "core/analysis/letter_model.h"

#include <cmath>

namespace core::analysis {
namespace {

LetterModel Build(Language language) {
  const LanguageStats& stats = StatsFor(language);
  constexpr int kTri = 26 * 26 * 26;
  std::vector<double> quad(kQuadgramCount);
  double total = 0;
  for (int q = 0; q < kQuadgramCount; ++q) {
    // Entries are hundredths of a natural log, so -250 becomes exp(-2.5).
    quad[q] = std::exp(stats.quadgram_log_centi[q] / 100.0);
    total += quad[q];
  }
  for (double& p : quad) p /= total;
  // Marginals of the leading letters: P(abc), P(ab), P(a).
  std::vector<double> tri(kTri, 0.0);
  std::vector<double> bi(26 * 26, 0.0);
  std::vector<double> uni(26, 0.0);
  // The first letter is the most significant base-26 digit, so dividing by 26 drops the last: ABCD
  // is 731, and 731 / 26 = 28 is ABC. Each sum needs the one before it complete.
  for (int q = 0; q < kQuadgramCount; ++q) tri[q / 26] += quad[q];
  for (int t = 0; t < kTri; ++t) bi[t / 26] += tri[t];
  for (int b = 0; b < 26 * 26; ++b) uni[b / 26] += bi[b];

  LetterModel model;
  model.first.resize(26);
  model.second.resize(26 * 26);
  model.third.resize(kTri);
  model.fourth.resize(kQuadgramCount);
  for (int a = 0; a < 26; ++a)
    model.first[a] = static_cast<float>(std::log(uni[a]));
  for (int b = 0; b < 26 * 26; ++b) {
    model.second[b] = static_cast<float>(std::log(bi[b] / uni[b / 26]));
  }
  for (int t = 0; t < kTri; ++t) {
    model.third[t] = static_cast<float>(std::log(tri[t] / bi[t / 26]));
  }
  double mean = 0;
  double uniform = 0;
  for (int q = 0; q < kQuadgramCount; ++q) {
    const double log_p = std::log(quad[q] / tri[q / 26]);
    model.fourth[q] = static_cast<float>(log_p);
    // Weighted by how often the quadgram occurs, whereas the uniform sum counts each quadgram
    // once.
    mean += quad[q] * log_p;
    uniform += log_p;
  }
  model.mean_log = mean;
  model.random_log = uniform / kQuadgramCount;
  return model;
}

}  // namespace

const LetterModel& LetterModelFor(Language language) {
  // The first call builds both models, whichever language it asks for; the references stay valid
  // until program exit.
  static const LetterModel german = Build(Language::kGerman);
  static const LetterModel english = Build(Language::kEnglish);
  return language == Language::kEnglish ? english : german;
}

}  // namespace core::analysis
