#include "core/analysis/periodicity.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/analysis/letter_codes.h"

namespace core::analysis {
namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// A repeat found by Kasiski's search: two occurrences of the same letters,
// not extendable to the left, extended to the right as far as they agree.
struct RepeatPair {
  int32_t first;   // 0-based
  int32_t second;  // 0-based, > first
  int32_t length;
};

// Positions are kept in 32 bits; a text beyond two thousand million letters
// is searched in its first part only.
constexpr size_t kMaxSearchedLetters = INT32_MAX - 1;

// Repeats longer than this are cut: nobody reads them, and the cap keeps
// the search linear on texts that repeat themselves over long stretches.
constexpr int32_t kMaxRepeatLength = 64;
constexpr int kTrigramCount = 26 * 26 * 26;

int Trigram(const std::vector<uint8_t>& x, size_t i) {
  return (x[i] * 26 + x[i + 1]) * 26 + x[i + 2];
}

// Pairs of consecutive occurrences of each trigram that start a repeat.
std::vector<RepeatPair> FindRepeatPairs(const std::vector<uint8_t>& x) {
  std::vector<RepeatPair> pairs;
  const int32_t n =
      static_cast<int32_t>(std::min(x.size(), kMaxSearchedLetters));
  if (n < 6) return pairs;
  std::vector<int32_t> last(kTrigramCount, -1);
  for (int32_t i = 0; i + 3 <= n; ++i) {
    const int t = Trigram(x, static_cast<size_t>(i));
    const int32_t prev = last[t];
    // An occurrence that overlaps the previous one is no repeat of it; the
    // previous one stays the partner for the next (as in AAAAAA).
    if (prev >= 0 && i - prev < 3) continue;
    last[t] = i;
    if (prev < 0) continue;
    if (prev > 0 && x[prev - 1] == x[i - 1]) continue;  // inside a longer one
    int32_t length = 3;
    while (length < kMaxRepeatLength && i + length < n && prev + length < i &&
           x[prev + length] == x[i + length]) {
      ++length;
    }
    pairs.push_back({prev, i, length});
  }
  return pairs;
}

// Tells the repeated sequences apart. Those of three and four letters (the
// most, on a long text) are numbered through tables indexed by their
// letters; up to 13 letters fit in 64 bits (26^13 < 2^63) for a hash map,
// longer ones are told apart by their text.
class SequenceIndex {
 public:
  SequenceIndex() : by_trigram_(kTrigramCount, -1) {}

  // The group number of the pair's letters; `next` when they are new.
  int32_t Find(const std::vector<uint8_t>& x, std::string_view letters,
               const RepeatPair& pair, int32_t next) {
    const uint8_t* at = x.data() + pair.first;
    uint64_t packed = 0;
    const int32_t packable = std::min<int32_t>(pair.length, 13);
    for (int32_t k = 0; k < packable; ++k) packed = packed * 26 + at[k];
    if (pair.length == 3) return Slot(by_trigram_[packed], next);
    if (pair.length == 4) {
      if (by_quadgram_.empty()) by_quadgram_.assign(kTrigramCount * 26, -1);
      return Slot(by_quadgram_[packed], next);
    }
    if (pair.length <= 13) {
      return shorter_.try_emplace(packed * 16 + (pair.length - 5), next)
          .first->second;
    }
    return longer_
        .try_emplace(letters.substr(static_cast<size_t>(pair.first),
                                    static_cast<size_t>(pair.length)),
                     next)
        .first->second;
  }

 private:
  static int32_t Slot(int32_t& slot, int32_t next) {
    if (slot < 0) slot = next;
    return slot;
  }

