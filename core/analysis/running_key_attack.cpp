#include "core/analysis/running_key_attack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/fivegram_model.h"
#include "core/analysis/letter_codes.h"
#include "core/analysis/periodicity.h"
#include "core/analysis/sixgram_model.h"

namespace core::analysis {
namespace {

constexpr int kFour = 26 * 26 * 26 * 26;
constexpr int kFive = 26 * 26 * 26 * 26 * 26;
// A letter is trusted when the posterior of the pair of letters taken
// there (both streams) is at least this: about this share of them is
// right (bench/running_eval).
constexpr float kTrustPosterior = 0.7F;
// Long texts are searched in pieces of this many letters, each with this
// much text around it that is searched along but not taken from it.
constexpr int kPiece = 512;
constexpr int kContext = 48;
// The test between a running key and random letters weighs this many
// letters at most: more would only cost time, the answer is long clear.
constexpr size_t kEvidenceLetters = 2000;
// Pairs of streams whose weight falls below this share of the best one's
// at a position are dropped, and at most this many are kept a position.
constexpr float kPrune = 1e-5F;
constexpr size_t kMostStates = 6000;
// The start of a piece (four and five letters of each stream, nothing
// before them) is spread thin over many more.
constexpr float kStartPrune = 1e-7F;
constexpr size_t kMostStartStates = 60000;

// The key letter that goes with plain letter x over cipher letter c.
int KeyLetter(Variant variant, int c, int x) {
  switch (variant) {
    case Variant::kVigenere:
      return Mod26(c - x);
    case Variant::kBeaufort:
      return Mod26(c + x);
    case Variant::kVigenereReversed:
      return Mod26(x - c);
  }
  return 0;
}

// A state of the search: the last five letters of the first stream (base
// 26; four at the very start); the key stream's follow from them and the
// cipher text.
struct State {
  int32_t letters;
  float weight;
};

// The weights of the pairs of streams over the letters of a cipher text:
// a forward pass (and for the posterior a backward pass) over the last
// five letters of the first stream, each step weighted by P(f | abcde) of
// both streams.
class StreamSearch {
 public:
  StreamSearch(const SixgramModel& model, Variant variant,
               const std::vector<uint8_t>& cipher,
               const std::vector<int>& fixed)
      : model_(model), cipher_(cipher), fixed_(fixed) {
    for (int c = 0; c < 26; ++c) {
      for (int x = 0; x < 26; ++x) {
        key_of_[c][x] = static_cast<uint8_t>(KeyLetter(variant, c, x));
      }
    }
    block_of_.assign(kFour, -1);
  }

  // The states of four letters at position begin + 3 (letters
  // begin..begin + 3), weighted by how likely both streams begin so,
  // normalised; returns the log of their sum.
  double StartFour(size_t begin, std::vector<State>& out) {
    const FivegramModel& shorter = model_.Shorter();
    for (int abcd = 0; abcd < kFour; ++abcd) {
      if (!AllowedState(begin + 3, abcd, 4)) continue;
      const float w =
          shorter.Start(abcd) * shorter.Start(KeyState(begin + 3, abcd, 4));
      if (w > 0) Touch(abcd, w);
    }
    return Gather(begin + 3, out, kStartPrune, kMostStartStates, 4);
  }

  // The states of five letters at position begin + 4, from those of four
  // at begin + 3 (StartFour) by the five-letter model; returns the log of
  // the sum of both steps' weights.
  double Start(size_t begin, std::vector<State>& out) {
    std::vector<State> four;
    const double log_four = StartFour(begin, four);
    const FivegramModel& shorter = model_.Shorter();
    const size_t i = begin + 4;
    const uint8_t* key_of = key_of_[cipher_[i]];
    for (const State& st : four) {
      const float* plain_row = shorter.Row(st.letters);
      const float* key_row = shorter.Row(KeyState(i - 1, st.letters, 4));
      for (int e = 0; e < 26; ++e) {
        if (!Allowed(i, e)) continue;
        const float w = st.weight * plain_row[e] * key_row[key_of[e]];
        if (w > 0) Touch(st.letters * 26 + e, w);
      }
    }
    return log_four + Gather(i, out, kStartPrune, kMostStartStates, 5);
  }

