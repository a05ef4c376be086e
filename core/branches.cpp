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

// Every combination that has a meaning, and only those; there is
// deliberately no nearest match for the others. "Revers" swaps the two
// Vigenère rules, while Beaufort is its own inverse and computes the same
// either way. The first sixteen rows are the historic table; each row after
// them has a branch of its own, so that its caption names exactly what was
// chosen. The stream key uses no keyword, so both keyword choices run it.
constexpr std::array<BranchRow, 48> kBranchTable = {{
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
    // Key-Repeater
    {0, 1, 1, 1, 1, 7},
    // Auto-Key - Klassisch
    {1, 0, 0, 1, 1, 8},
    {1, 1, 0, 1, 1, 9},
    {1, 1, 1, 1, 1, 10},
    // Stromchiffre
    {2, 0, 0, 0, 0, 11},
    {2, 0, 0, 1, 0, 11},
    {2, 0, 0, 0, 1, 12},
    {2, 0, 0, 1, 1, 12},
    {2, 0, 1, 0, 0, 13},
    {2, 0, 1, 1, 0, 13},
    {2, 0, 1, 0, 1, 14},
    {2, 0, 1, 1, 1, 14},
    {2, 1, 0, 0, 0, 15},
    {2, 1, 0, 1, 0, 15},
    {2, 1, 0, 0, 1, 16},
    {2, 1, 0, 1, 1, 16},
    {2, 1, 1, 0, 0, 17},
    {2, 1, 1, 1, 0, 17},
    {2, 1, 1, 0, 1, 18},
    {2, 1, 1, 1, 1, 18},
    // Running-Key
    {3, 0, 0, 0, 1, 19},
    {3, 0, 1, 0, 1, 20},
    {3, 1, 0, 0, 1, 21},
    {3, 1, 1, 0, 1, 22},
    // Auto-Key - Erweitert
    {4, 0, 0, 1, 0, 23},
    {4, 0, 0, 1, 1, 24},
    {4, 0, 1, 1, 0, 25},
    {4, 0, 1, 1, 1, 26},
    {4, 1, 0, 1, 0, 27},
    {4, 1, 0, 1, 1, 28},
    {4, 1, 1, 1, 0, 29},
    {4, 1, 1, 1, 1, 30},
}};

constexpr std::array<const char*, kLastBranch + 1> kCaptions = {
    "",
    "Zweig 1!",
    "Zweig 2!",
    "Zweig 3!",
    "Dechiffrieren Beaufort mit Keyword Standard",
    "Dechiffrieren Vigenère Standard mit Auto-Key",
    "Dechiffrieren Beaufort Standard mit Auto-Key",
    "Dechiffrieren Beaufort Revers mit Key-Repeater",
    "Chiffrieren Vigenère Revers mit Auto-Key",
    "Dechiffrieren Vigenère Revers mit Auto-Key",
    "Dechiffrieren Beaufort Revers mit Auto-Key",
    "Chiffrieren Vigenère Standard mit Stromchiffre",
    "Chiffrieren Vigenère Revers mit Stromchiffre",
    "Chiffrieren Beaufort Standard mit Stromchiffre",
    "Chiffrieren Beaufort Revers mit Stromchiffre",
    "Dechiffrieren Vigenère Standard mit Stromchiffre",
    "Dechiffrieren Vigenère Revers mit Stromchiffre",
    "Dechiffrieren Beaufort Standard mit Stromchiffre",
    "Dechiffrieren Beaufort Revers mit Stromchiffre",
    "Chiffrieren Vigenère Revers mit Running-Key",
    "Chiffrieren Beaufort Revers mit Running-Key",
    "Dechiffrieren Vigenère Revers mit Running-Key",
    "Dechiffrieren Beaufort Revers mit Running-Key",
    "Chiffrieren Vigenère Standard mit erweitertem Auto-Key",
    "Chiffrieren Vigenère Revers mit erweitertem Auto-Key",
    "Chiffrieren Beaufort Standard mit erweitertem Auto-Key",
    "Chiffrieren Beaufort Revers mit erweitertem Auto-Key",
    "Dechiffrieren Vigenère Standard mit erweitertem Auto-Key",
    "Dechiffrieren Vigenère Revers mit erweitertem Auto-Key",
    "Dechiffrieren Beaufort Standard mit erweitertem Auto-Key",
    "Dechiffrieren Beaufort Revers mit erweitertem Auto-Key",
};

// Within range, a combination without a row always has the keyword choice
// that its key mode cannot work with; the reason says which one it needs.
constexpr std::array<const char*, 5> kKeywordUsageReasons = {
    "Der Key-Repeater wiederholt das Keyword: bitte „mit Keyword-Nutzung“ "
    "wählen!",
    "Das klassische Auto-Key-Verfahren beginnt mit dem Keyword: bitte „mit "
    "Keyword-Nutzung“ wählen!",
    "",
    "Der Running-Key ersetzt das Keyword: bitte „ohne Keyword-Nutzung“ "
    "wählen!",
    "Der erweiterte Auto-Key setzt das Keyword in den Schlüssel ein: bitte "
    "„mit Keyword-Nutzung“ wählen!",
};

constexpr const char* kNoSuchSettings =
    "Diese Einstellungen ergeben kein Verfahren: bitte „Key-Verwendung“, "
    "„Arbeitsrichtung“, „Verfahren“, „Keyword-Nutzung“ und „Matrix-Eintrag“ "
    "prüfen!";

}  // namespace

BranchChoice ChooseBranch(int key_mode, int direction, int procedure,
                          int keyword_usage, int matrix_entry) {
  for (const BranchRow& row : kBranchTable) {
    if (row.key_mode == key_mode && row.direction == direction &&
        row.procedure == procedure && row.keyword_usage == keyword_usage &&
        row.matrix_entry == matrix_entry) {
      return {row.branch, ""};
    }
  }
  const bool in_range = key_mode >= 0 && key_mode < 5 && direction >= 0 &&
                        direction < 2 && procedure >= 0 && procedure < 2 &&
                        keyword_usage >= 0 && keyword_usage < 2 &&
                        matrix_entry >= 0 && matrix_entry < 2;
  if (in_range && *kKeywordUsageReasons[key_mode] != '\0') {
    return {0, kKeywordUsageReasons[key_mode]};
  }
  return {0, kNoSuchSettings};
}

int SelectBranch(int key_mode, int direction, int procedure, int keyword_usage,
                 int matrix_entry) {
  return ChooseBranch(key_mode, direction, procedure, keyword_usage,
                      matrix_entry)
      .branch;
}

const char* BranchCaption(int branch) {
  if (branch < 0 || branch >= static_cast<int>(kCaptions.size())) {
    return kCaptions[0];
  }
  return kCaptions[branch];
}

}  // namespace core