  std::vector<int32_t> by_trigram_;
  std::vector<int32_t> by_quadgram_;
  std::unordered_map<uint64_t, int32_t> shorter_;
  std::unordered_map<std::string_view, int32_t> longer_;
};

struct Group {
  int32_t length = 0;
  int32_t pair_count = 0;
  int32_t first_pair = 0;  // index of its first pair, for a stable order
};

// One pass over the text counts the letters by position modulo M; the
// columns of every length that divides M are sums of those counts. These
// moduli cover 1..40 in eight passes instead of forty.
constexpr std::array<int, 8> kModuli = {2520,  // 1-10, 12, 14, 15, 18, ...
                                        528,   // 11, 16, 22, 33
                                        78,    // 13, 26, 39
                                        646,   // 17, 19, 34, 38
                                        575,   // 23, 25
                                        783,   // 27, 29
                                        992,   // 31, 32
                                        37};

// Average index of coincidence of the columns for each length 1..40 that
// leaves at least two letters in every column.
void ColumnIndices(const std::vector<uint8_t>& x,
                   std::array<double, kMaxKeyLength + 1>& column_index) {
  const int64_t n = static_cast<int64_t>(x.size());
  std::array<bool, kMaxKeyLength + 1> done{};
  std::vector<int64_t> by_residue;
  std::vector<int64_t> column(26);
  for (const int modulus : kModuli) {
    bool needed = false;
    for (int length = 1; length <= kMaxKeyLength; ++length) {
      needed |= !done[length] && modulus % length == 0 && n >= 2 * length;
    }
    if (!needed) continue;
    by_residue.assign(static_cast<size_t>(modulus) * 26, 0);
    int64_t* row = by_residue.data();
    int64_t* const end = row + static_cast<size_t>(modulus) * 26;
    for (const uint8_t c : x) {
      ++row[c];
      row += 26;
      if (row == end) row = by_residue.data();
    }
    for (int length = 1; length <= kMaxKeyLength; ++length) {
      if (done[length] || modulus % length != 0 || n < 2 * length) continue;
      done[length] = true;
      double sum = 0;
      for (int col = 0; col < length; ++col) {
        std::fill(column.begin(), column.end(), 0);
        for (int r = col; r < modulus; r += length) {
          for (int c = 0; c < 26; ++c) column[c] += by_residue[r * 26 + c];
        }
        int64_t size = 0;
        int64_t same = 0;
        for (const int64_t k : column) {
          size += k;
          same += k * (k - 1);
        }
        if (size > 1) sum += static_cast<double>(same) / (size * (size - 1));
      }
      column_index[length] = sum / length;
    }
  }
}

template <size_t... k>
void CountResidues(int32_t distance,
                   std::array<std::vector<int64_t>, kModuli.size()>& counts,
                   std::index_sequence<k...>) {
  // The moduli as constants, so that no remainder needs a division.
  ((++counts[k][distance % kModuli[k]]), ...);
}

// [L]: the number of distances that L divides, L = 2..40. The distances
// are counted by their remainders modulo kModuli; L divides a distance when
// it divides its remainder modulo a multiple of L.
std::array<int64_t, kMaxKeyLength + 1> CountDivisors(
    const std::vector<RepeatPair>& pairs) {
  std::array<std::vector<int64_t>, kModuli.size()> counts;
  for (size_t k = 0; k < kModuli.size(); ++k) counts[k].assign(kModuli[k], 0);
  for (const RepeatPair& pair : pairs) {
    CountResidues(pair.second - pair.first, counts,
                  std::make_index_sequence<kModuli.size()>());
  }
  std::array<int64_t, kMaxKeyLength + 1> divisors{};
  for (int length = 2; length <= kMaxKeyLength; ++length) {
    size_t k = 0;
    while (kModuli[k] % length != 0) ++k;
    for (int r = 0; r < kModuli[k]; r += length) {
      divisors[length] += counts[k][r];
    }
  }
  return divisors;
}

}  // namespace

std::string ExtractLetters(std::string_view text) {
  std::string letters;
  letters.reserve(text.size());
  for (const char c : text) {
    if (IsLetter(c)) letters.push_back(c);
  }
  return letters;
}

