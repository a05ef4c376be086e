#include "core/analysis/running_key_attack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/conditional_model.h"
#include "core/analysis/periodicity.h"

namespace core::analysis {
namespace {

constexpr int kTri = 26 * 26 * 26;
// The 26 letters of a new position are scored side by side in rows of 32
// (the last six lanes never win), so that the compiler keeps them in
// vector registers.
constexpr int kLanes = 32;
// A row of the key stream's quadgrams is read from an offset 0..26 on.
constexpr int kKeyRow = 64;
constexpr int32_t kImpossible = -(1 << 28);
constexpr int16_t kNoLane = -20000;
// Log-probabilities are held at or above this floor, so that a
// state's lag behind the best (at most kBeam) plus two quadgrams plus
// kNoLane stays within 16 bits.
constexpr int16_t kQuadgramFloor = -2000;
// States that fall this far (hundredths of a natural log) behind the best
// one at their position are not followed any further.
constexpr int32_t kBeam = 9000;
// A letter is trusted when every path with another letter there scores at
// least this much less than the best path.
constexpr int32_t kTrustMargin = 200;
// Long texts are searched in pieces of this many letters, each with this
// much text around it that is searched along but not taken from it.
constexpr int kPiece = 512;
constexpr int kContext = 48;
// The test between a running key and random letters weighs this many
// letters at most: more would only cost time, the answer is long clear.
constexpr size_t kEvidenceLetters = 2000;

int Mod26(int v) { return ((v % 26) + 26) % 26; }

// The letter model laid out for the search. A step adds log P(d | abc) of
// the smoothed conditional model, so that a path's score is the
// log-likelihood of its two streams; the joint quadgram log P(abcd) would
// count the three letters before each step once more and favour common
// pieces over the text.
struct SearchTables {
  // [abc * 32 + d] = log P(d | abc), lanes 26..31 kNoLane.
  std::vector<int16_t> plain;
  // [abc * 64 + j] = log P(j mod 26 | abc) and log P(-j mod 26 | abc).
  std::vector<int16_t> rotated;
  std::vector<int16_t> reflected;
  // [abc] = log P(abc) from the joint quadgrams, the start of a stream.
  std::vector<int16_t> trigram;
  // The same as probabilities, for summing over every pair of streams:
  // P(d | abc) in rows of 32 (lanes 26..31 zero) and in rows of 64 read
  // from an offset, and P(abc).
  std::vector<float> plain_p;
  std::vector<float> rotated_p;
  std::vector<float> reflected_p;
  std::vector<float> trigram_p;
};

SearchTables BuildTables(const LanguageStats& stats,
                         const ConditionalModel& model) {
  SearchTables t;
  t.plain.assign(static_cast<size_t>(kTri) * kLanes, kNoLane);
  t.rotated.resize(static_cast<size_t>(kTri) * kKeyRow);
  t.reflected.resize(static_cast<size_t>(kTri) * kKeyRow);
  t.trigram.resize(kTri);
  t.plain_p.assign(static_cast<size_t>(kTri) * kLanes, 0.0F);
  t.rotated_p.resize(static_cast<size_t>(kTri) * kKeyRow);
  t.reflected_p.resize(static_cast<size_t>(kTri) * kKeyRow);
  t.trigram_p.resize(kTri);
  std::vector<int16_t> joint(stats.quadgram_log_centi,
                             stats.quadgram_log_centi + kQuadgramCount);
  std::vector<int16_t> q(model.log_centi, model.log_centi + kQuadgramCount);
  for (int16_t& v : q) v = std::max(v, kQuadgramFloor);
  for (int abc = 0; abc < kTri; ++abc) {
    double sum = 0;
    for (int d = 0; d < 26; ++d) {
      t.plain[static_cast<size_t>(abc) * kLanes + d] = q[abc * 26 + d];
      sum += std::exp(joint[abc * 26 + d] / 100.0);
    }
    for (int j = 0; j < kKeyRow; ++j) {
      t.rotated[static_cast<size_t>(abc) * kKeyRow + j] = q[abc * 26 + j % 26];
      t.reflected[static_cast<size_t>(abc) * kKeyRow + j] =
          q[abc * 26 + Mod26(-j)];
    }
    t.trigram[abc] = static_cast<int16_t>(
        std::max(-30000L, std::lround(std::log(sum) * 100.0)));
    t.trigram_p[abc] = static_cast<float>(sum);
    auto p = [&](int d) {
      return static_cast<float>(
          std::exp(model.log_centi[abc * 26 + d] / 100.0));
    };
    for (int d = 0; d < 26; ++d) {
      t.plain_p[static_cast<size_t>(abc) * kLanes + d] = p(d);
    }
    for (int j = 0; j < kKeyRow; ++j) {
      t.rotated_p[static_cast<size_t>(abc) * kKeyRow + j] = p(j % 26);
      t.reflected_p[static_cast<size_t>(abc) * kKeyRow + j] = p(Mod26(-j));
    }
  }
  double total = 0;
  for (const float v : t.trigram_p) total += v;
  for (float& v : t.trigram_p) v = static_cast<float>(v / total);
  return t;
}

const SearchTables& TablesFor(Language language) {
  static const SearchTables german = BuildTables(
      StatsFor(Language::kGerman), ConditionalModelFor(Language::kGerman));
  static const SearchTables english = BuildTables(
      StatsFor(Language::kEnglish), ConditionalModelFor(Language::kEnglish));
  return language == Language::kEnglish ? english : german;
}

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

// Where the row of key trigram `key_trigram` is read for cipher letter c,
// so that lane d holds the key letter of plain letter d: c - d = -(d - c)
// for Vigenère, c + d for Beaufort, d - c for the reversed Vigenère.
template <typename T>
const T* KeyRowOf(const std::vector<T>& rotated,
                  const std::vector<T>& reflected, Variant variant, int c,
                  int key_trigram) {
  const size_t row = static_cast<size_t>(key_trigram) * kKeyRow;
  switch (variant) {
    case Variant::kVigenere:
      return reflected.data() + row + (26 - c);
    case Variant::kBeaufort:
      return rotated.data() + row + c;
    case Variant::kVigenereReversed:
      return rotated.data() + row + (26 - c);
  }
  return rotated.data() + row;
}

// log P(text | a running key of the language) - log P(text | random
// letters), in nats: the forward sum over every pair of streams that
// enciphers to the text under `variant`. Positive when the text is better
// explained as two streams of the language than as random letters. States
// that carry less than a millionth of the best one's weight are dropped.
// Only the first kEvidenceLetters letters are weighed.
double Evidence(const SearchTables& t, Variant variant,
                const std::vector<uint8_t>& cipher) {
  const size_t n = std::min(cipher.size(), kEvidenceLetters);
  if (n < 3) return 0;
  auto key = [&](size_t i, int x) { return KeyLetter(variant, cipher[i], x); };
  std::vector<float> from(kTri);
  std::vector<float> to(kTri);
  double log_sum = 0;
  auto normalise = [&](std::vector<float>& v) {
    double sum = 0;
    for (const float x : v) sum += x;
    if (sum <= 0) return false;
    const float scale = static_cast<float>(1.0 / sum);
    for (float& x : v) x *= scale;
    log_sum += std::log(sum);
    return true;
  };
  for (int abc = 0; abc < kTri; ++abc) {
    const int k = (key(0, abc / 676) * 26 + key(1, (abc / 26) % 26)) * 26 +
                  key(2, abc % 26);
    from[abc] = t.trigram_p[abc] * t.trigram_p[k];
  }
  if (!normalise(from)) return -1e9;
  for (size_t i = 3; i < n; ++i) {
    const float cut = *std::max_element(from.begin(), from.end()) * 1e-6F;
    std::fill(to.begin(), to.end(), 0.0F);
    for (int abc = 0; abc < kTri; ++abc) {
      const float w = from[abc];
      if (w < cut) continue;
      const int kabc =
          (key(i - 3, abc / 676) * 26 + key(i - 2, (abc / 26) % 26)) * 26 +
          key(i - 1, abc % 26);
      const float* plain_row = t.plain_p.data() + abc * kLanes;
      const float* key_row =
          KeyRowOf(t.rotated_p, t.reflected_p, variant, cipher[i], kabc);
      float* out = to.data() + (abc % 676) * 26;
      for (int d = 0; d < 26; ++d) out[d] += w * plain_row[d] * key_row[d];
    }
    if (!normalise(to)) return -1e9;
    from.swap(to);
  }
  return log_sum + static_cast<double>(n) * std::log(26.0);
}

// Searches the letters [begin, end) of `cipher` (codes 0..25) and writes
// the best first stream and the trust of its letters into plain[] and
// margin[] for the positions [take_begin, take_end).
class PieceSearch {
 public:
  PieceSearch(const SearchTables& tables, Variant variant,
              const std::vector<uint8_t>& cipher, const std::vector<int>& fixed)
      : tables_(tables), variant_(variant), cipher_(cipher), fixed_(fixed) {}

