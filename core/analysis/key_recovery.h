// Breaking a periodic cipher from its cipher text alone: per column the
// shift that fits the language's letter frequencies, then hill climbing on
// quadgram log-probabilities of the whole decryption.
#ifndef CORE_ANALYSIS_KEY_RECOVERY_H_
#define CORE_ANALYSIS_KEY_RECOVERY_H_

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/language.h"

namespace core::analysis {

enum class Variant {
  kVigenere,          // c = p + k
  kVigenereReversed,  // c = p - k
  kBeaufort,          // c = k - p
};

// German: "Vigenère", "Vigenère revers", "Beaufort" (UTF-8).
const char* VariantName(Variant variant);

struct ShiftScore {
  char key_letter = 'A';
  double score = 0;  // chi-squared against the language, lower is better
};

struct ColumnFit {
  std::array<int64_t, 26> counts{};  // letters of this column of the cipher
  ShiftScore best;
  ShiftScore second;
};

struct BreakOptions {
  Language language = Language::kGerman;
  int key_length = 0;              // 0: estimate
  std::optional<Variant> variant;  // nullopt: try all three, keep the best
  // Called now and then with the fraction done (0..1); false cancels.
  std::function<bool(double)> progress;
  uint64_t seed = 1;  // the restarts are deterministic for a seed
  // The letters of the whole text when `text` holds only its first ones (a
  // caller that reads a long text once keeps only what the search needs);
  // 0: `text` is the whole. Only the key repeater's insert position
  // depends on it (BreakRepeater).
  int64_t total_letters = 0;
};

struct BreakResult {
  bool ok = false;  // false: too little text, cancelled, nothing found
  int key_length = 0;
  Variant variant = Variant::kVigenere;
  std::string key;                 // A..Z
  std::string plaintext;           // decryption of the letters of the text
  double score = 0;                // quadgram log-probability per quadgram
  double confidence = 0;           // 0..1
  std::vector<ColumnFit> columns;  // per key position, chosen variant
  // Where the keyword starts (1-based, "... einfügen ab" of the key
  // repeater): from here on the key is the keyword from its first letter,
  // the letters before it continue where the keyword stood at the end of
  // the text. BreakCipher always gives 1 (see BreakRepeater); the columns
  // then count the letters from the insert position round the end.
  int insert_position = 1;
};

// The letters a longer text is searched on; the key found there is then
// applied to the whole text. Keys of up to 20 letters come out whole from
// 20 letters a key letter on (README, "How well it breaks": 100 % at
// N = 20 L in every cell), the longest key of 40 needs 800 letters; the
// search costs about 25 microseconds a letter (1 MB took 30 s), 10,000
// letters 0.2 s.
inline constexpr int64_t kPeriodicSearchLetters = 10000;

// Bytes other than A-Z are skipped. A text of more than kPeriodicSearchLetters
// letters is searched on its first kPeriodicSearchLetters, and the result
// (plain text, score, columns) is that of the key on the whole text.
BreakResult BreakCipher(std::string_view text, const BreakOptions& options);

// The free choices of the periodic breaker's result in key letters: the
// key's letters, and two more for an insert position beyond 1.
int FreeKeyLetters(const BreakResult& result);

// Whether the periodic breaker's result is a plausible plain text, and not
// only the best key it could squeeze out of noise with FreeKeyLetters free
// choices.
bool IsPlausibleBreak(const BreakResult& result, Language language);

// Decrypts the letters A-Z of `letters` (other bytes skipped) with the key
// repeated; an empty key or one without letters leaves the letters as they
// are.
std::string Decrypt(std::string_view letters, std::string_view key,
                    Variant variant);

// Decrypts as the key repeater forms its key with the keyword set in from
// `insert_position` (1-based): letter k takes keyword letter
// ((k - P) mod n) mod L, n the number of letters. Position 1 (or less, or
// beyond the letters) is Decrypt.
std::string DecryptFromPosition(std::string_view letters, std::string_view key,
                                Variant variant, int insert_position);

// What BreakCipher reports for a key it settled on: the decryption of the
// letters A-Z of `text` with `key` (at least one letter) set in from
// `insert_position`, its score, confidence and columns; ok.
BreakResult ResultOfKey(std::string_view text, std::string_view key,
                        Variant variant, int insert_position,
                        Language language);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_KEY_RECOVERY_H_
