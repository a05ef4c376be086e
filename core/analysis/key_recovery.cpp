#include "core/analysis/key_recovery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/analysis/letter_codes.h"
#include "core/analysis/periodicity.h"
#include "core/analysis/plausibility.h"
#include "core/analysis/quadgram_climb.h"

namespace core::analysis {
namespace {

// Every variant decrypts as p = y + s (mod 26) with a shift s per key
// position, where y is the cipher letter c (Vigenère, both directions) or
// its negation -c (Beaufort). The search works on (y, s); the key letters
// are derived from the shifts at the end.
bool Negates(Variant variant) { return variant == Variant::kBeaufort; }

int KeyFromShift(Variant variant, int shift) {
  // Vigenère p = c - k: s = -k. Reversed p = c + k: s = k.
  // Beaufort p = k - c = -c + k: s = k.
  return variant == Variant::kVigenere ? Mod26(-shift) : shift;
}

int ShiftFromKey(Variant variant, int key) {
  return variant == Variant::kVigenere ? Mod26(-key) : key;
}

std::vector<uint8_t> Transformed(const std::vector<uint8_t>& cipher,
                                 bool negate) {
  std::vector<uint8_t> y(cipher);
  if (negate) {
    for (uint8_t& v : y) v = static_cast<uint8_t>(Mod26(-v));
  }
  return y;
}

// A key position's shift decrypts its column: p = y + s.
struct ColumnFill {
  const std::vector<uint8_t>* y;
  int length;
  void operator()(int j, int shift, std::vector<uint8_t>& plain) const {
    for (size_t i = static_cast<size_t>(j); i < y->size(); i += length) {
      plain[i] = static_cast<uint8_t>(((*y)[i] + shift) % 26);
    }
  }
};

QuadgramClimber<ColumnFill> ColumnClimber(const std::vector<uint8_t>& y,
                                          int length,
                                          const int16_t* quadgrams) {
  return {y.size(), length, quadgrams, ColumnFill{&y, length}};
}

// Per column the shifts ranked by the log-likelihood of the decrypted
// letters under the language's letter frequencies.
std::vector<std::array<int, 26>> RankShifts(const std::vector<uint8_t>& y,
                                            int length,
                                            const LanguageStats& stats) {
  std::vector<std::array<int64_t, 26>> counts(length);
  for (auto& c : counts) c.fill(0);
  for (size_t i = 0; i < y.size(); ++i) ++counts[i % length][y[i]];
  std::vector<std::array<int, 26>> ranked(length);
  for (int j = 0; j < length; ++j) {
    std::array<double, 26> fit{};
    for (int s = 0; s < 26; ++s) {
      double ll = 0;
      for (int v = 0; v < 26; ++v) {
        ll += counts[j][v] * stats.letter_log[(v + s) % 26];
      }
      fit[s] = ll;
    }
    for (int s = 0; s < 26; ++s) ranked[j][s] = s;
    std::stable_sort(ranked[j].begin(), ranked[j].end(),
                     [&fit](int a, int b) { return fit[a] > fit[b]; });
  }
  return ranked;
}

struct Candidate {
  int length = 0;
  bool negate = false;
  std::vector<int> shifts;
  int64_t score = std::numeric_limits<int64_t>::min();
};

// Columns of at least this many letters are fitted first, and only the
// best kFittedToClimb lengths and families of those are climbed.
constexpr int64_t kLettersForFitting = 10;
constexpr size_t kFittedToClimb = 6;

// The finalists of the quick climbs that get a thorough search.
constexpr size_t kFinalists = 4;

// Short texts are cheap to climb and need many starts to find the key;
// long ones are nearly solved by the column fits.
int RestartsFor(int64_t letters, int factor) {
  const int64_t restarts = factor * 4000 / std::max<int64_t>(letters, 1);
  return static_cast<int>(std::clamp<int64_t>(restarts, 2 * factor, 100));
}

// The best key of one length for one family, by hill climbing from the
// column fits (or from `from`, when given) and from perturbations of the
// best key so far (fresh starts take runners-up among a column's first
// six shifts).
Candidate SearchLength(const std::vector<uint8_t>& y, int length, bool negate,
                       const LanguageStats& stats, const int16_t* quadgrams,
                       const ClimbPlan& plan, const std::vector<int>* from,
                       std::mt19937_64& random) {
  auto climber = ColumnClimber(y, length, quadgrams);
  ClimbedKey key = ClimbFromFits(climber, RankShifts(y, length, stats), 6, plan,
                                 from, random);
  return {length, negate, std::move(key.values), key.score};
}

// The key of the column fits alone, scored without climbing.
Candidate ColumnFitKey(const std::vector<uint8_t>& y, int length, bool negate,
                       const LanguageStats& stats, const int16_t* quadgrams) {
  const std::vector<std::array<int, 26>> ranked = RankShifts(y, length, stats);
  Candidate c{length, negate, std::vector<int>(length), 0};
  for (int j = 0; j < length; ++j) c.shifts[j] = ranked[j][0];
  c.score = ColumnClimber(y, length, quadgrams).Set(c.shifts);
  return c;
}

double ChiSquared(const std::array<int64_t, 26>& counts, int64_t size,
                  const LanguageStats& stats, Variant variant, int key) {
  // Counts of the decrypted letters: p = y + s with y = c or -c.
  const int shift = ShiftFromKey(variant, key);
  double chi = 0;
  std::array<int64_t, 26> plain{};
  for (int c = 0; c < 26; ++c) {
    const int y = Negates(variant) ? Mod26(-c) : c;
    plain[(y + shift) % 26] += counts[c];
  }
  for (int p = 0; p < 26; ++p) {
    const double expected = size * stats.letter_frequency[p];
    if (expected <= 0) continue;
    const double d = plain[p] - expected;
    chi += d * d / expected;
  }
  return chi;
}

std::vector<ColumnFit> FitColumns(const std::vector<uint8_t>& cipher,
                                  int length, Variant variant,
                                  const LanguageStats& stats) {
  std::vector<ColumnFit> columns(length);
  for (size_t i = 0; i < cipher.size(); ++i) {
    ++columns[i % length].counts[cipher[i]];
  }
  for (ColumnFit& column : columns) {
    int64_t size = 0;
    for (const int64_t c : column.counts) size += c;
    std::array<double, 26> chi{};
    for (int k = 0; k < 26; ++k) {
      chi[k] = ChiSquared(column.counts, size, stats, variant, k);
    }
    std::array<int, 26> order{};
    for (int k = 0; k < 26; ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&chi](int a, int b) { return chi[a] < chi[b]; });
    column.best = {static_cast<char>('A' + order[0]), chi[order[0]]};
    column.second = {static_cast<char>('A' + order[1]), chi[order[1]]};
  }
  return columns;
}

// A key repeated within itself is the shorter key.
int ShortestPeriod(const std::vector<int>& shifts) {
  const int n = static_cast<int>(shifts.size());
  for (int p = 1; p < n; ++p) {
    if (n % p != 0) continue;
    bool periodic = true;
    for (int i = p; i < n && periodic; ++i)
      periodic = shifts[i] == shifts[i - p];
    if (periodic) return p;
  }
  return n;
}

}  // namespace

