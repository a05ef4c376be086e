/*
 * Slides a known word along the cipher letters and ranks the places where it could stand, either
 * in the plain text or in the key. Each placement yields the partner letters of the other stream,
 * and these are scored as language together with the letters already fixed around them. FixHit
 * writes the plain letters of a chosen hit into a mask of capitals and dots; SearchCrib reads its
 * fixed letters in the same form, so one accepted word can constrain the search for the next.
 * Positions count letters A-Z of the text, not its bytes.
 */
#include "core/analysis/crib_search.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/letter_codes.h"
#include "core/analysis/periodicity.h"

namespace core::analysis {
namespace {

// Solves the variant's rule for the key. Under c = p + k, cipher H (7) over plain E (4) gives 7 -
// 4 = 3, the key letter D.
int KeyFromPlain(Variant variant, int c, int p) {
  switch (variant) {
    case Variant::kVigenere:
      return Mod26(c - p);
    case Variant::kBeaufort:
      return Mod26(c + p);
    case Variant::kVigenereReversed:
      return Mod26(p - c);
  }
  return 0;
}

// The same rules solved for the plain letter; only Beaufort, c = k - p, subtracts the cipher
// letter.
int PlainFromKey(Variant variant, int c, int k) {
  switch (variant) {
    case Variant::kVigenere:
      return Mod26(c - k);
    case Variant::kBeaufort:
      return Mod26(k - c);
    case Variant::kVigenereReversed:
      return Mod26(c + k);
  }
  return 0;
}

// Letters 0..25 of the plain stream for the placement, -1 where unknown.
std::vector<int> PlainUnder(const std::string& cipher, const std::string& crib,
                            size_t position, Stream crib_in, Variant variant) {
  std::vector<int> plain(crib.size());
  for (size_t j = 0; j < crib.size(); ++j) {
    const int c = cipher[position + j] - 'A';
    const int x = crib[j] - 'A';
    // The result is the plain stream in both cases: a crib in the plain text is copied, one in the
    // key is deciphered against the cipher letters.
    plain[j] = crib_in == Stream::kPlain ? x : PlainFromKey(variant, c, x);
  }
  return plain;
}

// The mean quadgram log-probability of `stream` (codes, -1 unknown) over
// the quadgrams that touch [from, to) and hold known letters only; the
// letter log-probabilities when no such quadgram exists.
double Fit(const std::vector<int>& stream, size_t from, size_t to,
           const LanguageStats& stats) {
  int64_t sum = 0;
  int64_t count = 0;
  // A quadgram starting three places earlier still reaches `from`. For [5, 8) the starts run from
  // 2 to 7, as far as the stream goes on for three more letters.
  const size_t first = from >= 3 ? from - 3 : 0;
  for (size_t i = first; i + 3 < stream.size() && i < to; ++i) {
    const int a = stream[i], b = stream[i + 1], c = stream[i + 2],
              d = stream[i + 3];
    if (a < 0 || b < 0 || c < 0 || d < 0) continue;
    // The index reads the quadgram as a number in base 26: ABCD is ((0 * 26 + 1) * 26 + 2) * 26 +
    // 3 = 731.
    sum += stats.quadgram_log_centi[((a * 26 + b) * 26 + c) * 26 + d];
    ++count;
  }
  if (count > 0) return static_cast<double>(sum) / 100.0 / count;
  double letters = 0;
  // Reached for instance by a two-letter crib with no fixed neighbours. There is no test for -1
  // here, so the caller must have filled [from, to).
  for (size_t i = from; i < to; ++i) letters += stats.letter_log[stream[i]];
  // A letter log-probability stands for a quadgram's four letters.
  return to > from ? 4.0 * letters / (to - from) : 0.0;
}

// The crib's letters, a-z taken as capitals.
std::string CribLetters(std::string_view crib) {
  std::string word;
  for (const char c : crib) {
    if (c >= 'a' && c <= 'z') {
      word.push_back(static_cast<char>(c - 'a' + 'A'));
    } else if (c >= 'A' && c <= 'Z') {
      word.push_back(c);
    }
  }
  return word;
}

}  // namespace

std::vector<CribHit> SearchCrib(std::string_view text, std::string_view crib,
                                const CribOptions& options) {
  const std::string cipher = ExtractLetters(text);
  const std::string word = CribLetters(crib);
  std::vector<CribHit> hits;
  if (word.empty() || word.size() > cipher.size()) return hits;
  const LanguageStats& stats = StatsFor(options.language);
  const size_t n = cipher.size();
  std::vector<int> fixed(n, -1);
  for (size_t i = 0; i < n && i < options.fixed_plain.size(); ++i) {
    const char f = options.fixed_plain[i];
    if (f >= 'A' && f <= 'Z') fixed[i] = f - 'A';
  }
  // The other stream wherever the fixed letters make it known.
  std::vector<int> fixed_key(n, -1);
  for (size_t i = 0; i < n; ++i) {
    if (fixed[i] >= 0) {
      // A fixed plain letter and its cipher letter together determine the key letter at that
      // place.
      fixed_key[i] = KeyFromPlain(options.variant, cipher[i] - 'A', fixed[i]);
    }
  }
  std::vector<Stream> streams = {Stream::kPlain};
  // Under c = p + k both roles give the same partner letters c - x, so the key pass is left out;
  // the other two rules are not symmetric.
  if (options.variant != Variant::kVigenere) streams.push_back(Stream::kKey);
  std::vector<int> other_stream;
  for (const Stream crib_in : streams) {
    // The other stream: fixed letters, and the crib's partner letters.
    other_stream = crib_in == Stream::kPlain ? fixed_key : fixed;
    for (size_t at = 0; at + word.size() <= n; ++at) {
      const std::vector<int> plain =
          PlainUnder(cipher, word, at, crib_in, options.variant);
      bool fits = true;
      for (size_t j = 0; j < word.size() && fits; ++j) {
        // The comparison is between plain letters even when the crib stands in the key. A single
        // contradiction drops the placement before `other_stream` is touched.
        fits = fixed[at + j] < 0 || fixed[at + j] == plain[j];
      }
      if (!fits) continue;
      CribHit hit;
      hit.position = at;
      hit.crib_in = crib_in;
      hit.other.resize(word.size());
      for (size_t j = 0; j < word.size(); ++j) {
        const int c = cipher[at + j] - 'A';
        // Cipher LXF with ATT as Vigenère plain text gives the key letters LEM. For a crib in the
        // key the partner is the plain text, which is already worked out.
        const int other = crib_in == Stream::kPlain
                              ? KeyFromPlain(options.variant, c, plain[j])
                              : plain[j];
        hit.other[j] = static_cast<char>('A' + other);
        other_stream[at + j] = other;
      }
      // Scored only after all partner letters are in place, so that quadgrams can span them and
      // the known letters on either side.
      hit.score = Fit(other_stream, at, at + word.size(), stats);
      hits.push_back(std::move(hit));
      // Put back what the other stream held before this placement.
      const std::vector<int>& before =
          crib_in == Stream::kPlain ? fixed_key : fixed;
      std::copy(before.begin() + at, before.begin() + at + word.size(),
                other_stream.begin() + at);
    }
  }
  const size_t kept = std::min(options.max_hits, hits.size());
  std::partial_sort(hits.begin(), hits.begin() + kept, hits.end(),
                    [](const CribHit& a, const CribHit& b) {
                      // Equal scores go by the earlier position. Only the kept front of the list
                      // is sorted; the rest is cut off.
                      return a.score > b.score ||
                             (a.score == b.score && a.position < b.position);
                    });
  hits.resize(kept);
  return hits;
}

// Needs the text, crib and variant the hit was found with, as the plain letters are worked out
// anew from them.
FixedLetters FixHit(std::string_view text, std::string_view crib,
                    const CribHit& hit, Variant variant, FixedLetters fixed) {
  const std::string cipher = ExtractLetters(text);
  const std::string word = CribLetters(crib);
  // Only ever grows the mask; the added places count as unknown.
  if (fixed.size() < cipher.size()) fixed.resize(cipher.size(), '.');
  if (word.empty() || hit.position + word.size() > cipher.size()) return fixed;
  const std::vector<int> plain =
      PlainUnder(cipher, word, hit.position, hit.crib_in, variant);
  for (size_t j = 0; j < plain.size(); ++j) {
    // Overwrites whatever the mask held there, and with plain letters even for a hit in the key.
    fixed[hit.position + j] = static_cast<char>('A' + plain[j]);
  }
  return fixed;
}

}  // namespace core::analysis
