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
// The model's row for a trigram holds the 26 letters in 32 lanes (the last
// six zero), so that the compiler keeps them in vector registers.
constexpr int kLanes = 32;
// A row of the key stream's model is read from an offset 0..26 on.
constexpr int kKeyRow = 64;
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

int Mod26(int v) { return ((v % 26) + 26) % 26; }

// The letter model laid out for the search: P(d | abc) of the smoothed
// conditional model, so that the weight of a pair of streams is the
// likelihood of both; the joint quadgram P(abcd) would count the three
// letters before each step once more and favour common pieces over the
// text.
struct SearchTables {
  // P(d | abc) in rows of 32 (lanes 26..31 zero) and in rows of 64 read
  // from an offset: [abc * 64 + j] = P(j mod 26 | abc) and
  // P(-j mod 26 | abc); P(abc), the start of a stream.
  std::vector<float> plain_p;
  std::vector<float> rotated_p;
  std::vector<float> reflected_p;
  std::vector<float> trigram_p;
};

SearchTables BuildTables(const LanguageStats& stats,
                         const ConditionalModel& model) {
  SearchTables t;
  t.plain_p.assign(static_cast<size_t>(kTri) * kLanes, 0.0F);
  t.rotated_p.resize(static_cast<size_t>(kTri) * kKeyRow);
  t.reflected_p.resize(static_cast<size_t>(kTri) * kKeyRow);
  t.trigram_p.resize(kTri);
  for (int abc = 0; abc < kTri; ++abc) {
    double sum = 0;
    for (int d = 0; d < 26; ++d) {
      sum += std::exp(stats.quadgram_log_centi[abc * 26 + d] / 100.0);
    }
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

// What the forward-backward pass knows about one position: the probability
// of each letter of the first stream, and of each pair of its letters here
// and one or two positions before (all summed over every pair of streams
// that enciphers to the text).
struct Letters {
  std::array<float, 26> letter{};
  std::array<float, 676> with_previous{};  // [x at i - 1][x at i]
  std::array<float, 676> with_second{};    // [x at i - 2][x at i]
};

// Forward-backward over the letters [begin, end) of `cipher`: the posterior
// of every position of the piece (the weights of the pairs of streams that
// pass through it, normalised). Pairs of streams whose weight falls below a
// millionth of the best one's at a position are dropped, as in Evidence.
class PieceSearch {
 public:
  PieceSearch(const SearchTables& tables, Variant variant,
              const std::vector<uint8_t>& cipher, const std::vector<int>& fixed)
      : tables_(tables), variant_(variant), cipher_(cipher), fixed_(fixed) {}

  // Returns the log-likelihood of the piece (the forward sum), and fills
  // at(k) for the positions begin + k.
  double Run(size_t begin, size_t end) {
    const size_t n = end - begin;
    begin_ = begin;
    log_likelihood_ = 0;
    alpha_.assign(n * kTri, 0.0F);
    letters_.assign(n, Letters{});
    Start(Row(2));
    for (size_t i = 3; i < n; ++i) Forward(i);
    Prune(Row(n - 1));
    std::vector<float> after(kTri);
    std::vector<float> before(kTri);
    for (int s = 0; s < kTri; ++s) after[s] = Row(n - 1)[s] > 0 ? 1.0F : 0.0F;
    for (size_t i = n; i-- > 2;) {
      if (i + 1 < n) {
        Backward(i, after, before);
        after.swap(before);
      }
      Collect(i, after);
    }
    return log_likelihood_;
  }

  const Letters& At(size_t position) const {
    return letters_[position - begin_];
  }

 private:
  int Cipher(size_t i) const { return cipher_[begin_ + i]; }
  int Fixed(size_t i) const { return fixed_[begin_ + i]; }
  int Key(size_t i, int x) const { return KeyLetter(variant_, Cipher(i), x); }
  float* Row(size_t i) { return alpha_.data() + i * kTri; }
  bool Allowed(size_t i, int x) const {
    const int f = Fixed(i);
    return f < 0 || f == x;
  }
  // The key stream's trigram at positions i - 2..i for the first stream's
  // trigram abc there.
  int KeyTrigram(size_t i, int abc) const {
    return (Key(i - 2, abc / 676) * 26 + Key(i - 1, (abc / 26) % 26)) * 26 +
           Key(i, abc % 26);
  }
  // Lane d: P(key letter of plain letter d at i | key trigram).
  const float* KeyRow(size_t i, int key_trigram) const {
    return KeyRowOf(tables_.rotated_p, tables_.reflected_p, variant_, Cipher(i),
                    key_trigram);
  }

  // Scales the row to the sum 1 and keeps the scale in the likelihood. A
  // row that lost every state (the model's probabilities underflowed) is
  // started afresh from the states the fixed letters allow.
  void Normalise(size_t i, float* row) {
    double sum = 0;
    for (int s = 0; s < kTri; ++s) sum += row[s];
    if (!(sum > 0)) {
      for (int s = 0; s < kTri; ++s) {
        row[s] = Allowed(i - 2, s / 676) && Allowed(i - 1, (s / 26) % 26) &&
                         Allowed(i, s % 26)
                     ? 1.0F
                     : 0.0F;
        sum += row[s];
      }
      if (!(sum > 0)) return;
    }
    log_likelihood_ += std::log(sum);
    const float scale = static_cast<float>(1.0 / sum);
    for (int s = 0; s < kTri; ++s) row[s] *= scale;
  }

  static void Prune(float* row) {
    const float cut = *std::max_element(row, row + kTri) * 1e-6F;
    for (int s = 0; s < kTri; ++s) {
      if (row[s] < cut) row[s] = 0;
    }
  }

  void Start(float* row) {
    for (int abc = 0; abc < kTri; ++abc) {
      if (!Allowed(0, abc / 676) || !Allowed(1, (abc / 26) % 26) ||
          !Allowed(2, abc % 26)) {
        continue;
      }
      row[abc] = tables_.trigram_p[abc] * tables_.trigram_p[KeyTrigram(2, abc)];
    }
    Normalise(2, row);
  }

  void Forward(size_t i) {
    float* from = Row(i - 1);
    float* to = Row(i);
    Prune(from);
    for (int abc = 0; abc < kTri; ++abc) {
      const float w = from[abc];
      if (w == 0) continue;
      const float* plain_row = tables_.plain_p.data() + abc * kLanes;
      const float* key_row = KeyRow(i, KeyTrigram(i - 1, abc));
      float* out = to + (abc % 676) * 26;
      for (int d = 0; d < 26; ++d) out[d] += w * plain_row[d] * key_row[d];
    }
    const int fixed = Fixed(i);
    if (fixed >= 0) {
      for (int s = 0; s < kTri; ++s) {
        if (s % 26 != fixed) to[s] = 0;
      }
    }
    Normalise(i, to);
  }

  // before[abc] (state at i) = the weight of every continuation of abc
  // through the states at i + 1 the forward pass kept (after[] is zero on
  // the others), scaled to the largest 1.
  void Backward(size_t i, const std::vector<float>& after,
                std::vector<float>& before) {
    const float* alpha = Row(i);
    float most = 0;
    for (int abc = 0; abc < kTri; ++abc) {
      if (alpha[abc] == 0) {
        before[abc] = 0;
        continue;
      }
      const float* plain_row = tables_.plain_p.data() + abc * kLanes;
      const float* key_row = KeyRow(i + 1, KeyTrigram(i, abc));
      const float* go_on = after.data() + (abc % 676) * 26;
      float sum = 0;
      for (int d = 0; d < 26; ++d) sum += plain_row[d] * key_row[d] * go_on[d];
      before[abc] = sum;
      most = std::max(most, sum);
    }
    if (most > 0) {
      const float scale = 1.0F / most;
      for (float& v : before) v *= scale;
    }
  }

  // The posterior of the states at i, summed into letters and pairs of
  // letters; the state at 2 also gives positions 0 and 1.
  void Collect(size_t i, const std::vector<float>& after) {
    const float* alpha = Row(i);
    std::array<double, 26> last{};
    std::array<double, 676> with_previous{};
    std::array<double, 676> with_second{};
    std::array<double, 26> first{};
    std::array<double, 26> second{};
    std::array<double, 676> first_two{};
    const bool start = i == 2;
    double total = 0;
    for (int s = 0; s < kTri; ++s) {
      const double g = static_cast<double>(alpha[s]) * after[s];
      if (g == 0) continue;
      total += g;
      last[s % 26] += g;
      with_previous[s % 676] += g;
      with_second[(s / 676) * 26 + s % 26] += g;
      if (start) {
        first[s / 676] += g;
        second[(s / 26) % 26] += g;
        first_two[s / 26] += g;
      }
    }
    if (!(total > 0)) return;  // nothing known: every weight stays 0
    auto put = [total](const auto& from, auto& into) {
      for (size_t x = 0; x < from.size(); ++x) {
        into[x] = static_cast<float>(from[x] / total);
      }
    };
    put(last, letters_[i].letter);
    put(with_previous, letters_[i].with_previous);
    put(with_second, letters_[i].with_second);
    if (start) {
      put(first, letters_[0].letter);
      put(second, letters_[1].letter);
      put(first_two, letters_[1].with_previous);
    }
  }

  const SearchTables& tables_;
  Variant variant_;
  const std::vector<uint8_t>& cipher_;
  const std::vector<int>& fixed_;
  size_t begin_ = 0;
  double log_likelihood_ = 0;
  std::vector<float> alpha_;  // forward weights, one row of kTri a position
  std::vector<Letters> letters_;
};

struct Searched {
  std::vector<uint8_t> plain;
  std::vector<float> belief;  // posterior of the pair taken at each position
  double likelihood = 0;      // the pieces' forward sums, nats
  int64_t score = 0;          // quadgram sum of both streams, hundredths
  bool ok = false;
};

// Takes the letters [take_begin, take_end) from the piece's posterior,
// each after the ones before it. At each position the pair of letters
// with the highest posterior is taken (that maximises the expected number
// of right letters). Under Vigenère the two streams can change places
// (c = p + k = k + p): the pair {x, c - x} is then unordered, its
// probability the sum of both, and which of its letters goes into the
// first stream is decided by the pair of positions before it, whichever
// way of joining them the posterior holds likelier.
void TakeLetters(const PieceSearch& search, const std::vector<uint8_t>& cipher,
                 const std::vector<int>& fixed, Variant variant,
                 size_t take_begin, size_t take_end, Searched& out) {
  const bool mirrored = variant == Variant::kVigenere;
  for (size_t i = take_begin; i < take_end; ++i) {
    const std::array<float, 26>& p = search.At(i).letter;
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
    int partner = KeyLetter(variant, cipher[i], best);
    if (fixed[i] >= 0) {
      // The pair holds the fixed letter (the search allowed no other).
      if (best != fixed[i]) std::swap(best, partner);
      best = fixed[i];
    } else if (mirrored && partner != best && i > 0) {
      // Join to the position before, or to the one before that where the
      // position before reads the same in both streams.
      size_t j = i - 1;
      const std::array<float, 676>* joint = &search.At(i).with_previous;
      const int before = out.plain[j];
      if (KeyLetter(variant, cipher[j], before) == before && i >= 2) {
        j = i - 2;
        joint = &search.At(i).with_second;
      }
      const int s1 = out.plain[j];
      const int s2 = KeyLetter(variant, cipher[j], s1);
      const float keep = (*joint)[s1 * 26 + best] + (*joint)[s2 * 26 + partner];
      const float swap = (*joint)[s1 * 26 + partner] + (*joint)[s2 * 26 + best];
      if (swap > keep) std::swap(best, partner);
    }
    out.plain[i] = static_cast<uint8_t>(best);
    out.belief[i] = std::max(0.0F, best_p);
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
  const SearchTables& tables = TablesFor(language);
  const size_t n = cipher.size();
  Searched result;
  result.plain.assign(n, 0);
  result.belief.assign(n, 0);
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
    result.likelihood += search.Run(begin, end);
    TakeLetters(search, cipher, fixed, variant, take_begin, take_end, result);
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
  result.evidence = Evidence(TablesFor(options.language), best_variant, cipher);
  return result;
}

}  // namespace core::analysis
