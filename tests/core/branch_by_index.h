// ChooseBranch by the item indices of the five radio groups, as the tests
// walk them (any int, also one outside a group's items).
#ifndef TESTS_CORE_BRANCH_BY_INDEX_H_
#define TESTS_CORE_BRANCH_BY_INDEX_H_

#include "core/branches.h"

namespace testing_core {

inline core::BranchChoice ChooseBranchByIndex(int key_mode, int direction,
                                              int procedure, int keyword_usage,
                                              int matrix_entry) {
  return core::ChooseBranch(static_cast<core::KeyMode>(key_mode),
                            static_cast<core::Direction>(direction),
                            static_cast<core::Procedure>(procedure),
                            static_cast<core::KeywordUsage>(keyword_usage),
                            static_cast<core::MatrixEntry>(matrix_entry));
}

inline int SelectBranchByIndex(int key_mode, int direction, int procedure,
                               int keyword_usage, int matrix_entry) {
  return ChooseBranchByIndex(key_mode, direction, procedure, keyword_usage,
                             matrix_entry)
      .branch;
}

}  // namespace testing_core

#endif  // TESTS_CORE_BRANCH_BY_INDEX_H_
