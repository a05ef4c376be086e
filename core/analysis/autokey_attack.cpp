#include "core/analysis/autokey_attack.h"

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
#include "core/analysis/plausibility.h"
#include "core/analysis/quadgram_climb.h"

namespace core::analysis {
namespace {

// Every variant decrypts as p = y + sign * k with y = c (both Vigenère
// rules) or y = -c (Beaufort), and sign = -1 for the adding Vigenère only:
//   c = p + k:  p = c - k;   c = p - k:  p = c + k;   c = k - p:  p = -c + k.
// Along a chain the key is the plain letter L places earlier, so a chain is
// fixed by its first plain letter (its start); the primer letter follows
// from it.
struct Form {
  bool negate;  // y = -c
  int sign;     // of the key
};

Form FormOf(Variant variant) {
  switch (variant) {
    case Variant::kVigenere:
      return {false, -1};
    case Variant::kVigenereReversed:
      return {false, 1};
    case Variant::kBeaufort:
      break;
  }
  return {true, 1};
}

int PrimerFromStart(const Form& form, int y, int start) {
  // start = y + sign * k  =>  k = sign * (start - y)
  return Mod26(form.sign * (start - y));
}

// The plain letters of chain r from its start.
struct ChainFill {
  const std::vector<uint8_t>* y;
  int length;
  int sign;
  void operator()(int r, int start, std::vector<uint8_t>& plain) const {
    const size_t n = y->size();
    size_t i = static_cast<size_t>(r);
    if (i >= n) return;
    int p = start;
    plain[i] = static_cast<uint8_t>(p);
    for (i += length; i < n; i += length) {
      p = Mod26((*y)[i] + sign * p);
      plain[i] = static_cast<uint8_t>(p);
    }
  }
};

// Per chain the starts ranked by the log-likelihood of the chain's plain
// letters under the language's letter frequencies: each chain alone.
std::vector<std::array<int, 26>> RankStarts(const std::vector<uint8_t>& y,
                                            int length, int sign,
                                            const LanguageStats& stats) {
  const size_t n = y.size();
  std::vector<std::array<int, 26>> ranked(length);
  for (int r = 0; r < length; ++r) {
    std::array<double, 26> fit{};
    for (int s = 0; s < 26; ++s) {
      int p = s;
      double ll = stats.letter_log[p];
      for (size_t i = r + length; i < n; i += length) {
        p = Mod26(y[i] + sign * p);
        ll += stats.letter_log[p];
      }
      fit[s] = ll;
    }
    for (int s = 0; s < 26; ++s) ranked[r][s] = s;
    std::stable_sort(ranked[r].begin(), ranked[r].end(),
                     [&fit](int a, int b) { return fit[a] > fit[b]; });
  }
  return ranked;
}

struct Candidate {
  Variant variant = Variant::kVigenere;
  int length = 0;
  std::vector<int> starts;
  int64_t score = std::numeric_limits<int64_t>::min();
};

// Short texts are cheap to climb and need many starts; long ones are
// nearly solved by the chain fits.
int RestartsFor(int64_t letters, int factor) {
  const int64_t restarts = factor * 3000 / std::max<int64_t>(letters, 1);
  return static_cast<int>(std::clamp<int64_t>(restarts, 2 * factor, 60));
}

// The best starts of one primer length for one variant, by hill climbing
// from the chain fits (or from `from`) and from perturbations of the best
// so far (fresh starts take runners-up among a chain's first five).
Candidate SearchLength(const std::vector<uint8_t>& y, Variant variant,
                       int length, const LanguageStats& stats,
                       const ClimbPlan& plan, const std::vector<int>* from,
                       std::mt19937_64& random) {
  const Form form = FormOf(variant);
  QuadgramClimber climber(y.size(), length, stats.quadgram_log_centi,
                          ChainFill{&y, length, form.sign});
  ClimbedKey key = ClimbFromFits(
      climber, RankStarts(y, length, form.sign, stats), 5, plan, from, random);
  return {variant, length, std::move(key.values), key.score};
}

// The quick climbs per length and variant, the number of candidates that
// get a wider search after them, and the finalists of a thorough one.
constexpr int kQuickRestarts = 4;

// The letters the search looks at; the rest is only decrypted.
constexpr size_t kSearchedLetters = 400;
constexpr size_t kMiddle = 10;
constexpr int64_t kShortText = 100;
constexpr int64_t kLongText = 300;
constexpr int64_t kDeepForAll = 120;
constexpr size_t kFinalists = 4;

std::string Letters(const std::vector<uint8_t>& codes) {
  std::string text(codes.size(), 'A');
  for (size_t i = 0; i < codes.size(); ++i) {
    text[i] = static_cast<char>('A' + codes[i]);
  }
  return text;
}

}  // namespace

std::string DecryptAutoKey(std::string_view letters, std::string_view primer,
                           Variant variant) {
  const std::vector<uint8_t> cipher = LetterCodes(letters);
  const std::vector<uint8_t> key = LetterCodes(primer);
  if (key.empty()) return Letters(cipher);
  const Form form = FormOf(variant);
  std::vector<uint8_t> plain(cipher.size());
  const size_t l = key.size();
  for (size_t i = 0; i < cipher.size(); ++i) {
    const int y = form.negate ? Mod26(-cipher[i]) : cipher[i];
    const int k = i < l ? key[i] : plain[i - l];
    plain[i] = static_cast<uint8_t>(Mod26(y + form.sign * k));
  }
  return Letters(plain);
}

std::string EncryptAutoKey(std::string_view plain, std::string_view primer,
                           Variant variant) {
  const std::vector<uint8_t> p = LetterCodes(plain);
  std::vector<uint8_t> key = LetterCodes(primer);
  key.insert(key.end(), p.begin(), p.end());
  std::vector<uint8_t> c(p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    switch (variant) {
      case Variant::kVigenere:
        c[i] = static_cast<uint8_t>(Mod26(p[i] + key[i]));
        break;
      case Variant::kVigenereReversed:
        c[i] = static_cast<uint8_t>(Mod26(p[i] - key[i]));
        break;
      case Variant::kBeaufort:
        c[i] = static_cast<uint8_t>(Mod26(key[i] - p[i]));
        break;
    }
  }
  return Letters(c);
}

AutoKeyResult BreakAutoKey(std::string_view text,
                           const AutoKeyOptions& options) {
  AutoKeyResult result;
  const std::vector<uint8_t> all = LetterCodes(text);
  const LanguageStats& stats = StatsFor(options.language);
  if (all.size() < 8 || options.primer_length < 0) return result;
  // The primer fixes the whole text; its first letters are enough to find
  // it, and the search stays fast however long the text is.
  const std::vector<uint8_t> cipher(
      all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(
                                     all.size(), kSearchedLetters)));
  const int64_t n = static_cast<int64_t>(cipher.size());

