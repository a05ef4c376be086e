// Which cipher branch a set of radio-group settings runs, the caption that
// names a branch in the tests panel, and why a combination has none.
#ifndef CORE_BRANCHES_H_
#define CORE_BRANCHES_H_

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

// The arguments are the item indices of the radio groups "Key-Verwendung"
// (0..4), "Arbeitsrichtung" (0..1), "Verfahren" (0..1), "Keyword-Nutzung"
// (0..1) and "Matrix-Eintrag" (0..1). Every combination either has a branch
// or a reason; an index out of range has no branch and a general reason.
BranchChoice ChooseBranch(int key_mode, int direction, int procedure,
                          int keyword_usage, int matrix_entry);

// The branch of ChooseBranch alone: 1..kLastBranch, or 0.
int SelectBranch(int key_mode, int direction, int procedure, int keyword_usage,
                 int matrix_entry);

// UTF-8 caption for branches 1..kLastBranch. Branch 0 (and anything out of
// range) has no caption; an empty string is returned so callers never see a
// null.
const char* BranchCaption(int branch);

}  // namespace core

#endif  // CORE_BRANCHES_H_
