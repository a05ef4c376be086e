// Which cipher branch a set of radio-group settings runs, the caption that
// names a branch in the tests panel, and why a combination has none.
#ifndef CORE_BRANCHES_H_
#define CORE_BRANCHES_H_

#include "core/key_settings.h"

namespace core {

// Branches are numbered 1..kLastBranch; 0 means none.
inline constexpr int kLastBranch = 30;

// The branch for a combination of settings, or 0 with the reason why the
// combination cannot work.
struct BranchChoice {
  int branch = 0;
  // UTF-8 warning text naming the setting to change; empty when there is a
  // branch.
  const char* reason = "";
};

// The settings of the radio groups "Key-Verwendung", "Arbeitsrichtung",
// "Verfahren", "Keyword-Nutzung" and "Matrix-Eintrag", from the key mode
// table. Every combination either has a branch or a reason; a value that is
// none of the enum's items has no branch and a general reason.
BranchChoice ChooseBranch(KeyMode key_mode, Direction direction,
                          Procedure procedure, KeywordUsage keyword_usage,
                          MatrixEntry matrix_entry);
// The same for the five settings of `settings`.
BranchChoice ChooseBranch(const KeySettings& settings);

// The branch of ChooseBranch alone: 1..kLastBranch, or 0.
int SelectBranch(KeyMode key_mode, Direction direction, Procedure procedure,
                 KeywordUsage keyword_usage, MatrixEntry matrix_entry);

// UTF-8 caption for branches 1..kLastBranch. Branch 0 (and anything out of
// range) has no caption; an empty string is returned so callers never see a
// null.
const char* BranchCaption(int branch);

}  // namespace core

#endif  // CORE_BRANCHES_H_
