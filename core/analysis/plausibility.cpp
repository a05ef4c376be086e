#include "core/analysis/plausibility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace core::analysis {
namespace {

// Calibrated on random letters and held-out prose (bench/mode_eval).
constexpr double kNoiseBase = 0.07;
constexpr double kMargin = 0.13;
constexpr double kMostCoincidence = 0.14;

}  // namespace

double MeanQuadgramLog(std::string_view text, Language language) {
  std::vector<int> codes;
  codes.reserve(text.size());
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') codes.push_back(c - 'A');
  }
  if (codes.size() < 4) return 0;
  const int16_t* quadgrams = StatsFor(language).quadgram_log_centi;
  int64_t sum = 0;
  for (size_t i = 0; i + 3 < codes.size(); ++i) {
    sum += quadgrams[((codes[i] * 26 + codes[i + 1]) * 26 + codes[i + 2]) * 26 +
                     codes[i + 3]];
  }
  return static_cast<double>(sum) / 100.0 /
         static_cast<double>(codes.size() - 3);
}

double LanguageFit(double score, Language language) {
  const LanguageStats& stats = StatsFor(language);
  return (score - stats.quadgram_random_log) /
         (stats.quadgram_mean_log - stats.quadgram_random_log);
}

double PlausibleFit(int64_t letters, int free_letters) {
  // On random letters the best of a search with r free key letters per
  // letter reaches about 0.07 + 3.2 r - 2 r^2 (r up to 1/3, with 1 to 20
  // free letters and 24 to 400 letters); a plain text has to beat that by
  // a margin.
  const double r = std::min(
      1.0 / 3.0, static_cast<double>(std::max(free_letters, 1)) /
                     static_cast<double>(std::max<int64_t>(letters, 1)));
  return kNoiseBase + kMargin + (3.2 - 2.0 * r) * r;
}

bool IsPlausible(double score, int64_t letters, int free_letters,
                 Language language) {
  if (letters < 12) return false;
  return LanguageFit(score, language) >= PlausibleFit(letters, free_letters);
}

bool LooksRepetitive(std::string_view text) {
  std::array<int64_t, 26> counts{};
  int64_t n = 0;
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') {
      ++counts[c - 'A'];
      ++n;
    }
  }
  if (n < 2) return false;
  double coincidences = 0;
  for (const int64_t k : counts) {
    coincidences += static_cast<double>(k) * static_cast<double>(k - 1);
  }
  return coincidences / (static_cast<double>(n) * static_cast<double>(n - 1)) >
         kMostCoincidence;
}

bool IsPlausibleText(std::string_view plain, double score, int free_letters,
                     Language language) {
  int64_t n = 0;
  for (const char c : plain) n += c >= 'A' && c <= 'Z';
  return IsPlausible(score, n, free_letters, language) &&
         !LooksRepetitive(plain);
}

double KeyLetterPenaltyCenti() { return 3.0 * std::log(26.0) * 100.0; }

}  // namespace core::analysis
