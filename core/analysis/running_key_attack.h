// Breaking a running-key cipher from its cipher text alone. The key is a
// text of the language as well, so both streams are searched together: a
// forward-backward pass over the last five letters of the one stream (the
// other follows from the cipher), weighted by the six-letter model
// P(f | abcde) of both streams, gives at every position how likely each
// pair of letters is over every pair of streams; the likeliest pair is
// taken, and a Viterbi pass sorts the pairs into the two streams.
// The attack cannot tell which of the two streams was the message; it
// returns both.
#ifndef CORE_ANALYSIS_RUNNING_KEY_ATTACK_H_
#define CORE_ANALYSIS_RUNNING_KEY_ATTACK_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"

namespace core::analysis {

// Letters 'A'..'Z' fix the letter of the first stream (the one reported as
// plaintext) at that position; any other byte leaves it free. Position k of
// the string belongs to letter k of the cipher text (letters only).
using FixedLetters = std::string;

struct RunningKeyOptions {
  Language language = Language::kGerman;
  // The program's procedures for the running key: kVigenere (c = p + k) and
  // kBeaufort (c = k - p). nullopt: both, the better is kept.
  // kVigenereReversed (c = p - k) is Beaufort with the streams exchanged.
  std::optional<Variant> variant;
  FixedLetters fixed_plain;
  // Called now and then with the fraction done (0..1); false cancels.
  std::function<bool(double)> progress;
};

struct RunningKeyResult {
  bool ok = false;  // false: fewer than four letters, or cancelled
  Variant variant = Variant::kVigenere;
  std::string plaintext;  // A..Z, one per letter of the cipher text
  std::string key_text;   // the other stream: enciphers plaintext to the text
  // Per letter '+' where the attack trusts the pair of letters (its
  // posterior is at least 0.7), '.' where it does not.
  std::string trusted;
  double trusted_share = 0;  // share of '+' in `trusted`, 0..1
  // Mean natural log-probability of a quadgram of the two streams; compare
  // with LanguageStats::quadgram_mean_log (the language) and
  // quadgram_random_log (random letters).
  double score = 0;
  // (score - random) / (language - random), not clamped: near 1 for two
  // streams of prose, well below for a stream cipher or random letters.
  double fit = 0;
  // log P(text | two streams of the language) - log P(text | random
  // letters) under the found procedure, in nats, summed over every pair of
  // streams, over the first 2,000 letters at most: the test between a
  // running key and a random stream (random letters lose about 0.25-0.35
  // nats a letter, two streams of prose win about 0.25-0.3 on average).
  double evidence = 0;
};

// Bytes other than A-Z are skipped. Time and memory grow linearly with the
// number of letters (long texts are searched in overlapping pieces).
RunningKeyResult BreakRunningKey(std::string_view text,
                                 const RunningKeyOptions& options);

// The second stream for a first stream `first` (letters A..Z, one per
// cipher letter; any other byte gives '?'): c - p for Vigenère, c + p for
// Beaufort, p - c for the reversed Vigenère.
std::string OtherStream(std::string_view cipher_letters, std::string_view first,
                        Variant variant);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_RUNNING_KEY_ATTACK_H_
