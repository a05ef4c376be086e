#include "core/analysis/periodicity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core::analysis {
namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The letters as 0..25, non-letters skipped.
std::vector<uint8_t> LetterCodes(std::string_view text) {
  std::vector<uint8_t> codes;
  codes.reserve(text.size());
  for (const char c : text) {
    if (IsLetter(c)) codes.push_back(static_cast<uint8_t>(c - 'A'));
  }
  return codes;
}

// A repeat found by Kasiski's search: two occurrences of the same letters,
// not extendable to the left, extended to the right as far as they agree.
struct RepeatPair {
  int64_t first;   // 0-based
  int64_t second;  // 0-based, > first
  int64_t length;
};

// Repeats longer than this are cut: nobody reads them, and the cap keeps
// the search linear on texts that repeat themselves over long stretches.
constexpr int64_t kMaxRepeatLength = 64;
constexpr int kTrigramCount = 26 * 26 * 26;

int Trigram(const std::vector<uint8_t>& x, size_t i) {
  return (x[i] * 26 + x[i + 1]) * 26 + x[i + 2];
}

// Pairs of consecutive occurrences of each trigram that start a repeat.
std::vector<RepeatPair> FindRepeatPairs(const std::vector<uint8_t>& x) {
  std::vector<RepeatPair> pairs;
  if (x.size() < 6) return pairs;
  std::vector<int64_t> last(kTrigramCount, -1);
  const int64_t n = static_cast<int64_t>(x.size());
  for (int64_t i = 0; i + 3 <= n; ++i) {
    const int t = Trigram(x, static_cast<size_t>(i));
    const int64_t prev = last[t];
    last[t] = i;
    if (prev < 0 || i - prev < 3) continue;  // overlapping: no repeat
    if (prev > 0 && x[prev - 1] == x[i - 1]) continue;  // inside a longer one
    int64_t length = 3;
    while (length < kMaxRepeatLength && i + length < n && prev + length < i &&
           x[prev + length] == x[i + length]) {
      ++length;
    }
    pairs.push_back({prev, i, length});
  }
  return pairs;
}

// Identifies a repeated sequence: up to 13 letters fit in 64 bits
// (26^13 < 2^63); longer ones are told apart by their text.
struct SequenceKey {
  uint64_t packed;
  int64_t length;
  std::string_view longer;  // only for more than 13 letters
  bool operator==(const SequenceKey& other) const = default;
};

struct SequenceKeyHash {
  size_t operator()(const SequenceKey& key) const {
    if (key.length > 13) return std::hash<std::string_view>()(key.longer);
    return std::hash<uint64_t>()(key.packed * 64 +
                                 static_cast<uint64_t>(key.length));
  }
};

SequenceKey KeyOf(const std::vector<uint8_t>& x, std::string_view letters,
                  const RepeatPair& pair) {
  SequenceKey key{0, pair.length, {}};
  if (pair.length > 13) {
    key.longer = letters.substr(static_cast<size_t>(pair.first),
                                static_cast<size_t>(pair.length));
  } else {
    for (int64_t k = 0; k < pair.length; ++k) {
      key.packed = key.packed * 26 + x[pair.first + k];
    }
  }
  return key;
}

struct Group {
  int64_t length = 0;
  int64_t pair_count = 0;
  int64_t first_pair = 0;  // index of its first pair, for a stable order
};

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

  for (const RepeatPair& pair : pairs) {
    const int64_t distance = pair.second - pair.first;
    for (int length = 2; length <= kMaxKeyLength; ++length) {
      if (distance % length == 0) ++result.divisor_counts[length];
    }
  }

  // Group the pairs by their letters.
  std::unordered_map<SequenceKey, size_t, SequenceKeyHash> index;
  std::vector<Group> groups;
  std::vector<size_t> group_of(pairs.size());
  for (size_t p = 0; p < pairs.size(); ++p) {
    const auto [it, inserted] =
        index.try_emplace(KeyOf(x, letters, pairs[p]), groups.size());
    if (inserted) {
      groups.push_back({pairs[p].length, 0, static_cast<int64_t>(p)});
    }
    ++groups[it->second].pair_count;
    group_of[p] = it->second;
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
  std::vector<int64_t> slot(groups.size(), -1);
  result.sequences.resize(shown);
  for (size_t s = 0; s < shown; ++s) {
    slot[order[s]] = static_cast<int64_t>(s);
    const RepeatPair& pair = pairs[groups[order[s]].first_pair];
    result.sequences[s].letters = letters.substr(
        static_cast<size_t>(pair.first), static_cast<size_t>(pair.length));
  }
  for (size_t p = 0; p < pairs.size(); ++p) {
    const int64_t s = slot[group_of[p]];
    if (s < 0) continue;
    std::vector<int64_t>& positions = result.sequences[s].positions;
    positions.push_back(pairs[p].first + 1);
    positions.push_back(pairs[p].second + 1);
  }
  for (RepeatedSequence& sequence : result.sequences) {
    std::vector<int64_t>& positions = sequence.positions;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()),
                    positions.end());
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

  // Average IC of the columns for every length; a column needs two
  // letters to have one.
  std::vector<int64_t> column_counts;
  for (int length = 1; length <= kMaxKeyLength; ++length) {
    if (n < 2 * length) break;
    column_counts.assign(static_cast<size_t>(length) * 26, 0);
    int column = 0;
    for (const uint8_t c : x) {
      ++column_counts[column * 26 + c];
      if (++column == length) column = 0;
    }
    double sum = 0;
    for (int col = 0; col < length; ++col) {
      int64_t size = 0;
      int64_t same = 0;
      for (int c = 0; c < 26; ++c) {
        const int64_t k = column_counts[col * 26 + c];
        size += k;
        same += k * (k - 1);
      }
      if (size > 1) sum += static_cast<double>(same) / (size * (size - 1));
    }
    result.column_index[length] = sum / length;
  }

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