KasiskiResult Kasiski(std::string_view text, size_t max_sequences) {
  KasiskiResult result;
  const std::string letters = ExtractLetters(text);
  const std::vector<uint8_t> x = LetterCodes(letters);
  const std::vector<RepeatPair> pairs = FindRepeatPairs(x);

  result.divisor_counts = CountDivisors(pairs);

  // Group the pairs by their letters.
  SequenceIndex index;
  std::vector<Group> groups;
  std::vector<int32_t> group_of(pairs.size());
  for (size_t p = 0; p < pairs.size(); ++p) {
    const int32_t next = static_cast<int32_t>(groups.size());
    const int32_t g = index.Find(x, letters, pairs[p], next);
    if (g == next) {
      groups.push_back({pairs[p].length, 0, static_cast<int32_t>(p)});
    }
    ++groups[g].pair_count;
    group_of[p] = g;
  }
  result.total_sequences = static_cast<int64_t>(groups.size());

  // Longest first, then the most frequent, then the earliest.
  std::vector<size_t> order(groups.size());
  for (size_t g = 0; g < order.size(); ++g) order[g] = g;
  const size_t shown = std::min(max_sequences, groups.size());
  std::partial_sort(order.begin(), order.begin() + shown, order.end(),
                    [&groups](size_t a, size_t b) {
                      const Group& ga = groups[a];
                      const Group& gb = groups[b];
                      if (ga.length != gb.length) return ga.length > gb.length;
                      if (ga.pair_count != gb.pair_count) {
                        return ga.pair_count > gb.pair_count;
                      }
                      return ga.first_pair < gb.first_pair;
                    });
  std::vector<int32_t> slot(groups.size(), -1);
  result.sequences.resize(shown);
  for (size_t s = 0; s < shown; ++s) {
    slot[order[s]] = static_cast<int32_t>(s);
    const RepeatPair& pair = pairs[groups[order[s]].first_pair];
    result.sequences[s].letters = letters.substr(
        static_cast<size_t>(pair.first), static_cast<size_t>(pair.length));
  }
  for (size_t p = 0; p < pairs.size(); ++p) {
    const int32_t s = slot[group_of[p]];
    if (s < 0) continue;
    std::vector<int64_t>& positions = result.sequences[s].positions;
    positions.push_back(pairs[p].first + 1);
    positions.push_back(pairs[p].second + 1);
  }
  for (RepeatedSequence& sequence : result.sequences) {
    std::vector<int64_t>& positions = sequence.positions;
    std::sort(positions.begin(), positions.end());
    // Each pair is two separate occurrences, but occurrences of different
    // pairs may overlap (AAAA at 33 from one pair and at 36 from another,
    // in a run of A): as within a pair, an occurrence that overlaps the
    // one kept before it is no repeat of it. The first occurrence and the
    // last one's partner are always at least a sequence apart, so two
    // remain.
    const auto length = static_cast<int64_t>(sequence.letters.size());
    size_t kept = 0;
    for (size_t k = 0; k < positions.size(); ++k) {
      if (kept == 0 || positions[k] >= positions[kept - 1] + length) {
        positions[kept++] = positions[k];
      }
    }
    positions.resize(kept);
    for (size_t k = 1; k < positions.size(); ++k) {
      sequence.distances.push_back(positions[k] - positions[k - 1]);
    }
  }

  // A length ranks by how many distances it divides, with its multiples'
  // share taken into account: every distance divisible by 2L is also
  // divisible by L, so the plain count favours the short lengths. Weighing
  // by the length lets the true period beat its divisors.
  std::vector<std::pair<double, int>> ranked;
  for (int length = 2; length <= kMaxKeyLength; ++length) {
    const int64_t count = result.divisor_counts[length];
    if (count == 0) continue;
    const double expected_by_chance =
        static_cast<double>(pairs.size()) / length;
    ranked.push_back(
        {(count - expected_by_chance) * std::sqrt(length), length});
  }
  std::stable_sort(
      ranked.begin(), ranked.end(),
      [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [score, length] : ranked) {
    if (score > 0) result.ranked_lengths.push_back(length);
  }
  return result;
}

FriedmanResult Friedman(std::string_view text, Language language) {
  FriedmanResult result;
  const std::vector<uint8_t> x = LetterCodes(text);
  const int64_t n = static_cast<int64_t>(x.size());
  result.letter_count = n;
  result.expected_german = StatsFor(Language::kGerman).index_of_coincidence;
  result.expected_english = StatsFor(Language::kEnglish).index_of_coincidence;
  result.expected_random = kRandomIndexOfCoincidence;
  if (n < 2) return result;

  std::array<int64_t, 26> counts{};
  for (const uint8_t c : x) ++counts[c];
  int64_t pairs = 0;
  for (const int64_t count : counts) pairs += count * (count - 1);
  result.index_of_coincidence =
      static_cast<double>(pairs) / (static_cast<double>(n) * (n - 1));

  const double kp = StatsFor(language).index_of_coincidence;
  const double kr = kRandomIndexOfCoincidence;
  const double ic = result.index_of_coincidence;
  const double denominator = (n - 1) * ic - kr * n + kp;
  if (denominator > 0) {
    result.estimated_key_length = (kp - kr) * n / denominator;
  }

  ColumnIndices(x, result.column_index);

  // The shortest length whose columns look like the language: a multiple
  // of the key length fits as well, so the first that comes close wins.
  double best = 0;
  for (int length = 1; length <= kMaxKeyLength; ++length) {
    best = std::max(best, result.column_index[length]);
  }
  if (best > 0) {
    const double threshold = kr + 0.75 * (best - kr);
    for (int length = 1; length <= kMaxKeyLength; ++length) {
      if (result.column_index[length] >= threshold &&
          result.column_index[length] > kr) {
        result.best_length = length;
        break;
      }
    }
  }
  return result;
}

KappaResult Kappa(std::string_view text) {
  KappaResult result;
  const std::vector<uint8_t> x = LetterCodes(text);
  const int64_t n = static_cast<int64_t>(x.size());
  int last_shift = 0;
  for (int s = 1; s <= kMaxShift && s < n; ++s) {
    int64_t same = 0;
    const uint8_t* a = x.data();
    const uint8_t* b = x.data() + s;
    const int64_t compared = n - s;
    for (int64_t i = 0; i < compared; ++i) same += a[i] == b[i];
    result.rate[s] = static_cast<double>(same) / compared;
    last_shift = s;
  }
  if (last_shift < 2) return result;

  double mean = 0;
  for (int s = 1; s <= last_shift; ++s) mean += result.rate[s];
  mean /= last_shift;
  double spread = 0;
  for (int s = 1; s <= last_shift; ++s) {
    spread += (result.rate[s] - mean) * (result.rate[s] - mean);
  }
  spread = std::sqrt(spread / last_shift);
  if (spread <= 0) return result;
  for (int s = 1; s <= last_shift; ++s) {
    if (result.rate[s] > mean + spread) result.peaks.push_back(s);
  }

  // The period: the shift whose multiples stand out most above the rest,
  // preferring the shortest of those that come close (a multiple of the
  // period stands out just as well).
  std::array<double, kMaxShift + 1> lift{};
  double best = 0;
  for (int p = 1; p <= last_shift / 2; ++p) {
    double on = 0;
    int on_count = 0;
    double off = 0;
    int off_count = 0;
    for (int s = 1; s <= last_shift; ++s) {
      if (s % p == 0) {
        on += result.rate[s];
        ++on_count;
      } else {
        off += result.rate[s];
        ++off_count;
      }
    }
    if (off_count == 0) continue;
    lift[p] = on / on_count - off / off_count;
    best = std::max(best, lift[p]);
  }
  if (best > 0) {
    for (int p = 1; p <= last_shift / 2; ++p) {
      if (lift[p] >= 0.8 * best) {
        result.estimated_period = p;
        break;
      }
    }
  }
  return result;
}

int EstimateKeyLength(std::string_view letters, Language language) {
  const FriedmanResult friedman = Friedman(letters, language);
  if (friedman.letter_count < 8) return 0;
  const KappaResult kappa = Kappa(letters);
  if (kappa.estimated_period > 0) return kappa.estimated_period;
  return friedman.best_length;
}

}  // namespace core::analysis