  void Run(size_t begin, size_t end, size_t take_begin, size_t take_end,
           std::vector<uint8_t>& plain, std::vector<int32_t>& margin) {
    const size_t n = end - begin;
    begin_ = begin;
    forward_.assign(n * kTri, 0);
    forward_max_.assign(n, kImpossible);
    std::vector<int32_t> current(kTri);
    std::vector<int32_t> next(kTri);
    Start(current);
    Store(2, current);
    for (size_t i = 3; i < n; ++i) {
      Forward(i, current, next);
      current.swap(next);
      Store(i, current);
    }
    // Backwards: the best continuation of every state, joined with the
    // stored forward values into the best path through each letter.
    std::vector<int32_t> after(kTri, 0);
    std::vector<int32_t> before(kTri);
    chosen_ = -1;
    for (size_t i = n; i-- > 2;) {
      if (i + 1 < n) {
        Backward(i, after, before);
        after.swap(before);
      }
      Decide(i, after, take_begin, take_end, plain, margin);
    }
    // The first two letters follow from the best state at position 2.
    for (size_t i = 0; i < 2 && i < n; ++i) {
      const size_t at = begin + i;
      if (at < take_begin || at >= take_end) continue;
      plain[at] = first_letters_[i];
      margin[at] = first_margin_;
    }
  }

