// The key step and the cipher run of one branch over a cleaned text that
// arrives in pieces, with the output and key text of BuildKeyText followed
// by RunBranch over the whole, so that a filter needs memory for one piece
// only, whatever the length of the text.
//
// How a key mode's key follows piece by piece is its row's `piecewise`
// (core/key_modes.h); a mode whose row says kWholeText runs whole. What
// each key mode needs before the first piece:
// - key repeater from position 1, classic auto-key (both directions),
//   stream key when encoding: nothing; every key letter follows from the
//   letters before it.
// - key repeater from a later position: the length of the whole text (the
//   positions before it take the keyword where it stood at the end).
// - running key, stream key when decoding: the length of the whole text,
//   to know before any output whether the key text is long enough; the key
//   letters themselves are read along from their own text.
// - extended auto-key when encoding: the last letter of the text, which is
//   the key of the first position.
// - extended auto-key when decoding: the whole text. The first position's
//   key is the last plain-text letter, which only decoding everything
//   behind it gives.
#ifndef CORE_PIECEWISE_CIPHER_H_
#define CORE_PIECEWISE_CIPHER_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "core/cipher.h"
#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/random_source.h"

namespace core {

enum class PiecewiseNeed {
  kNothing,    // runs piece by piece from the start
  kSummary,    // needs InputSummary of the whole text first
  kWholeText,  // cannot run in pieces
};

// For the settings and the branch ChooseBranch gives them (1..kLastBranch).
PiecewiseNeed NeedOf(const KeySettings& settings, int branch);

// What a first pass finds about the whole cleaned text.
struct InputSummary {
  std::size_t length = 0;
  char last_letter = '\0';  // of a text of at least one letter
};

// The warning BuildKeyText gives for a text of `length` letters, where
// `along` is the number of letters of the text read along (the cleaned
// running key or brought-back key; enough when above `length`).
KeyWarning PiecewiseWarning(const KeySettings& settings, std::size_t length,
                            std::size_t along);

// The extended auto-key when encoding runs in pieces only from this length
// on; a shorter text ends inside the block of keyword and blender letter.
std::size_t ExtendedAutoKeyPiecewiseFrom(const KeySettings& settings);

// A text of `length` letters that ends inside that block runs whole,
// though NeedOf allows pieces.
bool EndsInsideKeyBlock(const KeySettings& settings, std::size_t length);

class PiecewiseCipher {
 public:
  // `summary` must hold for the whole text where NeedOf asks for it;
  // RunningKeyText and EnteredKeyText are not used (see Feed). The
  // settings must not give a warning, and their NeedOf is not kWholeText.
  PiecewiseCipher(const KeySettings& settings, int branch,
                  const InputSummary& summary, RandomSource& random);

  // The start of the key text, written before the first piece's part.
  std::string_view KeyTextHead() const { return head_; }

  // Ciphers the next piece of cleaned text into out[0..input.size()) and
  // appends the key text's next part to `key_text` unless it is null.
  // `along` holds the next input.size() letters of the text read along
  // (KeyIsReadAlong), else nothing.
  void Feed(std::string_view input, std::string_view along, char* out,
            std::string* key_text);

 private:
  void FeedPositionwise(std::string_view input, const char* key, char* out);
  void FeedAutoKeyDecode(std::string_view input, char* out,
                         std::string* key_text);

  KeySettings settings_;
  PiecewiseKey piecewise_;
  BranchComputation computation_;
  InputSummary summary_;
  RandomSource& random_;
  std::size_t done_ = 0;  // letters ciphered so far
  std::string head_;
  std::string period_;  // the repeater's keyword, repeated
  std::string block_;   // the extended auto-key's placeholders, keyword
                        // and blender letter
  std::string key_;     // the key letters of the piece at hand
  std::string lag_;     // the letters a later key still needs
  std::string work_;
};

}  // namespace core

#endif  // CORE_PIECEWISE_CIPHER_H_
