// The key repeater with its keyword set in from an insert position P
// ("... einfügen ab", 1..100): from P on the key is the keyword from its
// first letter, and the letters before P continue where the keyword stood
// at the end of the text, as if position 1 followed the last one. Letter k
// of n takes keyword letter ((k - P) mod n) mod L. Unless n is a multiple
// of L, the key therefore jumps in phase at P, and the periodic breaker,
// which reads one period throughout, sees two keys: it gets the longer
// stretch right and the letters of the other wrong, or, when both
// stretches are long, nothing at all.
#ifndef CORE_ANALYSIS_REPEATER_ATTACK_H_
#define CORE_ANALYSIS_REPEATER_ATTACK_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/analysis/key_recovery.h"

namespace core::analysis {

// A place where the phase of a periodic key may jump: the letters read
// round from `split` (the letters before the insert position, P - 1) are
// periodic with `period`.
struct PhaseJump {
  int period = 0;
  int64_t split = 0;
  double index = 0;     // pooled index of coincidence of the columns
  double evidence = 0;  // what the jumps are ranked by (see below)
};

// For each period 2..20 that does not divide the number of letters, the
// split 1..99 (and before the last letter) whose columns, read round from
// the split, have the highest index of coincidence over random letters
// (evidence: that excess weighed by the square root of the pairs, so that
// a multiple of the period does not win over the period). The best
// `count` of them, best first. The index finds the period and the split
// to within a few letters: moving the split by one moves only one letter
// to another column.
std::vector<PhaseJump> FindPhaseJumps(std::string_view text, size_t count);

// The same over the columns' fit to the language's letters, for the
// Vigenere shifts and for the Beaufort ones: evidence is the fit of every
// column at its best shift over random letters (nats), less log 26 for
// each key letter and for the split; index is not set. Short columns
// share few letters, so that their index says little; their letters still
// look like the language.
std::vector<PhaseJump> FitPhaseJumps(std::string_view text, Language language,
                                     size_t count);

// The periodic breaker (BreakCipher, whose result it is when the key does
// not jump), then the insert position:
// - When the breaker found a key, the split where its keyword jumps in
//   phase, settled letter by letter on the decryption's likelihood under
//   the five-letter model (both ways: the keyword found may be the one
//   before or after the jump); taken only when it gains more than one
//   more key letter would have to.
// - When it found no plausible plain text, the best few jumps of
//   FindPhaseJumps whose columns come at least half way from random
//   letters to the language and, in texts under 160 letters for periods
//   whose columns hold under 20 letters, the best few of FitPhaseJumps
//   (all of the key length asked for, if any): the letters read round
//   from the split broken with the period, then the split settled as
//   above.
// The result has the keyword from its first letter and insert_position;
// its plain text is in the text's order. Progress and cancel as
// BreakCipher (cancelled: not ok).
BreakResult BreakRepeater(std::string_view text, const BreakOptions& options);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_REPEATER_ATTACK_H_