const char* VariantName(Variant variant) {
  switch (variant) {
    case Variant::kVigenere:
      return "Vigenère";
    case Variant::kVigenereReversed:
      return "Vigenère revers";
    case Variant::kBeaufort:
      return "Beaufort";
  }
  return "Vigenère";
}

std::string Decrypt(std::string_view letters, std::string_view key,
                    Variant variant) {
  const std::vector<uint8_t> cipher = LetterCodes(letters);
  const std::vector<uint8_t> key_codes = LetterCodes(key);
  std::string plain(cipher.size(), 'A');
  for (size_t i = 0; i < cipher.size(); ++i) {
    if (key_codes.empty()) {
      plain[i] = static_cast<char>('A' + cipher[i]);
      continue;
    }
    const int c = cipher[i];
    const int k = key_codes[i % key_codes.size()];
    int p = 0;
    switch (variant) {
      case Variant::kVigenere:
        p = c - k;
        break;
      case Variant::kVigenereReversed:
        p = c + k;
        break;
      case Variant::kBeaufort:
        p = k - c;
        break;
    }
    plain[i] = static_cast<char>('A' + Mod26(p));
  }
  return plain;
}

std::string DecryptFromPosition(std::string_view letters, std::string_view key,
                                Variant variant, int insert_position) {
  const std::string own = ExtractLetters(letters);
  const size_t n = own.size();
  const std::string key_letters = ExtractLetters(key);
  if (insert_position <= 1 || static_cast<size_t>(insert_position) > n ||
      key_letters.empty()) {
    return Decrypt(own, key_letters, variant);
  }
  // Read round from the insert position the key is the keyword repeated:
  // turn the letters round, decrypt, turn the plain text back.
  const size_t split = static_cast<size_t>(insert_position) - 1;
  const std::string round = own.substr(split) + own.substr(0, split);
  const std::string plain = Decrypt(round, key_letters, variant);
  return plain.substr(n - split) + plain.substr(0, n - split);
}