  std::vector<int> lengths;
  if (options.primer_length > 0) {
    if (options.primer_length > kMaxPrimerLength ||
        options.primer_length > n / 2) {
      return result;
    }
    lengths.push_back(options.primer_length);
  } else {
    // A chain needs a few letters to say anything about its start.
    const int longest =
        static_cast<int>(std::min<int64_t>(kMaxPrimerLength, n / 3));
    for (int length = 1; length <= longest; ++length) lengths.push_back(length);
  }
  std::vector<Variant> variants;
  if (options.variant.has_value()) {
    variants.push_back(*options.variant);
  } else {
    variants = {Variant::kVigenere, Variant::kVigenereReversed,
                Variant::kBeaufort};
  }
  std::array<std::vector<uint8_t>, 2> transformed;
  transformed[0] = cipher;
  transformed[1] = cipher;
  for (uint8_t& v : transformed[1]) v = static_cast<uint8_t>(Mod26(-v));
  auto y_of = [&transformed](Variant variant) -> const std::vector<uint8_t>& {
    return transformed[FormOf(variant).negate ? 1 : 0];
  };

  // Longer primers fit any text better: each primer letter must buy more
  // than its share of log 26 (in hundredths; the quadgram sum counts every
  // letter four times).
  const double penalty_per_letter = KeyLetterPenaltyCenti();
  auto value_of = [penalty_per_letter](const Candidate& c) {
    return static_cast<double>(c.score) - penalty_per_letter * c.length;
  };
  auto better = [&value_of](const Candidate& a, const Candidate& b) {
    return value_of(a) > value_of(b);
  };

