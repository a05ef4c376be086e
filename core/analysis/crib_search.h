// Crib dragging for the key modes whose key is text of the language (the
// running key, the classic and the extended auto-key): a probable word is
// laid at every position of one stream, and what the other stream then
// reads there is ranked by how well it fits the language. A hit the user
// chooses fixes those letters for the next search (and for the running-key
// attack, RunningKeyOptions::fixed_plain).
#ifndef CORE_ANALYSIS_CRIB_SEARCH_H_
#define CORE_ANALYSIS_CRIB_SEARCH_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/running_key_attack.h"

namespace core::analysis {

// The first stream is the plain text, the second the key text; a cipher
// letter joins them as the variant says (Vigenère c = p + k, Beaufort
// c = k - p, reversed Vigenère c = p - k).
enum class Stream { kPlain, kKey };

struct CribHit {
  size_t position = 0;  // 0-based, among the letters of the cipher text
  Stream crib_in = Stream::kPlain;
  std::string other;  // what the other stream reads under the crib
  // Mean natural log-probability per quadgram of the other stream around
  // the crib (fixed letters next to it taken in); higher is better.
  double score = 0;
};

struct CribOptions {
  Language language = Language::kGerman;
  Variant variant = Variant::kVigenere;
  // Letters of the plain stream fixed by earlier hits ('A'..'Z'; any other
  // byte is free), as FixHit builds them. A placement that contradicts
  // them is no hit.
  FixedLetters fixed_plain;
  size_t max_hits = 50;
};

// Every placement of the letters of `crib` (a-z taken as A-Z) in either stream
// (under Vigenère the two streams are interchangeable and only the plain one is
// tried), best first. Bytes of `text` other than A-Z are skipped. An empty
// crib, or one longer than the text, gives no hits.
std::vector<CribHit> SearchCrib(std::string_view text, std::string_view crib,
                                const CribOptions& options);

// `fixed` (grown to the number of letters of `text`) with the plain letters
// that `hit` of `crib` implies.
FixedLetters FixHit(std::string_view text, std::string_view crib,
                    const CribHit& hit, Variant variant, FixedLetters fixed);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_CRIB_SEARCH_H_