BreakResult ResultOfKey(std::string_view text, std::string_view key,
                        Variant variant, int insert_position,
                        Language language) {
  BreakResult result;
  const std::string letters = ExtractLetters(text);
  const std::string key_letters = ExtractLetters(key);
  if (key_letters.empty()) return result;
  const LanguageStats& stats = StatsFor(language);
  const int64_t n = static_cast<int64_t>(letters.size());
  const int length = static_cast<int>(key_letters.size());
  result.ok = true;
  result.key_length = length;
  result.variant = variant;
  result.key = key_letters;
  result.insert_position =
      insert_position > 1 && insert_position <= n ? insert_position : 1;
  result.plaintext =
      DecryptFromPosition(letters, key_letters, variant, insert_position);
  // The score and the confidence are reported on the joint quadgram table,
  // as the plausibility test of the key-mode recognition expects; the
  // search itself scores with the conditional model.
  int64_t joint = 0;
  for (size_t i = 0; i + 3 < result.plaintext.size(); ++i) {
    int index = 0;
    for (size_t k = 0; k < 4; ++k) {
      index = index * 26 + (result.plaintext[i + k] - 'A');
    }
    joint += stats.quadgram_log_centi[index];
  }
  const int64_t quads = std::max<int64_t>(n - 3, 1);
  result.score = static_cast<double>(joint) / 100.0 / quads;
  const double fit = (result.score - stats.quadgram_random_log) /
                     (stats.quadgram_mean_log - stats.quadgram_random_log);
  const double evidence =
      1.0 - std::exp(-static_cast<double>(n) / length / 4.0);
  result.confidence = std::clamp(fit, 0.0, 1.0) * evidence;
  // The columns as the keyword stands over the letters: from the insert
  // position round the end.
  const size_t split = static_cast<size_t>(result.insert_position - 1);
  result.columns =
      FitColumns(LetterCodes(letters.substr(split) + letters.substr(0, split)),
                 length, variant, stats);
  return result;
}