  // The states at position i from those at i - 1; returns the log of the
  // sum of their weights (they are normalised to 1).
  double Step(size_t i, const std::vector<State>& from,
              std::vector<State>& out) {
    const uint8_t* key_of = key_of_[cipher_[i]];
    const int fixed = fixed_[i];
    for (const State& st : from) {
      const float* plain_row = model_.Row(st.letters);
      const float* key_row = model_.Row(KeyState(i - 1, st.letters, 5));
      // The states that follow share st's last four letters: one block.
      float* next = Block(st.letters % kFour);
      for (int e = 0; e < 26; ++e) {
        if (fixed >= 0 && e != fixed) continue;
        next[e] += st.weight * plain_row[e] * key_row[key_of[e]];
      }
    }
    return Gather(i, out, kPrune, kMostStates, 5);
  }

  // before[k] for the states at i (`at`): the weight of every way on
  // through the states at i + 1 (`next`, after[k] the weight of the ways
  // on from next[k]), scaled to the largest 1.
  void Back(size_t i, const std::vector<State>& at,
            const std::vector<State>& next, const std::vector<float>& after,
            std::vector<float>& before) {
    for (size_t k = 0; k < next.size(); ++k) {
      Block(next[k].letters / 26)[next[k].letters % 26] = after[k];
    }
    const uint8_t* key_of = key_of_[cipher_[i + 1]];
    before.assign(at.size(), 0.0F);
    float most = 0;
    for (size_t k = 0; k < at.size(); ++k) {
      const int32_t s = at[k].letters;
      const float* plain_row = model_.Row(s);
      const float* key_row = model_.Row(KeyState(i, s, 5));
      const int32_t on = block_of_[s % kFour];
      if (on < 0) continue;  // no way on from s
      const float* go_on = blocks_.data() + static_cast<size_t>(on) * 26;
      float sum = 0;
      for (int e = 0; e < 26; ++e) {
        sum += plain_row[e] * key_row[key_of[e]] * go_on[e];
      }
      before[k] = sum;
      most = std::max(most, sum);
    }
    ClearBlocks();
    if (most > 0) {
      const float scale = 1.0F / most;
      for (float& v : before) v *= scale;
    }
  }

 private:
  bool Allowed(size_t i, int x) const {
    const int f = fixed_[i];
    return f < 0 || f == x;
  }

  // Whether the first stream's `width` letters ending at i may be `state`.
  bool AllowedState(size_t i, int32_t state, int width) const {
    for (int j = width - 1; j >= 0; --j, state /= 26) {
      if (!Allowed(i - static_cast<size_t>(width - 1 - j), state % 26)) {
        return false;
      }
    }
    return true;
  }

  // The key stream's `width` letters at positions i - width + 1..i for the
  // first stream's letters `state` there.
  int32_t KeyState(size_t i, int32_t state, int width) const {
    int32_t key = 0;
    int32_t scale = 1;
    for (int j = 0; j < width; ++j, state /= 26, scale *= 26) {
      key += key_of_[cipher_[i - static_cast<size_t>(j)]][state % 26] * scale;
    }
    return key;
  }

  // The weights of the 26 states that begin with `prefix` (their letters
  // but the last), zero when new. Only the blocks touched since the last
  // ClearBlocks are held, one after the other, so the search's weights
  // stay in a small, dense piece of memory.
  float* Block(int32_t prefix) {
    int32_t& at = block_of_[prefix];
    if (at < 0) {
      at = static_cast<int32_t>(prefixes_.size());
      prefixes_.push_back(prefix);
      blocks_.resize(blocks_.size() + 26, 0.0F);
    }
    return blocks_.data() + static_cast<size_t>(at) * 26;
  }

  void ClearBlocks() {
    for (const int32_t prefix : prefixes_) block_of_[prefix] = -1;
    prefixes_.clear();
    blocks_.clear();
  }

  void Touch(int32_t state, float w) { Block(state / 26)[state % 26] += w; }

