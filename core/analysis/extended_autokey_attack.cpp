#include "core/analysis/extended_autokey_attack.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/letter_codes.h"
#include "core/analysis/letter_model.h"
#include "core/analysis/plausibility.h"

namespace core::analysis {
namespace {

// As for the classic auto-key: p = y + sign * k with y = c or -c.
struct Form {
  bool negate;
  int sign;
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

// A letter is shown when the chance that it lies on the side of the block
// it is read from is at least this.
constexpr double kSure = 0.995;

// The plain letters that one value of the first plain letter gives, read
// forward from position 1 (each key the letter before) and backward round
// the end (position 1's key is the last letter). The forward reading is
// right up to the keyword block, the backward one down to the blender.
struct Readings {
  std::vector<uint8_t> forward;
  std::vector<uint8_t> backward;
};

// v mod 26 for v in -26..51, without a division (the readings of a long
// text are passes of millions of letters).
int Wrap26(int v) {
  if (v < 0) return v + 26;
  return v >= 26 ? v - 26 : v;
}

Readings Read(const std::vector<uint8_t>& y, const Form& form, int first) {
  const size_t n = y.size();
  Readings r{std::vector<uint8_t>(n), std::vector<uint8_t>(n)};
  r.forward[0] = static_cast<uint8_t>(first);
  for (size_t i = 1; i < n; ++i) {
    r.forward[i] =
        static_cast<uint8_t>(Wrap26(y[i] + form.sign * r.forward[i - 1]));
  }
  // p_i = y_i + sign * p_(i-1)  =>  p_(i-1) = sign * (p_i - y_i), with
  // position 0 keyed by position n - 1.
  r.backward[0] = static_cast<uint8_t>(first);
  int p = first;
  for (size_t k = 0; k + 1 < n; ++k) {
    const size_t i = k == 0 ? 0 : n - k;  // 0, n-1, n-2, ..., 2
    p = Wrap26(form.sign * (p - y[i]));
    r.backward[n - 1 - k] = static_cast<uint8_t>(p);
  }
  return r;
}

// The scores of the splits of one reading: the text is the forward
// reading on [0, e), the block on [e, s) and the backward reading on
// [s, n), 1 <= e <= s <= n. A block letter costs log 26 (its keyword letter
// is one of 26); a text letter costs its log-probability under the model,
// with its context cut at the block. score(e, s) = a[e] + b[s].
struct Splits {
  std::vector<double> a;             // [e], e = 1..n
  std::vector<double> b;             // [s], s = 1..n
  std::vector<double> forward_log;   // [e]: log-probability of [0, e)
  std::vector<double> backward_log;  // [s]: log-probability of [s, n)
};

Splits Score(const Readings& r, const LetterModel& model) {
  const long n = static_cast<long>(r.forward.size());
  const double block_letter = std::log(26.0);
  Splits s;
  s.a.assign(n + 1, -std::numeric_limits<double>::infinity());
  s.b.assign(n + 1, -std::numeric_limits<double>::infinity());
  s.forward_log.assign(n + 1, 0.0);
  s.backward_log.assign(n + 1, 0.0);
  double sum = 0;
  for (long i = 0; i < n; ++i) {
    sum += model.Conditional(r.forward, i, 0);
    s.forward_log[i + 1] = sum;
    s.a[i + 1] = sum + block_letter * static_cast<double>(i + 1);
  }
  // Backward: the letters from s on with full context, summed from the
  // end, plus the first three of the stretch with their cut context.
  std::vector<double> full(n + 1, 0.0);
  for (long i = n - 1; i >= 0; --i) {
    full[i] = full[i + 1] + (i >= 3 ? model.Conditional(r.backward, i, 0) : 0);
  }
  for (long start = 1; start <= n; ++start) {
    double log_p = start + 3 < n ? full[start + 3] : 0;
    for (long i = start; i < std::min(start + 3, n); ++i) {
      log_p += model.Conditional(r.backward, i, start);
    }
    s.backward_log[start] = log_p;
    s.b[start] = log_p - block_letter * static_cast<double>(start);
  }
  return s;
}

struct Best {
  double score = -std::numeric_limits<double>::infinity();
  long e = 0;
  long s = 0;
};

Best BestSplit(const Splits& splits) {
  Best best;
  const long n = static_cast<long>(splits.a.size()) - 1;
  double best_a = -std::numeric_limits<double>::infinity();
  long best_e = 0;
  for (long s = 1; s <= n; ++s) {
    if (splits.a[s] > best_a) {
      best_a = splits.a[s];
      best_e = s;
    }
    const double score = best_a + splits.b[s];
    if (score > best.score) best = {score, best_e, s};
  }
  return best;
}

double LogAdd(double x, double y) {
  if (x == -std::numeric_limits<double>::infinity()) return y;
  if (y == -std::numeric_limits<double>::infinity()) return x;
  const double m = std::max(x, y);
  return m + std::log(std::exp(x - m) + std::exp(y - m));
}

// The chances, over all splits weighted by exp(score), that letter j is
// read forward (j < e) and backward (j >= s), and that e and s are those of
// the best split.
struct Chances {
  std::vector<double> forward;
  std::vector<double> backward;
  double e_is_best = 0;
  double s_is_best = 0;
};

Chances ChancesOf(const Splits& splits, const Best& best) {
  const long n = static_cast<long>(splits.a.size()) - 1;
  constexpr double kNone = -std::numeric_limits<double>::infinity();
  // prefix_a[s] = log sum_{e <= s} exp a[e]; suffix_b[e] = log sum_{s >= e}.
  std::vector<double> prefix_a(n + 2, kNone);
  std::vector<double> suffix_b(n + 2, kNone);
  for (long s = 1; s <= n; ++s)
    prefix_a[s] = LogAdd(prefix_a[s - 1], splits.a[s]);
  for (long e = n; e >= 1; --e)
    suffix_b[e] = LogAdd(suffix_b[e + 1], splits.b[e]);
  double log_z = kNone;
  for (long s = 1; s <= n; ++s) {
    log_z = LogAdd(log_z, splits.b[s] + prefix_a[s]);
  }
  Chances c;
  c.forward.assign(n, 0.0);
  c.backward.assign(n, 0.0);
  // forward[j] = P(e > j) = sum_{e > j} exp(a[e]) * sum_{s >= e} exp(b[s]).
  double tail = kNone;
  for (long e = n; e >= 1; --e) {
    tail = LogAdd(tail, splits.a[e] + suffix_b[e]);
    c.forward[e - 1] = std::exp(tail - log_z);
  }
  // backward[j] = P(s <= j) = sum_{s <= j} exp(b[s]) * sum_{e <= s} exp(a[e]).
  double head = kNone;
  for (long s = 1; s <= n; ++s) {
    head = LogAdd(head, splits.b[s] + prefix_a[s]);
    if (s < n) c.backward[s] = std::exp(head - log_z);
  }
  c.e_is_best = std::exp(splits.a[best.e] + suffix_b[best.e] - log_z);
  c.s_is_best = std::exp(splits.b[best.s] + prefix_a[best.s] - log_z);
  return c;
}

// Calibrated on random letters and held-out prose (bench/mode_eval).
constexpr double kPlausibleFit = 0.5;

// Fewer letters than this are never broken.
constexpr int64_t kMinLetters = 12;

// The plain text is plausible when most letters are known and they read
// as the language.
bool Plausible(double fit, int64_t known, int64_t n) {
  return known >= kMinLetters && 2 * known >= n && fit >= kPlausibleFit;
}

// Long texts: every reading over the whole text would cost 78 passes of
// the text. The keyword block begins within the first 100 letters (the
// insert position is 1..100), so the backward reading of the text's tail is
// the plain text for the right rule and first letter, and the forward
// reading of the head is too as far as the block. The readings that score
// best on the tail or on the head are split over the whole text; a short
// text has every reading split.
constexpr size_t kScreenFrom = 4096;
constexpr size_t kTail = 2048;
constexpr size_t kHead = 100;
constexpr size_t kKeptByTail = 2;
constexpr size_t kKeptByHead = 2;

// A longer text has its splits looked for among its first letters only:
// the block begins within the first 100 and so ends within these unless
// the keyword has more than 9,900 letters. Beyond them every split reads
// the same letters backward, whose log-probability is one sum a reading
// (TailLog), and the scores, chances and arrays of every letter would cost
// about 80 bytes and 0.3 microseconds a letter (10 MiB: 3.3 s, 800 MB).
constexpr size_t kSplitLetters = 10000;

// The first `count` letters of both readings, the part the splits are
// looked for in.
Readings Head(const Readings& r, size_t count) {
  return {std::vector<uint8_t>(r.forward.begin(), r.forward.begin() + count),
          std::vector<uint8_t>(r.backward.begin(), r.backward.begin() + count)};
}

// The log-probability of the backward reading's letters from `from` on,
// each with its full context.
double TailLog(const Readings& r, size_t from, const LetterModel& model) {
  double sum = 0;
  for (size_t i = from; i < r.backward.size(); ++i) {
    sum += model.Conditional(r.backward, static_cast<long>(i), 0);
  }
  return sum;
}

struct Reading {
  Variant variant = Variant::kVigenere;
  int first = 0;
};

std::vector<Reading> ReadingsToSplit(const std::vector<uint8_t>& cipher,
                                     const std::vector<Variant>& variants,
                                     const LetterModel& model) {
  std::vector<Reading> all;
  for (const Variant variant : variants) {
    for (int first = 0; first < 26; ++first) all.push_back({variant, first});
  }
  const size_t n = cipher.size();
  if (n < kScreenFrom) return all;
  struct Screened {
    Reading reading;
    double tail = 0;
    double head = 0;
  };
  std::vector<Screened> screened;
  std::vector<uint8_t> letters;
  for (const Reading& r : all) {
    const Form form = FormOf(r.variant);
    auto y = [&](size_t i) {
      return form.negate ? Mod26(-cipher[i]) : static_cast<int>(cipher[i]);
    };
    Screened s{r, 0, 0};
    // The tail in text order: the backward reading from position 1 round
    // the end (position 1's key is the last letter).
    letters.assign(kTail, 0);
    int p = r.first;
    for (size_t k = 0; k < kTail; ++k) {
      const size_t i = (n - k) % n;
      p = Mod26(form.sign * (p - y(i)));
      letters[kTail - 1 - k] = static_cast<uint8_t>(p);
    }
    for (size_t i = 0; i < kTail; ++i) {
      s.tail += model.Conditional(letters, static_cast<long>(i), 0);
    }
    letters.assign(kHead, 0);
    letters[0] = static_cast<uint8_t>(r.first);
    for (size_t i = 1; i < kHead; ++i) {
      letters[i] =
          static_cast<uint8_t>(Mod26(y(i) + form.sign * letters[i - 1]));
    }
    for (size_t i = 0; i < kHead; ++i) {
      s.head += model.Conditional(letters, static_cast<long>(i), 0);
    }
    screened.push_back(s);
  }
  std::vector<Reading> kept;
  auto keep_best = [&](size_t count, double Screened::*by) {
    std::partial_sort(
        screened.begin(), screened.begin() + count, screened.end(),
        [by](const Screened& a, const Screened& b) { return a.*by > b.*by; });
    for (size_t k = 0; k < count; ++k) {
      const Reading& r = screened[k].reading;
      const bool twice =
          std::any_of(kept.begin(), kept.end(), [&r](const Reading& q) {
            return q.variant == r.variant && q.first == r.first;
          });
      if (!twice) kept.push_back(r);
    }
  };
  keep_best(std::min(kKeptByTail, screened.size()), &Screened::tail);
  keep_best(std::min(kKeptByHead, screened.size()), &Screened::head);
  return kept;
}

}  // namespace

const char* UnknownReasonText(UnknownReason reason) {
  switch (reason) {
    case UnknownReason::kUnderKeyword:
      return "unter dem Keyword: der Geheimtext kennt nur die Summe aus "
             "Klartext- und Keyword-Buchstabe";
    case UnknownReason::kBlockEdge:
      return "am Rand des Keywords: ob der Buchstabe noch zum Text gehört, "
             "ist nicht sicher";
  }
  return "";
}

std::string EncryptExtendedAutoKey(std::string_view plain,
                                   std::string_view keyword,
                                   int insert_position, char blender,
                                   Variant variant) {
  const std::vector<uint8_t> p = LetterCodes(plain);
  const std::vector<uint8_t> k = LetterCodes(keyword);
  const size_t n = p.size();
  const size_t first = static_cast<size_t>(std::max(insert_position, 1)) - 1;
  const size_t m = first + k.size() + 1;  // 0-based end of the block
  if (n < m || blender < 'A' || blender > 'Z') return {};
  std::vector<int> key(n);
  for (size_t j = 0; j < n; ++j) {
    if (j == 0) {
      key[j] = p[n - 1];
    } else if (j < first || j >= m) {
      key[j] = p[j - 1];
    } else if (j < m - 1) {
      key[j] = k[j - first];
    } else {
      key[j] = blender - 'A';
    }
  }
  std::string cipher(n, 'A');
  for (size_t j = 0; j < n; ++j) {
    int c = 0;
    switch (variant) {
      case Variant::kVigenere:
        c = p[j] + key[j];
        break;
      case Variant::kVigenereReversed:
        c = p[j] - key[j];
        break;
      case Variant::kBeaufort:
        c = key[j] - p[j];
        break;
    }
    cipher[j] = static_cast<char>('A' + Mod26(c));
  }
  return cipher;
}

ExtendedAutoKeyResult BreakExtendedAutoKey(
    std::string_view text, const ExtendedAutoKeyOptions& options) {
  ExtendedAutoKeyResult result;
  const std::vector<uint8_t> cipher = LetterCodes(text);
  const int64_t n = static_cast<int64_t>(cipher.size());
  if (n < kMinLetters) return result;
  const LetterModel& model = LetterModelFor(options.language);

  std::vector<Variant> variants;
  if (options.variant.has_value()) {
    variants.push_back(*options.variant);
  } else {
    variants = {Variant::kVigenere, Variant::kVigenereReversed,
                Variant::kBeaufort};
  }
  struct Found {
    Variant variant = Variant::kVigenere;
    int first = 0;
    Best split;
  };
  Found found;
  const std::vector<Reading> readings_to_split =
      ReadingsToSplit(cipher, variants, model);
  const size_t head = std::min(static_cast<size_t>(n), kSplitLetters);
  const size_t steps = readings_to_split.size();
  size_t step = 0;
  for (const Reading& reading : readings_to_split) {
    if (options.progress &&
        !options.progress(static_cast<double>(step) / steps)) {
      ExtendedAutoKeyResult cancelled;
      cancelled.cancelled = true;
      return cancelled;
    }
    ++step;
    const Form form = FormOf(reading.variant);
    std::vector<uint8_t> y = cipher;
    if (form.negate) {
      for (uint8_t& v : y) v = static_cast<uint8_t>(v == 0 ? 0 : 26 - v);
    }
    const Readings read = Read(y, form, reading.first);
    Best best = BestSplit(
        Score(head < read.forward.size() ? Head(read, head) : read, model));
    if (head < read.forward.size()) best.score += TailLog(read, head, model);
    if (best.score > found.split.score)
      found = {reading.variant, reading.first, best};
  }
  if (options.progress && !options.progress(1.0)) {
    ExtendedAutoKeyResult cancelled;
    cancelled.cancelled = true;
    return cancelled;
  }

  const Form form = FormOf(found.variant);
  std::vector<uint8_t> y = cipher;
  if (form.negate) {
    for (uint8_t& v : y) v = static_cast<uint8_t>(Mod26(-v));
  }
  const Readings readings = Read(y, form, found.first);
  const bool cut = head < readings.forward.size();
  const Splits splits = Score(cut ? Head(readings, head) : readings, model);
  const double tail_log = cut ? TailLog(readings, head, model) : 0;
  const Best& best = found.split;
  const Chances chances = ChancesOf(splits, best);

  // The plain text: known letters, the block, and the unsure edges. Beyond
  // the letters the splits were looked for in every letter is read
  // backward for sure.
  std::string plain(n, kUnknownLetter);
  std::vector<UnknownReason> why(head, UnknownReason::kUnderKeyword);
  int64_t known = 0;
  for (int64_t j = static_cast<int64_t>(head); j < n; ++j) {
    plain[j] = static_cast<char>('A' + readings.backward[j]);
    ++known;
  }
  for (int64_t j = 0; j < static_cast<int64_t>(head); ++j) {
    if (j < best.e || j >= best.s) {
      // Both readings count where they agree.
      const bool read_forward = j < best.e;
      const uint8_t letter =
          read_forward ? readings.forward[j] : readings.backward[j];
      double chance = 0;
      if (readings.forward[j] == letter) chance += chances.forward[j];
      if (readings.backward[j] == letter) chance += chances.backward[j];
      if (chance >= kSure) {
        plain[j] = static_cast<char>('A' + letter);
        ++known;
      } else {
        why[j] = UnknownReason::kBlockEdge;
      }
    }
  }
  const int64_t looked = static_cast<int64_t>(head);
  for (int64_t j = 0; j < looked;) {
    if (plain[j] != kUnknownLetter) {
      ++j;
      continue;
    }
    UnknownStretch stretch{j, 0, why[j]};
    while (j < looked && plain[j] == kUnknownLetter &&
           why[j] == stretch.reason) {
      ++stretch.count;
      ++j;
    }
    result.unknown.push_back(stretch);
  }

  const double log_p = splits.forward_log[best.e] +
                       (best.s < looked ? splits.backward_log[best.s] : 0) +
                       tail_log;
  const int64_t chain = best.e + (n - best.s);
  result.score = chain > 0 ? log_p / static_cast<double>(chain) : 0;
  result.fit =
      (result.score - model.random_log) / (model.mean_log - model.random_log);
  result.variant = found.variant;
  result.known_letters = known;
  if (!Plausible(result.fit, known, n) || LooksRepetitive(plain)) {
    return result;
  }

  result.ok = true;
  result.plaintext = std::move(plain);
  result.insert_position = static_cast<int>(best.e) + 1;
  result.keyword_length = static_cast<int>(best.s - best.e);
  result.insert_position_known = chances.e_is_best >= kSure;
  result.keyword_length_known =
      result.insert_position_known && chances.s_is_best >= kSure;
  result.insert_position_may_be_one = result.insert_position == 2;
  result.keyword.assign(result.keyword_length, kUnknownLetter);
  if (best.s < n) {
    // p_s = y_s + sign * b  =>  b = sign * (p_s - y_s)
    const int b = Mod26(form.sign * (readings.backward[best.s] - y[best.s]));
    result.blender_guess = static_cast<char>('A' + b);
    if (chances.s_is_best >= kSure) result.blender = result.blender_guess;
  }
  result.confidence = std::clamp(result.fit, 0.0, 1.0) *
                      (static_cast<double>(known) / static_cast<double>(n));
  return result;
}

}  // namespace core::analysis
