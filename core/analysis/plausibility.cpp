#include "core/analysis/plausibility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace core::analysis {
namespace {

// What a search fits to random letters, by language and search: with r
// free key letters per letter the mean fit of the best decryption is about
// a + b r + c r^2 (key length given); with the length unknown the best of
// all lengths lies higher, by up to `margin` at 80 letters, shrinking with
// sqrt(80 / N) (the mean and four deviations of that excess, at 80, 200
// and 1,000 letters). Measured by
//   mode_eval --parts=calibration --trials=10 --letters=40,80,200,1000
// which prints these rows (see README). Four deviations of 30 texts do not
// reach the periodic breaker's far tail: of 3,000 random texts of 80, 120
// and 200 letters one still came up to 0.023 above that margin
// (bench/noise_tail); its margins carry 0.05 more.
struct NoiseCurve {
  double a;
  double b;
  double c;
  double margin;
};
constexpr NoiseCurve kNoise[2][2] = {
    // Deutsch: periodic, classic auto-key
    {{0.027, 3.027, -2.438, 0.264}, {0.047, 3.885, -4.372, 0.129}},
    // Englisch
    {{0.042, 3.686, -3.642, 0.251}, {0.059, 4.481, -5.462, 0.115}},
};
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

double PlausibleFit(int64_t letters, int free_letters, Language language,
                    KeySearch search) {
  const NoiseCurve& curve =
      kNoise[language == Language::kEnglish ? 1 : 0][static_cast<int>(search)];
  const double n = static_cast<double>(std::max<int64_t>(letters, 1));
  // The searches keep at least three letters per key letter.
  const double r =
      std::min(1.0 / 3.0, static_cast<double>(std::max(free_letters, 1)) / n);
  const double margin = curve.margin * std::sqrt(80.0 / n);
  return curve.a + (curve.b + curve.c * r) * r + margin;
}

bool IsPlausible(double score, int64_t letters, int free_letters,
                 Language language, KeySearch search) {
  if (letters < 12) return false;
  return LanguageFit(score, language) >=
         PlausibleFit(letters, free_letters, language, search);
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
                     Language language, KeySearch search) {
  int64_t n = 0;
  for (const char c : plain) n += c >= 'A' && c <= 'Z';
  return IsPlausible(score, n, free_letters, language, search) &&
         !LooksRepetitive(plain);
}

double KeyLetterPenaltyCenti() { return 3.0 * std::log(26.0) * 100.0; }

}  // namespace core::analysis