  // Moves the touched states into `out`, drops those below `prune` times
  // the best one's weight (and the weakest beyond `most_states`),
  // normalises. A position that lost every state (the weights
  // underflowed) starts afresh from the states of `width` letters its
  // letters allow.
  double Gather(size_t i, std::vector<State>& out, float prune,
                size_t most_states, int width) {
    out.clear();
    const float most =
        blocks_.empty() ? 0 : *std::max_element(blocks_.begin(), blocks_.end());
    const float cut = most * prune;
    for (size_t k = 0; k < prefixes_.size(); ++k) {
      const float* block = blocks_.data() + k * 26;
      for (int e = 0; e < 26; ++e) {
        if (block[e] >= cut && block[e] > 0) {
          out.push_back({prefixes_[k] * 26 + e, block[e]});
        }
      }
    }
    ClearBlocks();
    if (out.size() > most_states) {
      std::nth_element(
          out.begin(), out.begin() + static_cast<std::ptrdiff_t>(most_states),
          out.end(),
          [](const State& a, const State& b) { return a.weight > b.weight; });
      out.resize(most_states);
    }
    if (out.empty()) {
      const int32_t states = width == 5 ? kFive : kFour;
      for (int32_t s = 0; s < states && out.size() < most_states; ++s) {
        if (AllowedState(i, s, width)) out.push_back({s, 1.0F});
      }
      if (out.empty()) return 0;
    }
    double sum = 0;
    for (const State& st : out) sum += st.weight;
    const float scale = static_cast<float>(1.0 / sum);
    for (State& st : out) st.weight *= scale;
    return std::log(sum);
  }

  const SixgramModel& model_;
  const std::vector<uint8_t>& cipher_;
  const std::vector<int>& fixed_;
  uint8_t key_of_[26][26];
  // Block() and ClearBlocks(): for each prefix (the first four letters of a
  // state, three at the very start) the number of its block in blocks_, or
  // -1; the prefixes with a block, in the order they came.
  std::vector<int32_t> block_of_;
  std::vector<int32_t> prefixes_;
  std::vector<float> blocks_;
};

// log P(text | a running key of the language) - log P(text | random
// letters), in nats: the forward sum over every pair of streams that
// enciphers to the text under `variant`. Positive when the text is better
// explained as two streams of the language than as random letters. Only
// the first kEvidenceLetters letters are weighed.
double Evidence(const SixgramModel& model, Variant variant,
                const std::vector<uint8_t>& cipher) {
  const size_t n = std::min(cipher.size(), kEvidenceLetters);
  if (n < 4) return 0;
  const std::vector<int> free(n, -1);
  StreamSearch search(model, variant, cipher, free);
  std::vector<State> from;
  std::vector<State> to;
  double log_sum = 0;
  if (n == 4) {
    log_sum = search.StartFour(0, from);
  } else {
    log_sum = search.Start(0, from);
    for (size_t i = 5; i < n; ++i) {
      log_sum += search.Step(i, from, to);
      from.swap(to);
    }
  }
  return log_sum + static_cast<double>(n) * std::log(26.0);
}

// What the forward-backward pass knows about one position: the probability
// of each letter of the first stream (summed over every pair of streams
// that enciphers to the text).
using Letters = std::array<float, 26>;

// Forward-backward over the letters [begin, end) of `cipher`: the posterior
// of every position of the piece (the weights of the pairs of streams that
// pass through it, normalised).
class PieceSearch {
 public:
  PieceSearch(const SixgramModel& model, Variant variant,
              const std::vector<uint8_t>& cipher, const std::vector<int>& fixed)
      : search_(model, variant, cipher, fixed) {}

  // Returns the log-likelihood of the piece (the forward sum), and fills
  // At(k) for the positions begin..end - 1. A piece of four letters has
  // only the start.
  double Run(size_t begin, size_t end) {
    const size_t n = end - begin;
    begin_ = begin;
    letters_.assign(n, Letters{});
    states_.resize(n);
    if (n == 4) {
      const double log_likelihood = search_.StartFour(begin, states_[3]);
      Collect(3, std::vector<float>(states_[3].size(), 1.0F), 4);
      return log_likelihood;
    }
    double log_likelihood = search_.Start(begin, states_[4]);
    for (size_t i = 5; i < n; ++i) {
      log_likelihood += search_.Step(begin + i, states_[i - 1], states_[i]);
    }
    std::vector<float> after(states_[n - 1].size(), 1.0F);
    std::vector<float> before;
    for (size_t i = n; i-- > 4;) {
      if (i + 1 < n) {
        search_.Back(begin + i, states_[i], states_[i + 1], after, before);
        after.swap(before);
      }
      Collect(i, after, 5);
    }
    return log_likelihood;
  }