 private:
  int Cipher(size_t i) const { return cipher_[begin_ + i]; }
  int Fixed(size_t i) const { return fixed_[begin_ + i]; }
  int Key(size_t i, int x) const { return KeyLetter(variant_, Cipher(i), x); }

  // Offset into a key row for position i: lane d reads the key letter of
  // plain letter d.
  const int16_t* KeyRow(size_t i, int key_trigram) const {
    return KeyRowOf(tables_.rotated, tables_.reflected, variant_, Cipher(i),
                    key_trigram);
  }

  void Start(std::vector<int32_t>& state) const {
    for (int abc = 0; abc < kTri; ++abc) {
      const int a = abc / 676;
      const int b = (abc / 26) % 26;
      const int c = abc % 26;
      if (!Allowed(0, a) || !Allowed(1, b) || !Allowed(2, c)) {
        state[abc] = kImpossible;
        continue;
      }
      const int key = Key(0, a) * 676 + Key(1, b) * 26 + Key(2, c);
      state[abc] = tables_.trigram[abc] + tables_.trigram[key];
    }
  }

  bool Allowed(size_t i, int x) const {
    const int f = Fixed(i);
    return f < 0 || f == x;
  }

  void Store(size_t i, const std::vector<int32_t>& state) {
    int32_t best = kImpossible;
    for (const int32_t v : state) best = std::max(best, v);
    forward_max_[i] = best;
    int16_t* row = forward_.data() + i * kTri;
    for (int s = 0; s < kTri; ++s) {
      row[s] = static_cast<int16_t>(std::max(state[s] - best, -32000));
    }
  }

