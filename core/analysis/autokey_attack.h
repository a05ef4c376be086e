// Breaking the classic auto-key ("Auto-Key - Klassisch") from its cipher
// text alone. The key of that mode is a primer followed by the plain text
// itself, so the plain letter at position j is the key of position j + L
// (L the primer's length). Each primer letter therefore fixes one chain of
// plain letters, the positions that are equal modulo L: the chains are
// fitted one by one to the language's letter frequencies, and the primer is
// then refined by hill climbing on quadgram log-probabilities of the whole
// decryption.
#ifndef CORE_ANALYSIS_AUTOKEY_ATTACK_H_
#define CORE_ANALYSIS_AUTOKEY_ATTACK_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"

namespace core::analysis {

// The longest primer the search tries when none is given.
inline constexpr int kMaxPrimerLength = 20;

// The variants name how the program enciphers with the primer and plain
// text as key (Variant as for the periodic key):
//   kVigenere          c = p + k  ("Vigenère", "Standard", branch 1)
//   kVigenereReversed  c = p - k  ("Vigenère", "Revers", branch 8)
//   kBeaufort          c = k - p  ("Beaufort", either matrix entry, branch 3)
// Unlike a repeated key, the reversed Vigenère is no twin of the plain one
// here: the key is the plain text, which cannot be negated.

struct AutoKeyOptions {
  Language language = Language::kGerman;
  int primer_length = 0;           // 0: try 1 .. kMaxPrimerLength
  std::optional<Variant> variant;  // nullopt: try all three
  // Called now and then with the fraction done (0..1); false cancels.
  std::function<bool(double)> progress;
  uint64_t seed = 1;  // the restarts are deterministic for a seed
};

struct AutoKeyResult {
  // A solution was found and its plain text is plausible for the language
  // (see plausibility.h). False also for too little text and when
  // cancelled; primer and plaintext are then empty.
  bool ok = false;
  bool cancelled = false;
  Variant variant = Variant::kVigenere;
  std::string primer;     // A..Z
  std::string plaintext;  // one letter per letter of the cipher text
  // Mean quadgram log-probability per quadgram of the best decryption
  // found, also when it is not plausible: the evidence for "no solution".
  double score = 0;
  // 0..1: how far the score lies between random letters and the language.
  double fit = 0;
  double confidence = 0;  // 0..1
  int primer_length = 0;  // of the best decryption found, also when not ok
};

// Bytes other than A-Z are skipped.
AutoKeyResult BreakAutoKey(std::string_view text,
                           const AutoKeyOptions& options);

// Decrypts the letters A-Z of `letters` (other bytes skipped) with the
// primer followed by the plain text as key; non-letters in the primer are
// skipped, and an empty primer leaves the letters as they are.
std::string DecryptAutoKey(std::string_view letters, std::string_view primer,
                           Variant variant);

// Enciphers the letters A-Z of `plain` (other bytes skipped) as the
// program's branches 1, 8 and 3 do with the key text primer + plain.
std::string EncryptAutoKey(std::string_view plain, std::string_view primer,
                           Variant variant);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_AUTOKEY_ATTACK_H_