  const Letters& At(size_t position) const {
    return letters_[position - begin_];
  }

 private:
  // The posterior of the states of `width` letters at i, summed into
  // letters; the first states of a piece also give the positions before.
  void Collect(size_t i, const std::vector<float>& after, int width) {
    const std::vector<State>& at = states_[i];
    std::array<std::array<double, 26>, 5> sums{};
    double total = 0;
    for (size_t k = 0; k < at.size(); ++k) {
      const double g = static_cast<double>(at[k].weight) * after[k];
      if (g == 0) continue;
      int32_t s = at[k].letters;
      total += g;
      for (int j = width - 1; j >= 0; --j, s /= 26) sums[j][s % 26] += g;
    }
    if (!(total > 0)) return;  // nothing known: every weight stays 0
    const size_t last = static_cast<size_t>(width) - 1;
    const size_t first = i == last ? 0 : last;
    for (size_t j = first; j <= last; ++j) {
      for (int x = 0; x < 26; ++x) {
        letters_[i - last + j][x] = static_cast<float>(sums[j][x] / total);
      }
    }
  }

  StreamSearch search_;
  size_t begin_ = 0;
  std::vector<std::vector<State>> states_;  // the forward pass's, a position
  std::vector<Letters> letters_;
};

struct Searched {
  std::vector<uint8_t> plain;
  std::vector<float> belief;  // posterior of the pair taken at each position
  double likelihood = 0;      // the pieces' forward sums, nats
  int64_t score = 0;          // quadgram sum of both streams, hundredths
  bool ok = false;
};

// Takes the letters [take_begin, take_end) from the piece's posterior: at
// each position the pair of letters with the highest posterior (that
// maximises the expected number of right letters). Under Vigenère the two
// streams can change places (c = p + k = k + p): the pair {x, c - x} is
// then unordered, its probability the sum of both; OrderStreams sorts its
// letters into the streams afterwards.
void TakeLetters(const PieceSearch& search, const std::vector<uint8_t>& cipher,
                 const std::vector<int>& fixed, Variant variant,
                 size_t take_begin, size_t take_end, Searched& out) {
  const bool mirrored = variant == Variant::kVigenere;
  for (size_t i = take_begin; i < take_end; ++i) {
    const std::array<float, 26>& p = search.At(i);
    int best = 0;
    float best_p = -1;
    for (int x = 0; x < 26; ++x) {
      const int y = KeyLetter(variant, cipher[i], x);
      const float q = mirrored && y != x ? p[x] + p[y] : p[x];
      if (q > best_p || (q == best_p && p[x] > p[best])) {
        best_p = q;
        best = x;
      }
    }
    // The pair holds the fixed letter (the search allowed no other).
    if (fixed[i] >= 0) best = fixed[i];
    out.plain[i] = static_cast<uint8_t>(best);
    out.belief[i] = std::max(0.0F, best_p);
  }
}

// Under Vigenère the pair of letters at a position does not say which of
// them belongs to which stream (c = p + k = k + p). Sorts them into the two
// streams so that both read likeliest as language over the whole text: a
// Viterbi pass over which way round the last five pairs go, weighted by
// P(f | abcde) of both streams. Fixed letters stay in the first stream.
void OrderStreams(const SixgramModel& model, const std::vector<uint8_t>& cipher,
                  const std::vector<int>& fixed, Variant variant,
                  std::vector<uint8_t>& plain) {
  constexpr int kWidth = 5;           // the letters of a context
  constexpr int kWays = 1 << kWidth;  // bit j: the pair at i - 4 + j goes round
  const size_t n = plain.size();
  if (n < kWidth) return;
  std::vector<uint8_t> other(n);
  for (size_t i = 0; i < n; ++i) {
    other[i] = static_cast<uint8_t>(KeyLetter(variant, cipher[i], plain[i]));
  }
  auto allowed = [&](size_t i, int way_bit) {
    return way_bit == 0 || (fixed[i] < 0 && other[i] != plain[i]);
  };
  // The letters of both streams over positions i - 4..i for a way round.
  auto streams = [&](size_t i, int way, int32_t& first, int32_t& second) {
    first = second = 0;
    for (int j = 0; j < kWidth; ++j) {
      const size_t at = i - (kWidth - 1) + static_cast<size_t>(j);
      const bool round = ((way >> j) & 1) != 0;
      first = first * 26 + (round ? other[at] : plain[at]);
      second = second * 26 + (round ? plain[at] : other[at]);
    }
  };
  auto log_of = [](float p) { return std::log(std::max(p, 1e-30F)); };
  // How likely a stream begins with the five letters abcde.
  const FivegramModel& shorter = model.Shorter();
  auto start = [&](int32_t abcde) {
    return log_of(shorter.Start(abcde / 26)) +
           log_of(shorter.Row(abcde / 26)[abcde % 26]);
  };
  constexpr double kNever = -1e300;
  std::array<double, kWays> score{};
  for (int way = 0; way < kWays; ++way) {
    bool ok = true;
    for (int j = 0; j < kWidth; ++j) ok = ok && allowed(j, (way >> j) & 1);
    int32_t first = 0;
    int32_t second = 0;
    streams(kWidth - 1, way, first, second);
    score[way] = ok ? start(first) + start(second) : kNever;
  }
  // came[i * kWays + way]: the way round at i - 1 the best path came from.
  std::vector<uint8_t> came(n * kWays, 0);
  for (size_t i = kWidth; i < n; ++i) {
    std::array<double, kWays> next;
    next.fill(kNever);
    for (int way = 0; way < kWays; ++way) {
      if (score[way] == kNever) continue;
      int32_t first = 0;
      int32_t second = 0;
      streams(i - 1, way, first, second);
      const float* first_row = model.Row(first);
      const float* second_row = model.Row(second);
      for (int bit = 0; bit < 2; ++bit) {
        if (!allowed(i, bit)) continue;
        const int a = bit ? other[i] : plain[i];
        const int b = bit ? plain[i] : other[i];
        const double s =
            score[way] + log_of(first_row[a]) + log_of(second_row[b]);
        const int to = (way >> 1) | (bit << (kWidth - 1));
        if (s > next[to]) {
          next[to] = s;
          came[i * kWays + to] = static_cast<uint8_t>(way);
        }
      }
    }
    score = next;
  }
  int way = static_cast<int>(std::max_element(score.begin(), score.end()) -
                             score.begin());
  for (size_t i = n - 1; i >= kWidth; --i) {
    if ((way >> (kWidth - 1)) & 1) std::swap(plain[i], other[i]);
    way = came[i * kWays + way];
  }
  for (size_t j = 0; j < kWidth; ++j) {
    if ((way >> j) & 1) std::swap(plain[j], other[j]);
  }
}

int64_t StreamScore(const std::vector<uint8_t>& s, const int16_t* quadgrams) {
  int64_t sum = 0;
  for (size_t i = 0; i + 3 < s.size(); ++i) {
    sum += quadgrams[((s[i] * 26 + s[i + 1]) * 26 + s[i + 2]) * 26 + s[i + 3]];
  }
  return sum;
}

Searched Search(const std::vector<uint8_t>& cipher,
                const std::vector<int>& fixed, Variant variant,
                Language language, const std::function<bool(double)>& progress,
                double done, double share) {
  const SixgramModel& model = SixgramModelFor(language);
  const size_t n = cipher.size();
  Searched result;
  result.plain.assign(n, 0);
  result.belief.assign(n, 0);
  PieceSearch search(model, variant, cipher, fixed);
  const size_t pieces =
      n <= kPiece + 2 * kContext ? 1 : (n + kPiece - 1) / kPiece;
  for (size_t p = 0; p < pieces; ++p) {
    if (progress && !progress(done + share * p / pieces)) return result;
    const size_t take_begin = pieces == 1 ? 0 : p * kPiece;
    const size_t take_end = pieces == 1 ? n : std::min(n, take_begin + kPiece);
    size_t begin = take_begin >= kContext ? take_begin - kContext : 0;
    size_t end = std::min(n, take_end + kContext);
    // A last piece too short to search stretches back.
    if (end - begin < 5) begin = end >= 5 ? end - 5 : 0;
    result.likelihood += search.Run(begin, end);
    TakeLetters(search, cipher, fixed, variant, take_begin, take_end, result);
  }
  if (variant == Variant::kVigenere) {
    OrderStreams(model, cipher, fixed, variant, result.plain);
  }
  std::vector<uint8_t> key(n);
  for (size_t i = 0; i < n; ++i) {
    key[i] =
        static_cast<uint8_t>(KeyLetter(variant, cipher[i], result.plain[i]));
  }
  const int16_t* q = StatsFor(language).quadgram_log_centi;
  result.score = StreamScore(result.plain, q) + StreamScore(key, q);
  result.ok = true;
  return result;
}

}  // namespace

std::string OtherStream(std::string_view cipher_letters, std::string_view first,
                        Variant variant) {
  std::string other(cipher_letters.size(), '?');
  for (size_t i = 0; i < cipher_letters.size() && i < first.size(); ++i) {
    const char c = cipher_letters[i];
    const char p = first[i];
    if (c < 'A' || c > 'Z' || p < 'A' || p > 'Z') continue;
    other[i] = static_cast<char>('A' + KeyLetter(variant, c - 'A', p - 'A'));
  }
  return other;
}

RunningKeyResult BreakRunningKey(std::string_view text,
                                 const RunningKeyOptions& options) {
  RunningKeyResult result;
  std::vector<uint8_t> cipher;
  cipher.reserve(text.size());
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') cipher.push_back(static_cast<uint8_t>(c - 'A'));
  }
  const size_t n = cipher.size();
  if (n < 4) return result;
  std::vector<int> fixed(n, -1);
  for (size_t i = 0; i < n && i < options.fixed_plain.size(); ++i) {
    const char f = options.fixed_plain[i];
    if (f >= 'A' && f <= 'Z') fixed[i] = f - 'A';
  }
  std::vector<Variant> variants;
  if (options.variant.has_value()) {
    variants.push_back(*options.variant);
  } else {
    variants = {Variant::kVigenere, Variant::kBeaufort};
  }
  Searched best;
  Variant best_variant = variants[0];
  for (size_t v = 0; v < variants.size(); ++v) {
    const double share = 1.0 / variants.size();
    Searched found = Search(cipher, fixed, variants[v], options.language,
                            options.progress, share * v, share);
    if (!found.ok) return RunningKeyResult{};
    // The procedure under which the text is likelier as two streams.
    if (!best.ok || found.likelihood > best.likelihood) {
      best = std::move(found);
      best_variant = variants[v];
    }
  }
  if (options.progress && !options.progress(1.0)) return RunningKeyResult{};