  void Forward(size_t i, const std::vector<int32_t>& from,
               std::vector<int32_t>& to) const {
    int32_t best = kImpossible;
    for (const int32_t v : from) best = std::max(best, v);
    const int fixed = Fixed(i);
    for (int bc = 0; bc < 676; ++bc) {
      const int b = bc / 26;
      const int c = bc % 26;
      const int key_bc = Key(i - 2, b) * 26 + Key(i - 1, c);
      // Sixteen bits suffice: the lag of a state followed is below kBeam.
      alignas(64) int16_t acc[kLanes];
      for (int16_t& v : acc) v = INT16_MIN;
      bool any = false;
      for (int a = 0; a < 26; ++a) {
        const int abc = a * 676 + bc;
        const int32_t lag = from[abc] - best;
        if (lag < -kBeam) continue;
        any = true;
        const int16_t v = static_cast<int16_t>(lag);
        const int16_t* plain_row = tables_.plain.data() + abc * kLanes;
        const int16_t* key_row = KeyRow(i, Key(i - 3, a) * 676 + key_bc);
        for (int d = 0; d < kLanes; ++d) {
          const int16_t cand =
              static_cast<int16_t>(v + plain_row[d] + key_row[d]);
          acc[d] = std::max(acc[d], cand);
        }
      }
      int32_t* out = to.data() + bc * 26;
      for (int d = 0; d < 26; ++d) {
        out[d] = any && (fixed < 0 || fixed == d) ? best + acc[d] : kImpossible;
      }
    }
  }

  // before[abc] (state at i) = max over d at i + 1 of the step to bcd plus
  // after[bcd]. States the forward search dropped are not followed, nor
  // continuations that lag kBeam or more behind the best.
  void Backward(size_t i, const std::vector<int32_t>& after,
                std::vector<int32_t>& before) {
    int32_t best_after = kImpossible;
    for (const int32_t v : after) best_after = std::max(best_after, v);
    const int fixed = Fixed(i + 1);
    after16_.resize(676 * kLanes);
    for (int bc = 0; bc < 676; ++bc) {
      int16_t* row = after16_.data() + bc * kLanes;
      for (int d = 0; d < 26; ++d) {
        const int32_t lag = after[bc * 26 + d] - best_after;
        const bool open = lag >= -kBeam && (fixed < 0 || fixed == d);
        row[d] = open ? static_cast<int16_t>(lag) : kNoLane;
      }
      // The plain rows shut these lanes already; kNoLane twice would not
      // fit into 16 bits.
      for (int d = 26; d < kLanes; ++d) row[d] = 0;
    }
    const int16_t* forward = forward_.data() + i * kTri;
    for (int abc = 0; abc < kTri; ++abc) {
      if (forward[abc] <= -kBeam) {
        before[abc] = kImpossible;
        continue;
      }
      const int a = abc / 676;
      const int b = (abc / 26) % 26;
      const int c = abc % 26;
      const int16_t* next_row = after16_.data() + (abc % 676) * kLanes;
      const int16_t* plain_row = tables_.plain.data() + abc * kLanes;
      const int16_t* key_row =
          KeyRow(i + 1, Key(i - 2, a) * 676 + Key(i - 1, b) * 26 + Key(i, c));
      int16_t best = INT16_MIN;
      for (int d = 0; d < kLanes; ++d) {
        best = std::max(best, static_cast<int16_t>(next_row[d] + plain_row[d] +
                                                   key_row[d]));
      }
      before[abc] = best <= kNoLane ? kImpossible : best_after + best;
    }
  }

