// Which of the six cipher branches a set of radio-group settings runs, and
// the caption that names a branch in the tests panel.
#ifndef CORE_BRANCHES_H_
#define CORE_BRANCHES_H_

namespace core {

// The arguments are the item indices of the radio groups "Key-Verwendung"
// (0..4), "Arbeitsrichtung" (0..1), "Verfahren" (0..1), "Keyword-Nutzung"
// (0..1) and "Matrix-Eintrag" (0..1). Returns 1..6 for the sixteen
// combinations that have a branch and 0 for every other combination,
// including any index out of range.
int SelectBranch(int key_mode, int direction, int procedure, int keyword_usage,
                 int matrix_entry);

// UTF-8 caption for branches 1..6. Branch 0 (and anything out of range) has
// no caption; an empty string is returned so callers never see a null.
const char* BranchCaption(int branch);

}  // namespace core

#endif  // CORE_BRANCHES_H_
