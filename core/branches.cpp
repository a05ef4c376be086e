/*
 * Finds the cipher branch for five radio-group settings by searching the rows of the key mode
 * table, and names branches for display. The ChooseBranch overload for KeySettings and
 * SelectBranch both go through the five-argument ChooseBranch, so there is a single place where a
 * combination is decided. A failed search yields branch 0 together with a warning text.
 */
#include "core/branches.h"

#include <array>

#include "core/key_modes.h"

namespace core {
namespace {

// The index is the branch number, so the order is fixed: entry 8 is "Chiffrieren Vigenère Revers
// mit Auto-Key". Raising kLastBranch without adding a caption still compiles, but leaves a null
// pointer at the end.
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

constexpr const char* kNoSuchSettings =
    "Diese Einstellungen ergeben kein Verfahren: bitte „Key-Verwendung“, "
    "„Arbeitsrichtung“, „Verfahren“, „Keyword-Nutzung“ und „Matrix-Eintrag“ "
    "prüfen!";

}  // namespace

BranchChoice ChooseBranch(KeyMode key_mode, Direction direction,
                          Procedure procedure, KeywordUsage keyword_usage,
                          MatrixEntry matrix_entry) {
  // The key mode picks the table row first; a value without a row gets the general reason, since
  // there is no mode whose own reason could apply.
  const KeyModeRow* mode = FindKeyMode(key_mode);
  if (mode == nullptr) return {0, kNoSuchSettings};
  // All four remaining settings must match, and the first matching row wins.
  for (const BranchRow& row : mode->branches) {
    if (row.direction == direction && row.procedure == procedure &&
        row.keyword_usage == keyword_usage &&
        row.matrix_entry == matrix_entry) {
      return {row.branch, ""};
    }
  }
  // Each of the four settings has two valid values, 0 and 1. Without this test a stray value such
  // as 2 would be blamed on the keyword choice, although changing that would not help.
  auto in_range = [](auto setting) {
    const int index = static_cast<int>(setting);
    return index >= 0 && index < 2;
  };
  // Within range, a combination without a row always has the keyword choice
  // that its key mode cannot work with; the reason says which one it needs.
  if (in_range(direction) && in_range(procedure) && in_range(keyword_usage) &&
      in_range(matrix_entry) && *mode->keyword_usage_reason != '\0') {
    return {0, mode->keyword_usage_reason};
  }
  // Reached for a setting out of range, or for a mode whose own reason is empty.
  return {0, kNoSuchSettings};
}

BranchChoice ChooseBranch(const KeySettings& settings) {
  return ChooseBranch(settings.KeyMode, settings.Direction, settings.Procedure,
                      settings.KeywordUsage, settings.MatrixEntry);
}

// Drops the reason, so a caller that has to explain a 0 needs ChooseBranch instead.
int SelectBranch(KeyMode key_mode, Direction direction, Procedure procedure,
                 KeywordUsage keyword_usage, MatrixEntry matrix_entry) {
  return ChooseBranch(key_mode, direction, procedure, keyword_usage,
                      matrix_entry)
      .branch;
}

const char* BranchCaption(int branch) {
  // The negative test comes before the array access; -1 and 31 both end at the empty caption, as 0
  // does.
  if (branch < 0 || branch >= static_cast<int>(kCaptions.size())) {
    return kCaptions[0];
  }
  return kCaptions[branch];
}

}  // namespace core
