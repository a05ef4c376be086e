#include "core/analysis/repeater_attack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/analysis/fivegram_model.h"
#include "core/analysis/periodicity.h"
#include "core/analysis/plausibility.h"
#include "core/analysis/variant_settings.h"

namespace core::analysis {
namespace {

constexpr int kLongestPeriod = 20;
// The jumps whose letters are broken again when the breaker found nothing.
constexpr size_t kJumpsTried = 3;
// Columns shorter than this share too few letters for their index of
// coincidence to rank a period; their fit to the language's letters ranks
// it as well, in texts shorter than kFitJumpLetters. From 200 letters on
// the index ranked every right period of the evaluation (bench/mode_eval),
// and the three more breaks would cost about 0.13 s there.
constexpr int64_t kShortColumn = 20;
constexpr int64_t kFitJumpLetters = 160;
// The letters of a long text the split is settled on: every split and the
// letters after it that see it.
constexpr size_t kHeadLetters = 2 * kLastInsertPosition;

int Mod(int64_t v, int64_t m) { return static_cast<int>(((v % m) + m) % m); }

std::vector<int> Codes(std::string_view letters) {
  std::vector<int> codes(letters.size());
  for (size_t i = 0; i < letters.size(); ++i) codes[i] = letters[i] - 'A';
  return codes;
}

int DecryptLetter(int c, int k, Variant variant) {
  switch (variant) {
    case Variant::kVigenere:
      return Mod(c - k, 26);
    case Variant::kVigenereReversed:
      return Mod(c + k, 26);
    case Variant::kBeaufort:
      return Mod(k - c, 26);
  }
  return c;
}

// The letters before the insert position can take: P runs to
// kLastInsertPosition and lies within the text.
int64_t LastSplit(int64_t letters) {
  return std::min<int64_t>(kLastInsertPosition - 1, letters - 1);
}

// The key at its shortest period (a key found with a given length may
// repeat itself).
std::string ShortestKey(const std::string& key) {
  const size_t n = key.size();
  for (size_t p = 1; p < n; ++p) {
    if (n % p != 0) continue;
    bool periodic = true;
    for (size_t i = p; i < n && periodic; ++i) periodic = key[i] == key[i - p];
    if (periodic) return key.substr(0, p);
  }
  return key;
}

std::string Round(const std::string& letters, size_t split) {
  return letters.substr(split) + letters.substr(0, split);
}

struct Split {
  int64_t split = 0;  // 0: no jump
  int64_t start = 0;  // the letter where keyword letter 0 stands after it
  double gain = 0;    // log-likelihood (nats) over reading no jump
};

// The log-likelihood of letter i of p on the five-letter model, given the
// letters before it (the first four letters together at letter 3; nothing
// before that).
double LetterLog(const FivegramModel& model, const std::vector<int>& p,
                 int64_t i) {
  if (i < 3) return 0;
  int32_t context = 0;
  for (int64_t j = std::max<int64_t>(0, i - 4); j < i; ++j) {
    context = context * 26 + p[j];
  }
  if (i == 3) return std::log(model.Start(context * 26 + p[3]));
  return std::log(model.Row(context)[p[i]]);
}

// The split where a key jumps in phase. `key` stands over the letters from
// `start` on as key[(i - start) mod L]; that is the keyword either after
// the jump (letters before it then take key[(i + n - start) mod L]) or
// before it (letters after it take key[(i - n - start) mod L]). Every split
// 1..LastSplit is scored on the five-letter model over its decryption, from
// sums of both readings and the four letters after the split, which see
// both; the gain is against reading the key without a jump.
//
// `c` may be the first letters of a longer text of `total` letters whose
// key was found on them as it stands after the jump: then the letters
// beyond `c` read the same under every split, and only the keyword found
// read as the one after the jump is weighed.
Split SettleSplit(const std::vector<int>& c, int64_t total,
                  const std::string& key, int64_t start, Variant variant,
                  const FivegramModel& model) {
  const int64_t n = static_cast<int64_t>(c.size());
  const int64_t length = static_cast<int64_t>(key.size());
  Split best;
  if (total < 8 || length == 0 || total % length == 0) return best;
  const int64_t last = std::min(LastSplit(total), n - 1);
  constexpr int64_t kSeen = 4;  // letters a letter's log looks back
  auto plain = [&](int64_t from) {
    std::vector<int> p(c.size());
    for (int64_t i = 0; i < n; ++i) {
      p[i] = DecryptLetter(c[i], key[Mod(i - from, length)] - 'A', variant);
    }
    return p;
  };
  auto sums = [&](const std::vector<int>& p) {
    std::vector<double> s(n + 1, 0);  // s[j]: letters 0..j-1
    for (int64_t i = 0; i < n; ++i) s[i + 1] = s[i] + LetterLog(model, p, i);
    return s;
  };
  const std::vector<int> as_found = plain(start);
  const double unsplit = sums(as_found)[n];
  bool have = false;
  std::vector<int> mixed(c.size());
  for (const int64_t after_start : {start, start + total}) {
    if (after_start != start && n < total) break;
    const std::vector<int> after =
        after_start == start ? as_found : plain(after_start);
    const std::vector<int> before = plain(after_start - total);
    const std::vector<double> sa = sums(after);
    const std::vector<double> sb = sums(before);
    for (int64_t s = 1; s <= last; ++s) {
      // Letters wholly before the split, just after it, and beyond.
      const int64_t end_across = std::min<int64_t>(s + kSeen, n);
      double total = sb[s] + (sa[n] - sa[end_across]);
      for (int64_t i = std::max<int64_t>(0, s - kSeen); i < end_across; ++i) {
        mixed[i] = i < s ? before[i] : after[i];
      }
      for (int64_t i = s; i < end_across; ++i) {
        total += LetterLog(model, mixed, i);
      }
      if (!have || total - unsplit > best.gain) {
        have = true;
        best.split = s;
        best.start = after_start;
        best.gain = total - unsplit;
      }
    }
  }
  return best;
}

// The keyword from its first letter, set in after `split` letters.
BreakResult FromSplit(const std::string& letters, const std::string& key,
                      const Split& split, Variant variant, Language language) {
  const int64_t length = static_cast<int64_t>(key.size());
  std::string keyword(key.size(), 'A');
  for (int64_t j = 0; j < length; ++j) {
    keyword[j] = key[Mod(split.split + j - split.start, length)];
  }
  return ResultOfKey(letters, keyword, variant,
                     static_cast<int>(split.split + 1), language);
}

// Maps the progress of one step onto its share [from, to] of the whole.
std::function<bool(double)> Share(const std::function<bool(double)>& progress,
                                  double from, double to) {
  if (!progress) return {};
  return [progress, from, to](double fraction) {
    return progress(from + (to - from) * fraction);
  };
}

// The `count` jumps of most evidence, best first.
std::vector<PhaseJump> Best(std::vector<PhaseJump> jumps, size_t count) {
  std::stable_sort(jumps.begin(), jumps.end(),
                   [](const PhaseJump& a, const PhaseJump& b) {
                     return a.evidence > b.evidence;
                   });
  if (jumps.size() > count) jumps.resize(count);
  return jumps;
}

}  // namespace

std::vector<PhaseJump> FindPhaseJumps(std::string_view text, size_t count) {
  const std::string letters = ExtractLetters(text);
  const std::vector<int> c = Codes(letters);
  const int64_t n = static_cast<int64_t>(c.size());
  const int64_t last = LastSplit(n);
  std::vector<PhaseJump> jumps;
  for (int period = 2; period <= kLongestPeriod && 4 * period <= n; ++period) {
    // With n a multiple of the period the key does not jump: the split
    // only turns the keyword round.
    if (n % period == 0) continue;
    // Split 0: letter i in column i mod period. Moving the split past
    // letter i puts it into column (i + n) mod period, where the keyword
    // stands before the insert position.
    std::vector<std::array<int64_t, 26>> counts(period);
    std::vector<int64_t> size(period, 0);
    for (int64_t i = 0; i < n; ++i) {
      ++counts[i % period][c[i]];
      ++size[i % period];
    }
    int64_t pairs = 0;  // equal pairs within the columns, ordered
    int64_t all = 0;    // all pairs within the columns, ordered
    for (int col = 0; col < period; ++col) {
      for (const int64_t k : counts[col]) pairs += k * (k - 1);
      all += size[col] * (size[col] - 1);
    }
    PhaseJump best;
    for (int64_t split = 1; split <= last; ++split) {
      const int64_t i = split - 1;
      const int from = static_cast<int>(i % period);
      const int to = static_cast<int>((i + n) % period);
      int64_t& k_from = counts[from][c[i]];
      pairs -= 2 * (k_from - 1);
      --k_from;
      all -= 2 * (size[from] - 1);
      --size[from];
      int64_t& k_to = counts[to][c[i]];
      pairs += 2 * k_to;
      ++k_to;
      all += 2 * size[to];
      ++size[to];
      if (all <= 0) continue;
      const double index =
          static_cast<double>(pairs) / static_cast<double>(all);
      const double evidence = (index - kRandomIndexOfCoincidence) *
                              std::sqrt(static_cast<double>(all));
      if (best.period == 0 || evidence > best.evidence) {
        best = {period, split, index, evidence};
      }
    }
    if (best.period != 0) jumps.push_back(best);
  }
  return Best(std::move(jumps), count);
}

std::vector<PhaseJump> FitPhaseJumps(std::string_view text, Language language,
                                     size_t count) {
  const std::string letters = ExtractLetters(text);
  const std::vector<int> c = Codes(letters);
  const int64_t n = static_cast<int64_t>(c.size());
  const int64_t last = LastSplit(n);
  const std::array<double, 26>& log_p = StatsFor(language).letter_log;
  // Each key letter (and the split) is a choice of one in 26 that the fit
  // has to pay for, so that a longer period does not win only by its
  // freedom.
  const double random_log = -std::log(26.0);
  const double penalty = std::log(26.0);
  // The best fit of one column to the language's letters over its 26
  // shifts, read as Vigenere (p = c - k; the reversed Vigenere has the same
  // shifts) or as Beaufort (p = k - c).
  auto column_fit = [&log_p](const std::array<int64_t, 26>& counts,
                             bool reflected) {
    double best = -1e300;
    for (int k = 0; k < 26; ++k) {
      double sum = 0;
      for (int x = 0; x < 26; ++x) {
        if (counts[x] == 0) continue;
        sum += static_cast<double>(counts[x]) *
               log_p[reflected ? Mod(k - x, 26) : Mod(x - k, 26)];
      }
      best = std::max(best, sum);
    }
    return best;
  };
  std::vector<PhaseJump> jumps;
  for (int period = 2; period <= kLongestPeriod && 4 * period <= n; ++period) {
    // With n a multiple of the period the key does not jump: the split
    // only turns the keyword round.
    if (n % period == 0) continue;
    // Split 0: letter i in column i mod period. Moving the split past
    // letter i puts it into column (i + n) mod period, where the keyword
    // stands before the insert position.
    std::vector<std::array<int64_t, 26>> counts(period);
    for (int64_t i = 0; i < n; ++i) ++counts[i % period][c[i]];
    for (const bool reflected : {false, true}) {
      std::vector<std::array<int64_t, 26>> columns = counts;
      std::vector<double> fit(period);
      double total = 0;
      for (int col = 0; col < period; ++col) {
        fit[col] = column_fit(columns[col], reflected);
        total += fit[col];
      }
      PhaseJump best;
      for (int64_t split = 1; split <= last; ++split) {
        const int64_t i = split - 1;
        const int from = static_cast<int>(i % period);
        const int to = static_cast<int>((i + n) % period);
        --columns[from][c[i]];
        ++columns[to][c[i]];
        for (const int col : {from, to}) {
          total -= fit[col];
          fit[col] = column_fit(columns[col], reflected);
          total += fit[col];
        }
        // Over random letters, less the key letters and the split.
        const double evidence = total - static_cast<double>(n) * random_log -
                                penalty * (period + 1);
        if (best.period == 0 || evidence > best.evidence) {
          best = {period, split, 0, evidence};
        }
      }
      if (best.period != 0) jumps.push_back(best);
    }
  }
  return Best(std::move(jumps), count);
}

BreakResult BreakRepeater(std::string_view text, const BreakOptions& options) {
  const std::string letters = ExtractLetters(text);
  const int64_t n =
      std::max(static_cast<int64_t>(letters.size()), options.total_letters);
  // A text longer than the breaker searches has its key found on its first
  // letters, as it stands after the jump (the letters before the insert
  // position are at most 99 of them), and only its head decides the split.
  const bool long_text = n > kPeriodicSearchLetters;
  const std::vector<int> c =
      Codes(long_text ? std::string_view(letters).substr(0, kHeadLetters)
                      : std::string_view(letters));
  const LanguageStats& stats = StatsFor(options.language);
  // Splits are weighed on the five-letter model rather than on the
  // quadgrams the breaker searches with, where the letters at the jump
  // more often read better a few places off (1,000 held-out texts of 80
  // and of 200 letters a language, keys of 3-12 letters from positions
  // 2..100: the whole plain text right in 91 -> 94 % and 95 -> 96 %; from
  // position 1 a jump read into 0-2 texts of 1,000 either way).
  const FivegramModel& scorer = FivegramModelFor(options.language);
  auto cancelled = [&options](double fraction) {
    return options.progress && !options.progress(fraction);
  };

  BreakOptions first = options;
  first.progress = Share(options.progress, 0.0, 0.7);
  BreakResult result = BreakCipher(letters, first);
  if (cancelled(0.7)) return BreakResult{};
  // A length the breaker refuses is refused here too.
  if (options.key_length < 0) return result;
  // A jump is taken from the breaker's key only when it gains more than a
  // key letter would have to: the insert position is one more free choice,
  // and a few letters at the start (or the end) say little about it. On
  // held-out prose from position 1 about one text in 1,000 still reads a
  // jump into its first letters; jumps at positions 2 to 4 mostly go
  // unseen, the letters before them stay as the breaker read them.
  const double margin = KeyLetterPenaltyCenti() / 100.0;
  if (result.ok) {
    const Split split =
        SettleSplit(c, n, result.key, 0, result.variant, scorer);
    if (split.split > 0 && split.gain > margin) {
      // The position counts as a key letter in the plausibility test too;
      // a plain text that was plausible without it stays.
      BreakResult jumped = FromSplit(letters, result.key, split, result.variant,
                                     options.language);
      if (IsPlausibleBreak(jumped, options.language) ||
          !IsPlausibleBreak(result, options.language)) {
        result = std::move(jumped);
      }
    }
  }
  if (IsPlausibleBreak(result, options.language)) {
    return cancelled(1.0) ? BreakResult{} : result;
  }
  // A jump leaves one of its stretches at most 99 letters long, so a long
  // text that the breaker cannot read is no keyword from a later position.
  if (long_text) return cancelled(1.0) ? BreakResult{} : result;

  // Both stretches too long for one period: the letters read round from
  // the likeliest jumps, by the index of coincidence (whose columns reach
  // half way from random letters to the language) and, where the columns
  // are short, by the fit to the language's letters (only a ranking: at 80
  // letters the right period often fits below what its key letters cost).
  // The breaker's plausibility test decides.
  const double halfway =
      0.5 * (kRandomIndexOfCoincidence + stats.index_of_coincidence);
  auto other_length = [&options](const PhaseJump& jump) {
    return options.key_length > 0 && jump.period % options.key_length != 0;
  };
  std::vector<PhaseJump> jumps = FindPhaseJumps(letters, kJumpsTried);
  std::erase_if(jumps, [&](const PhaseJump& jump) {
    return jump.index < halfway || other_length(jump);
  });
  std::vector<PhaseJump> fitted =
      n < kFitJumpLetters
          ? FitPhaseJumps(letters, options.language, 2 * kLongestPeriod)
          : std::vector<PhaseJump>{};
  std::erase_if(fitted, [&](const PhaseJump& jump) {
    return n >= kShortColumn * jump.period || other_length(jump);
  });
  for (size_t k = 0, taken = 0; k < fitted.size() && taken < kJumpsTried; ++k) {
    const PhaseJump& jump = fitted[k];
    const bool known = std::any_of(
        jumps.begin(), jumps.end(), [&jump](const PhaseJump& other) {
          return other.period == jump.period && other.split == jump.split;
        });
    if (!known) {
      jumps.push_back(jump);
      ++taken;
    }
  }
  BreakResult best;
  for (size_t k = 0; k < jumps.size(); ++k) {
    const PhaseJump& jump = jumps[k];
    // Both ends from k, so that one jump's end is the next one's start to
    // the last digit.
    const double share = 0.3 / static_cast<double>(jumps.size());
    const double from = 0.7 + share * static_cast<double>(k);
    const double to = 0.7 + share * static_cast<double>(k + 1);
    BreakOptions round = options;
    round.key_length =
        options.key_length > 0 ? options.key_length : jump.period;
    round.progress = Share(options.progress, from, to);
    const size_t at = static_cast<size_t>(jump.split);
    const BreakResult broken = BreakCipher(Round(letters, at), round);
    if (cancelled(to)) return BreakResult{};
    if (!broken.ok) continue;
    const std::string key =
        options.key_length > 0 ? broken.key : ShortestKey(broken.key);
    // With n a multiple of the key's length there is no jump, only the
    // keyword turned round.
    const Split split =
        n % static_cast<int64_t>(key.size()) == 0
            ? Split{0, jump.split, 0}
            : SettleSplit(c, n, key, jump.split, broken.variant, scorer);
    BreakResult found =
        FromSplit(letters, key, split, broken.variant, options.language);
    if (IsPlausibleBreak(found, options.language) &&
        (!best.ok || found.score > best.score)) {
      best = std::move(found);
    }
  }
  if (cancelled(1.0)) return BreakResult{};
  return best.ok ? best : result;
}

}  // namespace core::analysis