  // Every length and variant gets a few quick climbs; the best of them a
  // wider search, and the finalists a thorough one with pair sweeps.
  const size_t quick = lengths.size() * variants.size();
  // Short texts are cheap to search and their chain fits say little.
  const bool short_text = n < kShortText;
  // Long ones are nearly solved by the chain fits: one climb from them
  // tells the lengths and rules apart.
  const int quick_restarts = short_text       ? 3 * kQuickRestarts
                             : n >= kLongText ? 1
                                              : kQuickRestarts;
  const size_t middle = std::min(short_text ? 2 * kMiddle : kMiddle, quick);
  const size_t finalists = std::min(kFinalists, quick);
  const size_t steps = quick + middle + finalists;
  size_t step = 0;
  auto go_on = [&options, &step, steps]() {
    const bool more = !options.progress ||
                      options.progress(static_cast<double>(step) / steps);
    ++step;
    return more;
  };
  auto cancelled = []() {
    AutoKeyResult r;
    r.cancelled = true;
    return r;
  };

  std::mt19937_64 random(options.seed);
  std::vector<Candidate> found;
  for (const Variant variant : variants) {
    for (const int length : lengths) {
      if (!go_on()) return cancelled();
      found.push_back(SearchLength(y_of(variant), variant, length, stats,
                                   {quick_restarts, 0}, nullptr, random));
    }
  }
  std::partial_sort(found.begin(), found.begin() + middle, found.end(), better);
  found.resize(middle);
  for (Candidate& c : found) {
    if (!go_on()) return cancelled();
    Candidate wider = SearchLength(y_of(c.variant), c.variant, c.length, stats,
                                   {RestartsFor(n, 1), 0}, &c.starts, random);
    if (wider.score > c.score) c = std::move(wider);
  }
  std::partial_sort(found.begin(), found.begin() + finalists, found.end(),
                    better);
  // Pair sweeps (climbing two neighbouring chains at once) cost dozens of
  // plain climbs; they are for short chains. Below kDeepForAll letters every
  // finalist gets them, above only the one that leads after its climbs.
  auto deep_restarts = [n](const Candidate& c) {
    return n / c.length >= 20 ? 0 : 6;
  };
  const bool deep_for_all = n < kDeepForAll;
  Candidate best = found[0];
  for (size_t f = 0; f < finalists; ++f) {
    if (!go_on()) return cancelled();
    const Candidate& c = found[f];
    Candidate deeper =
        SearchLength(y_of(c.variant), c.variant, c.length, stats,
                     {RestartsFor(n, 3), deep_for_all ? deep_restarts(c) : 0},
                     &c.starts, random);
    if (better(deeper, best)) best = std::move(deeper);
  }
  if (!deep_for_all && deep_restarts(best) > 0) {
    Candidate deeper =
        SearchLength(y_of(best.variant), best.variant, best.length, stats,
                     {0, deep_restarts(best)}, &best.starts, random);
    if (better(deeper, best)) best = std::move(deeper);
  }
  if (options.progress && !options.progress(1.0)) return cancelled();

  const Form form = FormOf(best.variant);
  std::string primer;
  for (int r = 0; r < best.length; ++r) {
    primer.push_back(static_cast<char>(
        'A' + PrimerFromStart(form, y_of(best.variant)[r], best.starts[r])));
  }
  const int64_t quads = n - 3;
  result.variant = best.variant;
  result.primer_length = best.length;
  result.score = static_cast<double>(best.score) / 100.0 / quads;
  result.fit = LanguageFit(result.score, options.language);
  std::string plain = DecryptAutoKey(Letters(all), primer, best.variant);
  if (all.size() > cipher.size()) {
    result.score = MeanQuadgramLog(plain, options.language);
    result.fit = LanguageFit(result.score, options.language);
  }
  if (!IsPlausibleText(plain, result.score, best.length, options.language,
                       KeySearch::kClassicAutoKey)) {
    return result;
  }
  result.ok = true;
  result.primer = std::move(primer);
  result.plaintext = std::move(plain);
  const double evidence =
      1.0 - std::exp(-static_cast<double>(n) / best.length / 4.0);
  result.confidence = std::clamp(result.fit, 0.0, 1.0) * evidence;
  return result;
}

}  // namespace core::analysis
