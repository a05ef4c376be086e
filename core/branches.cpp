#include "core/branches.h"

#include <array>

namespace core {
namespace {

struct BranchRow {
  int key_mode;
  int direction;
  int procedure;
  int keyword_usage;
  int matrix_entry;
  int branch;
};

// Only these combinations are implemented; there is deliberately no nearest
// match for the others. Note that "Revers" swaps the two Vigenère rules for
// the key repeater, while Beaufort is its own inverse and ignores it.
constexpr std::array<BranchRow, 16> kBranchTable = {{
    {0, 0, 0, 1, 0, 1},
    {0, 0, 0, 1, 1, 2},
    {0, 0, 1, 1, 0, 4},
    {0, 0, 1, 1, 1, 4},
    {0, 1, 0, 1, 0, 2},
    {0, 1, 0, 1, 1, 1},
    {0, 1, 1, 1, 0, 3},
    {1, 0, 0, 1, 0, 1},
    {1, 0, 1, 1, 0, 3},
    {1, 0, 1, 1, 1, 3},
    {1, 1, 0, 1, 0, 5},
    {1, 1, 1, 1, 0, 6},
    {3, 0, 0, 0, 0, 1},
    {3, 0, 1, 0, 0, 4},
    {3, 1, 0, 0, 0, 2},
    {3, 1, 1, 0, 0, 3},
}};

constexpr std::array<const char*, 7> kCaptions = {
    "",
    "Zweig 1!",
    "Zweig 2!",
    "Zweig 3!",
    "Dechiffrieren Beaufort mit Keyword Standard",
    "Dechiffrieren Vigenère Standard mit Auto-Key",
    "Dechiffrieren Beaufort Standard mit Auto-Key",
};

}  // namespace

int SelectBranch(int key_mode, int direction, int procedure, int keyword_usage,
                 int matrix_entry) {
  for (const BranchRow& row : kBranchTable) {
    if (row.key_mode == key_mode && row.direction == direction &&
        row.procedure == procedure && row.keyword_usage == keyword_usage &&
        row.matrix_entry == matrix_entry) {
      return row.branch;
    }
  }
  return 0;
}

const char* BranchCaption(int branch) {
  if (branch < 0 || branch >= static_cast<int>(kCaptions.size())) {
    return kCaptions[0];
  }
  return kCaptions[branch];
}

}  // namespace core