  result.ok = true;
  result.variant = best_variant;
  result.plaintext.resize(n);
  result.trusted.resize(n);
  size_t trusted = 0;
  for (size_t i = 0; i < n; ++i) {
    result.plaintext[i] = static_cast<char>('A' + best.plain[i]);
    const bool sure = best.belief[i] >= kTrustPosterior;
    result.trusted[i] = sure ? '+' : '.';
    trusted += sure;
  }
  std::string letters(n, 'A');
  for (size_t i = 0; i < n; ++i)
    letters[i] = static_cast<char>('A' + cipher[i]);
  result.key_text = OtherStream(letters, result.plaintext, best_variant);
  result.trusted_share = static_cast<double>(trusted) / n;
  const LanguageStats& stats = StatsFor(options.language);
  result.score = static_cast<double>(best.score) / 100.0 / (2.0 * (n - 3));
  result.fit = (result.score - stats.quadgram_random_log) /
               (stats.quadgram_mean_log - stats.quadgram_random_log);
  // A text searched in one piece without fixed letters has had its forward
  // sum taken already.
  const bool one_piece =
      n <= kPiece + 2 * kContext &&
      std::all_of(fixed.begin(), fixed.end(), [](int f) { return f < 0; });
  result.evidence =
      one_piece
          ? best.likelihood + static_cast<double>(n) * std::log(26.0)
          : Evidence(SixgramModelFor(options.language), best_variant, cipher);
  return result;
}

}  // namespace core::analysis