BreakResult BreakCipher(std::string_view text, const BreakOptions& options) {
  BreakResult result;
  const std::vector<uint8_t> cipher =
      LetterCodes(text, static_cast<size_t>(kPeriodicSearchLetters));
  const int64_t n = static_cast<int64_t>(cipher.size());
  const LanguageStats& stats = StatsFor(options.language);
  const ConditionalModel& model = ConditionalModelFor(options.language);
  if (n < 4) return result;

  std::vector<int> lengths;
  if (options.key_length < 0) return result;
  if (options.key_length > 0) {
    if (options.key_length > kMaxKeyLength || options.key_length > n) {
      return result;
    }
    lengths.push_back(options.key_length);
  } else {
    const int longest =
        static_cast<int>(std::min<int64_t>(kMaxKeyLength, n / 3));
    for (int length = 1; length <= longest; ++length) lengths.push_back(length);
  }

  std::vector<bool> families;
  if (options.variant.has_value()) {
    families.push_back(Negates(*options.variant));
  } else {
    families = {false, true};
  }

  std::mt19937_64 random(options.seed);
  // Longer keys fit any text better: a key of L letters is one of 26^L, so
  // it must gain more than L * log 26 over a shorter one. The score is the
  // log-likelihood of the text under the language's letter model; one and a
  // half times log 26 per key letter (in hundredths) did best on held-out
  // text.
  const double penalty_per_letter = 1.5 * std::log(26.0) * 100.0;
  // First every length and family with a quick climb, then a thorough
  // search on the few that scored best.
  auto value_of = [penalty_per_letter](const Candidate& c) {
    return static_cast<double>(c.score) - penalty_per_letter * c.length;
  };
  auto better = [&value_of](const Candidate& a, const Candidate& b) {
    return value_of(a) > value_of(b);
  };
  std::vector<std::vector<uint8_t>> transformed(2);
  for (const bool negate : families) {
    transformed[negate] = Transformed(cipher, negate);
  }
  // Where the columns hold enough letters, their fits alone tell the
  // promising lengths from the rest; only those are climbed.
  std::vector<Candidate> fitted;
  std::vector<std::pair<int, bool>> to_climb;
  for (const int length : lengths) {
    for (const bool negate : families) {
      if (n / length >= kLettersForFitting) {
        fitted.push_back(ColumnFitKey(transformed[negate], length, negate,
                                      stats, model.log_centi));
      } else {
        to_climb.push_back({length, negate});
      }
    }
  }
  const size_t kept = std::min<size_t>(kFittedToClimb, fitted.size());
  std::partial_sort(fitted.begin(), fitted.begin() + kept, fitted.end(),
                    better);
  for (size_t f = 0; f < kept; ++f) {
    to_climb.push_back({fitted[f].length, fitted[f].negate});
  }

  const size_t finalists = std::min<size_t>(kFinalists, to_climb.size());
  const size_t steps = to_climb.size() + finalists;
  size_t step = 0;
  auto go_on = [&options, &step, steps]() {
    const bool more = !options.progress ||
                      options.progress(static_cast<double>(step) / steps);
    ++step;
    return more;
  };
  std::vector<Candidate> found;
  for (const auto& [length, negate] : to_climb) {
    if (!go_on()) return BreakResult{};
    found.push_back(SearchLength(transformed[negate], length, negate, stats,
                                 model.log_centi, {RestartsFor(n, 1), 0},
                                 nullptr, random));
  }
  std::partial_sort(found.begin(), found.begin() + finalists, found.end(),
                    better);
  Candidate best = found[0];
  for (size_t f = 0; f < finalists; ++f) {
    if (!go_on()) return BreakResult{};
    const Candidate& c = found[f];
    const bool long_columns = n / c.length >= 20;
    Candidate deeper = SearchLength(
        transformed[c.negate], c.length, c.negate, stats, model.log_centi,
        {RestartsFor(n, 3), long_columns ? 0 : 6}, &c.shifts, random);
    if (better(deeper, best)) best = std::move(deeper);
  }
  if (options.progress && !options.progress(1.0)) return BreakResult{};
  if (best.shifts.empty()) return result;

  // A key that repeats itself is reported at its shortest period, unless
  // the caller fixed the length.
  if (options.key_length == 0) {
    best.shifts.resize(ShortestPeriod(best.shifts));
    best.length = static_cast<int>(best.shifts.size());
  }

  Variant variant = Variant::kVigenere;
  if (options.variant.has_value()) {
    variant = *options.variant;
  } else if (best.negate) {
    variant = Variant::kBeaufort;
  }
  std::string key;
  for (const int s : best.shifts) {
    key.push_back(static_cast<char>('A' + KeyFromShift(variant, s)));
  }
  result = ResultOfKey(text, key, variant, 1, options.language);
  return result;
}

int FreeKeyLetters(const BreakResult& result) {
  // The split is one of up to 99 (ln 99 is 1.4 times ln 26), and the best
  // of several phase jumps is taken: two key letters' worth. Counted as
  // one, one random text of 80 letters in 12,000 passed (English).
  return result.key_length + (result.insert_position > 1 ? 2 : 0);
}

bool IsPlausibleBreak(const BreakResult& result, Language language) {
  return result.ok &&
         IsPlausibleText(result.plaintext, result.score, FreeKeyLetters(result),
                         language, KeySearch::kPeriodic);
}

}  // namespace core::analysis
