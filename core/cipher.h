// The per-character rules of the Vigenère and Beaufort ciphers and the
// cipher branches built on them. Texts are Windows-1252 byte strings.
#ifndef CORE_CIPHER_H_
#define CORE_CIPHER_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "core/vector_paths.h"

namespace core {

// The rules take character codes (0..255) and do not check for letters:
// any code goes through the same signed arithmetic with a single correction
// step, and the low eight bits of the result are returned. For letters
// (A = 0 .. Z = 25) they give (P + K), (P - K) and (K - P) mod 26.
uint8_t VigenereAdd(int p, int k);
uint8_t VigenereSubtract(int p, int k);
uint8_t BeaufortSubtract(int p, int k);

using Rule = uint8_t (*)(int p, int k);

// Put in the output for a position that has no key character.
inline constexpr char kMissingKeyChar = '?';

struct CipherResult {
  std::string OutputText;
  std::string KeyText;
};

// Auto-key decoding: the key is the keyword followed by the text decoded so
// far, so position j (beyond the keyword) uses the output of position j - L.
// OutputText always has input.size() characters. KeyText starts as the
// keyword (also when the keyword is longer than the input) and is extended
// by every output character used as a key. An empty keyword leaves no key
// character for any position: every output character is kMissingKeyChar
// and KeyText stays empty.
CipherResult AutoKeyDecode(Rule rule, std::string_view input,
                           std::string_view keyword);

// Runs branch 1..kLastBranch (core/branches.h) over the whole input.
// - Positionwise branches (1-4, 7, 8, 11-26) apply one rule position by
//   position against key_text and return key_text unchanged; positions
//   beyond the end of key_text give kMissingKeyChar, so the output always
//   has input.size() characters.
// - The auto-key decoders (5, 6, 9, 10) ignore key_text and return the key
//   they built from the keyword (see AutoKeyDecode).
// - The extended auto-key decoders (27-30) take key_text as the key step
//   lays it out for decoding (a placeholder for each position before the
//   insert position, then the keyword) and complete the key of encoding
//   from it: blender_letter behind the keyword, and every other position
//   from the plain text decoded so far (position 1 from the last plain-text
//   character, every other one from the character before it). Output and
//   returned key text have input.size() characters; a position whose key
//   character cannot be known gives kMissingKeyChar in both. When the text
//   reaches beyond the block, a keyword or blender character that is
//   kMissingKeyChar counts as unknown too: its position, and any position
//   keyed by an unknown one, gives kMissingKeyChar (a keyword the analysis
//   cannot know decodes every other letter).
// Any other branch number yields an empty output and key_text unchanged.
// key_text is taken by value: a caller that no longer needs it moves it in,
// and the positionwise branches hand it back without a copy, the auto-key
// decoders build their key in its storage. The output may take over the
// storage of `storage` (the previous output text, say), whose content does
// not matter.
// What a branch does with its key, and which rule it applies; for running a
// branch over a text in pieces (core/piecewise_cipher.h).
enum class BranchKeyUse {
  kPositionwise,     // the key text, position by position
  kAutoKey,          // keyword, then the plain text decoded so far
  kExtendedAutoKey,  // keyword and blender set in the decoded plain text
};
enum class BranchRule { kAdd, kSubtract, kBeaufort };

struct BranchComputation {
  BranchKeyUse key;
  BranchRule rule;
};

// For branches 1..kLastBranch; any other number gives that of branch 1.
BranchComputation ComputationOf(int branch);

// Calls f with an object of the rule type (core/vector_paths.h) that `rule`
// names, so that each loop over a text is compiled once per rule.
template <typename F>
auto WithRule(BranchRule rule, F&& f) {
  switch (rule) {
    case BranchRule::kAdd:
      return f(AddRule{});
    case BranchRule::kSubtract:
      return f(SubtractRule{});
    case BranchRule::kBeaufort:
      break;
  }
  return f(BeaufortRule{});
}

CipherResult RunBranch(int branch, std::string_view input, std::string key_text,
                       std::string_view keyword,
                       std::string_view blender_letter = {},
                       std::string storage = {});

}  // namespace core

#endif  // CORE_CIPHER_H_