  // The best path through each letter at position i, from the forward value
  // and the continuation of every state ending there. The letter taken is
  // the one of the best state that goes on into the state taken at i + 1
  // (-1 at the end), so that the letters form one path: under Vigenère the
  // two streams can change places and score alike.
  void Decide(size_t i, const std::vector<int32_t>& after, size_t take_begin,
              size_t take_end, std::vector<uint8_t>& plain,
              std::vector<int32_t>& margin) {
    const int16_t* forward = forward_.data() + i * kTri;
    std::array<int32_t, 26> through;
    through.fill(kImpossible);
    int best_state = -1;
    int32_t best_total = kImpossible;
    const int follows = chosen_ < 0 ? -1 : chosen_ / 26;
    for (int s = 0; s < kTri; ++s) {
      if (forward[s] <= -kBeam || after[s] <= kImpossible) continue;
      const int32_t total = forward[s] + after[s];
      through[s % 26] = std::max(through[s % 26], total);
      if ((follows < 0 || s % 676 == follows) && total > best_total) {
        best_total = total;
        best_state = s;
      }
    }
    if (best_state < 0) {  // cannot happen: the path at i + 1 came from here
      best_state = follows < 0 ? 0 : follows;
      best_total = forward[best_state] + after[best_state];
    }
    chosen_ = best_state;
    const int letter = best_state % 26;
    // The other stream's letter is no rival where the streams can change
    // places.
    const int mirror = variant_ == Variant::kVigenere
                           ? KeyLetter(variant_, Cipher(i), letter)
                           : letter;
    int32_t second = kImpossible;
    for (int x = 0; x < 26; ++x) {
      if (x != letter && x != mirror) second = std::max(second, through[x]);
    }
    const int32_t gap =
        second <= kImpossible ? kTrustMargin * 100 : best_total - second;
    const size_t at = begin_ + i;
    if (at >= take_begin && at < take_end) {
      plain[at] = static_cast<uint8_t>(letter);
      margin[at] = gap;
    }
    if (i == 2) {
      first_letters_[0] = static_cast<uint8_t>(best_state / 676);
      first_letters_[1] = static_cast<uint8_t>((best_state / 26) % 26);
      first_margin_ = gap;
    }
  }

  const SearchTables& tables_;
  Variant variant_;
  const std::vector<uint8_t>& cipher_;
  const std::vector<int>& fixed_;
  size_t begin_ = 0;
  std::vector<int16_t> forward_;  // relative to forward_max_
  std::vector<int32_t> forward_max_;
  std::array<uint8_t, 2> first_letters_{};
  int32_t first_margin_ = 0;
  int chosen_ = -1;  // the state taken at the position after
  std::vector<int16_t> after16_;
};

struct Searched {
  std::vector<uint8_t> plain;
  std::vector<int32_t> margin;
  int64_t score = 0;  // quadgram sum of both streams, hundredths
  bool ok = false;
};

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
  const SearchTables& tables = TablesFor(language);
  const size_t n = cipher.size();
  Searched result;
  result.plain.assign(n, 0);
  result.margin.assign(n, 0);
  PieceSearch search(tables, variant, cipher, fixed);
  const size_t pieces =
      n <= kPiece + 2 * kContext ? 1 : (n + kPiece - 1) / kPiece;
  for (size_t p = 0; p < pieces; ++p) {
    if (progress && !progress(done + share * p / pieces)) return result;
    const size_t take_begin = pieces == 1 ? 0 : p * kPiece;
    const size_t take_end = pieces == 1 ? n : std::min(n, take_begin + kPiece);
    size_t begin = take_begin >= kContext ? take_begin - kContext : 0;
    size_t end = std::min(n, take_end + kContext);
    // A last piece too short to search stretches back.
    if (end - begin < 4) begin = end >= 4 ? end - 4 : 0;
    search.Run(begin, end, take_begin, take_end, result.plain, result.margin);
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
    if (!best.ok || found.score > best.score) {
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
    const bool sure = best.margin[i] >= kTrustMargin;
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
  result.evidence = Evidence(TablesFor(options.language), best_variant, cipher);
  return result;
}

}  // namespace core::analysis
