/*
 * Holds the constant table of key modes and answers questions about a mode from it. A row carries
 * the mode's texts, lamps, requirements, builder function and cipher branches, so what differs by
 * mode is data and not scattered switches. FindKeyMode uses the mode's value as the index of its
 * row, and the functions for lamps, key entry and key building go through it. The row order must
 * therefore match the mode values, which is checked at compile time.
 */
#include "core/key_modes.h"

#include <array>

#include "core/key_text.h"

namespace core {
namespace {

// In the lamp triples of the rows red stands only in the first place, yellow only in the second,
// and green or lime only in the third.
constexpr LampColor kRed = LampColor::kRed;
constexpr LampColor kYellow = LampColor::kYellow;
constexpr LampColor kGreen = LampColor::kGreen;
// Marks a built extended auto-key, whose lamp is kGreen while the mode is merely chosen.
constexpr LampColor kLime = LampColor::kLime;
// Lamps off: grey while a mode is chosen, black once its key is built.
constexpr LampColor kChosenOff = LampColor::kGray;
constexpr LampColor kBuiltOff = LampColor::kBlack;

// Short names keep each branch row on one line: direction, procedure, keyword usage, matrix entry,
// branch number. The number selects the key use and rule in kComputations (core/cipher.cpp).
constexpr Procedure kVigenere = Procedure::kVigenere;
constexpr Procedure kBeaufort = Procedure::kBeaufort;
constexpr KeywordUsage kWithout = KeywordUsage::kWithout;
constexpr KeywordUsage kWith = KeywordUsage::kWith;
constexpr MatrixEntry kStandard = MatrixEntry::kStandard;
constexpr MatrixEntry kReverse = MatrixEntry::kReverse;

// The branches by key mode. Every combination that has a meaning, and only
// those; there is deliberately no nearest match for the others. "Revers"
// swaps the two Vigenère rules, while Beaufort is its own inverse and
// computes the same either way. Branches 1 to 6 are the historic ones; each
// later branch names exactly what was chosen in its caption. The stream key
// uses no keyword, so both keyword choices run it.
// clang-format off
constexpr BranchRow kRepeaterBranches[] = {
    {kEncode, kVigenere, kWith, kStandard, 1},
    {kEncode, kVigenere, kWith, kReverse,  2},
    {kEncode, kBeaufort, kWith, kStandard, 4},
    {kEncode, kBeaufort, kWith, kReverse,  4},
    {kDecode, kVigenere, kWith, kStandard, 2},
    {kDecode, kVigenere, kWith, kReverse,  1},
    {kDecode, kBeaufort, kWith, kStandard, 3},
    {kDecode, kBeaufort, kWith, kReverse,  7},
};
// Encoding runs positionwise branches, while 5, 6, 9 and 10 build the key from the keyword and
// their own output. Each decoding row must undo the encoding row with the same procedure and
// matrix entry: branch 1 turns C under key D into F (2 + 3 = 5), and branch 5 gets C back (5 - 3 =
// 2).
constexpr BranchRow kClassicAutoKeyBranches[] = {
    {kEncode, kVigenere, kWith, kStandard, 1},
    {kEncode, kVigenere, kWith, kReverse,  8},
    {kEncode, kBeaufort, kWith, kStandard, 3},
    {kEncode, kBeaufort, kWith, kReverse,  3},
    {kDecode, kVigenere, kWith, kStandard, 5},
    {kDecode, kVigenere, kWith, kReverse,  9},
    {kDecode, kBeaufort, kWith, kStandard, 6},
    {kDecode, kBeaufort, kWith, kReverse,  10},
};
// Two neighbouring rows differ in keyword usage alone and must keep the same branch number, or the
// unused keyword choice would matter. Decoding is positionwise too, since this key does not depend
// on the decoded text. Beaufort undoes itself: C under key D gives B (3 - 2 = 1), and B under D
// gives C (3 - 1 = 2).
constexpr BranchRow kStreamKeyBranches[] = {
    {kEncode, kVigenere, kWithout, kStandard, 11},
    {kEncode, kVigenere, kWith,    kStandard, 11},
    {kEncode, kVigenere, kWithout, kReverse,  12},
    {kEncode, kVigenere, kWith,    kReverse,  12},
    {kEncode, kBeaufort, kWithout, kStandard, 13},
    {kEncode, kBeaufort, kWith,    kStandard, 13},
    {kEncode, kBeaufort, kWithout, kReverse,  14},
    {kEncode, kBeaufort, kWith,    kReverse,  14},
    {kDecode, kVigenere, kWithout, kStandard, 15},
    {kDecode, kVigenere, kWith,    kStandard, 15},
    {kDecode, kVigenere, kWithout, kReverse,  16},
    {kDecode, kVigenere, kWith,    kReverse,  16},
    {kDecode, kBeaufort, kWithout, kStandard, 17},
    {kDecode, kBeaufort, kWith,    kStandard, 17},
    {kDecode, kBeaufort, kWithout, kReverse,  18},
    {kDecode, kBeaufort, kWith,    kReverse,  18},
};
// Only kWithout has rows, matching the usage this mode forces in kKeyModes. Standard entry uses
// branches 1 to 4; reverse entry has numbers of its own for the same arithmetic: 19 subtracts like
// 2, 21 adds like 1, and 20 and 22 apply Beaufort.
constexpr BranchRow kRunningKeyBranches[] = {
    {kEncode, kVigenere, kWithout, kStandard, 1},
    {kEncode, kBeaufort, kWithout, kStandard, 4},
    {kDecode, kVigenere, kWithout, kStandard, 2},
    {kDecode, kBeaufort, kWithout, kStandard, 3},
    {kEncode, kVigenere, kWithout, kReverse,  19},
    {kEncode, kBeaufort, kWithout, kReverse,  20},
    {kDecode, kVigenere, kWithout, kReverse,  21},
    {kDecode, kBeaufort, kWithout, kReverse,  22},
};
// Branches 23 to 26 run positionwise, but 27 to 30 start from placeholders and keyword and recover
// the other key characters from the plain text. A positionwise number in a decoding row would give
// '?' wherever the laid-out key has ended.
constexpr BranchRow kExtendedAutoKeyBranches[] = {
    {kEncode, kVigenere, kWith, kStandard, 23},
    {kEncode, kVigenere, kWith, kReverse,  24},
    {kEncode, kBeaufort, kWith, kStandard, 25},
    {kEncode, kBeaufort, kWith, kReverse,  26},
    {kDecode, kVigenere, kWith, kStandard, 27},
    {kDecode, kVigenere, kWith, kReverse,  28},
    {kDecode, kBeaufort, kWith, kStandard, 29},
    {kDecode, kBeaufort, kWith, kReverse,  30},
};
// clang-format on

constexpr std::array<KeyModeRow, 5> kKeyModes = {{
    {
        .mode = kKeyRepeater,
        .name = "Key-Repeater",
        .command_name = "repeater",
        .subject = "der Key-Repeater",
        .needs_keyword = true,
        .needs_blender_letter = false,
        .needs_running_key = false,
        .draws_key = false,
        .lights_when_chosen = {kRed, kChosenOff, kChosenOff},
        .running_key_box = false,
        .blender_box = false,
        .forced_keyword_usage = std::nullopt,
        .build = BuildRepeaterKey,
        .lights_when_built = SecurityLights{kRed, kBuiltOff, kBuiltOff},
        .built_lights_after_position_one = false,
        .key_starts_at_position_one = false,
        .key_entered_when_decoding = false,
        .key_row_before_build = false,
        .empties_key_memo = true,
        .warning_ends_step = true,
        .shows_counts = When::kAlways,
        .shows_key_row = When::kAlways,
        .branches = kRepeaterBranches,
        .keyword_usage_reason =
            "Der Key-Repeater wiederholt das Keyword: bitte „mit "
            "Keyword-Nutzung“ wählen!",
        .piecewise = PiecewiseKey::kRepeatedKeyword,
    },
    {
        .mode = kClassicAutoKey,
        .name = "Auto-Key - Klassisch",
        .command_name = "autokey",
        .subject = "der klassische Auto-Key",
        .needs_keyword = true,
        .needs_blender_letter = false,
        .needs_running_key = false,
        .draws_key = false,
        .lights_when_chosen = {kChosenOff, kYellow, kChosenOff},
        .running_key_box = false,
        .blender_box = true,
        .forced_keyword_usage = std::nullopt,
        .build = BuildClassicAutoKey,
        .lights_when_built = SecurityLights{kBuiltOff, kYellow, kBuiltOff},
        .built_lights_after_position_one = false,
        .key_starts_at_position_one = true,
        .key_entered_when_decoding = false,
        // As the rest of the strip does once the scroll bar is back at 1;
        // the cipher run fills the key row at its end.
        .key_row_before_build = true,
        .empties_key_memo = true,
        .warning_ends_step = false,
        .shows_counts = When::kAlways,
        .shows_key_row = When::kNever,
        .branches = kClassicAutoKeyBranches,
        .keyword_usage_reason =
            "Das klassische Auto-Key-Verfahren beginnt mit dem Keyword: bitte "
            "„mit Keyword-Nutzung“ wählen!",
        .piecewise = PiecewiseKey::kPrimerThenText,
    },
    {
        .mode = kStreamKey,
        .name = "Stromchiffre",
        .command_name = "stream",
        .subject = "die Stromchiffre",
        .needs_keyword = false,
        .needs_blender_letter = false,
        .needs_running_key = false,
        .draws_key = true,
        .lights_when_chosen = {kChosenOff, kChosenOff, kGreen},
        .running_key_box = false,
        .blender_box = false,
        .forced_keyword_usage = std::nullopt,
        .build = BuildStreamKey,
        .lights_when_built = std::nullopt,
        .built_lights_after_position_one = false,
        .key_starts_at_position_one = false,
        .key_entered_when_decoding = true,
        .key_row_before_build = false,
        // A key brought back for decoding stays in view when it cannot be
        // used.
        .empties_key_memo = false,
        .warning_ends_step = false,
        .shows_counts = When::kNever,
        .shows_key_row = When::kNever,
        .branches = kStreamKeyBranches,
        .keyword_usage_reason = "",
        .piecewise = PiecewiseKey::kDrawn,
    },
    {
        .mode = kRunningKey,
        .name = "Running-Key",
        .command_name = "running",
        .subject = "der Running-Key",
        .needs_keyword = false,
        .needs_blender_letter = false,
        .needs_running_key = true,
        .draws_key = false,
        .lights_when_chosen = {kChosenOff, kChosenOff, kGreen},
        .running_key_box = true,
        .blender_box = false,
        .forced_keyword_usage = kWithout,
        .build = BuildRunningKey,
        .lights_when_built = SecurityLights{kBuiltOff, kYellow, kBuiltOff},
        .built_lights_after_position_one = false,
        .key_starts_at_position_one = false,
        .key_entered_when_decoding = false,
        .key_row_before_build = false,
        .empties_key_memo = true,
        .warning_ends_step = false,
        .shows_counts = When::kAlways,
        .shows_key_row = When::kAlways,
        .branches = kRunningKeyBranches,
        .keyword_usage_reason = "Der Running-Key ersetzt das Keyword: bitte "
                                "„ohne Keyword-Nutzung“ wählen!",
        .piecewise = PiecewiseKey::kReadAlong,
    },
    {
        .mode = kExtendedAutoKey,
        .name = "Auto-Key - Erweitert",
        .command_name = "extended",
        .subject = "der erweiterte Auto-Key",
        .needs_keyword = true,
        .needs_blender_letter = true,
        .needs_running_key = false,
        .draws_key = false,
        .lights_when_chosen = {kChosenOff, kChosenOff, kGreen},
        .running_key_box = false,
        .blender_box = true,
        .forced_keyword_usage = kWith,
        .build = BuildExtendedAutoKey,
        .lights_when_built = SecurityLights{kBuiltOff, kBuiltOff, kLime},
        // A key built from position 1 keeps the lamps of the mode choice.
        .built_lights_after_position_one = true,
        .key_starts_at_position_one = false,
        .key_entered_when_decoding = false,
        .key_row_before_build = false,
        .empties_key_memo = true,
        .warning_ends_step = false,
        // Decoding knows only the keyword block of the key.
        .shows_counts = When::kEncoding,
        .shows_key_row = When::kEncoding,
        .branches = kExtendedAutoKeyBranches,
        .keyword_usage_reason =
            "Der erweiterte Auto-Key setzt das Keyword in den Schlüssel ein: "
            "bitte „mit Keyword-Nutzung“ wählen!",
        .piecewise = PiecewiseKey::kLetterBefore,
    },
}};

// The rows stand in the order of their item index.
constexpr bool RowsInItemOrder() {
  // A row passes when its mode's value equals its index. With the first two rows swapped, index 0
  // would hold kClassicAutoKey and the check would fail there.
  for (size_t i = 0; i < kKeyModes.size(); ++i) {
    if (static_cast<size_t>(kKeyModes[i].mode) != i) return false;
  }
  return true;
}
// FindKeyMode does not compare modes, so a misplaced row would hand out another mode's builder and
// branches. A new mode needs its row at the matching index.
static_assert(RowsInItemOrder(), "kKeyModes must follow the item order");

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run.
std::span<const KeyModeRow> KeyModes() { return kKeyModes; }

// Gives null for a value outside the table, such as -1 or 5 with five rows, so the result must be
// tested before use. The signed index lets negative values be caught.
const KeyModeRow* FindKeyMode(KeyMode mode) {
  const int index = static_cast<int>(mode);
  if (index < 0 || index >= static_cast<int>(kKeyModes.size())) {
    return nullptr;
  }
  return &kKeyModes[index];
}

SecurityLights LightsForKeyMode(KeyMode key_mode) {
  // A mode we know nothing about is not claimed to be safe.
  const KeyModeRow* row = FindKeyMode(key_mode);
  // Row 0 is the key repeater with its red lamp, so a different first row would change this
  // fallback as well.
  return (row != nullptr ? *row : kKeyModes[0]).lights_when_chosen;
}

// An empty result means there are no new lamps to set. It comes back for an unknown mode, and for
// the stream key, whose row names no built lamps.
std::optional<SecurityLights> LightsForBuiltKey(KeyMode key_mode,
                                                int insert_position) {
  const KeyModeRow* row = FindKeyMode(key_mode);
  if (row == nullptr) return std::nullopt;
  // For the extended auto-key, insert position 1 gives nothing and 2 gives the kLime triple; the
  // other modes ignore the position.
  if (row->built_lights_after_position_one && insert_position <= 1) {
    return std::nullopt;
  }
  return row->lights_when_built;
}

// In the present table this holds only for the stream key when decoding: a drawn key cannot be
// worked out again and has to be supplied.
bool KeyIsEnteredByUser(KeyMode key_mode, Direction direction) {
  const KeyModeRow* row = FindKeyMode(key_mode);
  return row != nullptr && row->key_entered_when_decoding &&
         direction == kDecode;
}

// True when the key comes from outside: the running key in both directions, the stream key for
// decoding only.
bool KeyIsReadAlong(const KeySettings& settings) {
  const KeyModeRow* row = FindKeyMode(settings.KeyMode);
  return row != nullptr &&
         (row->needs_running_key ||
          KeyIsEnteredByUser(settings.KeyMode, settings.Direction));
}

KeyBuildResult BuildKeyText(const KeySettings& settings,
                            std::string_view input_text, RandomSource& random) {
  const KeyModeRow* row = FindKeyMode(settings.KeyMode);
  if (row == nullptr) return KeyBuildResult{};
  // Every builder has the same signature, so a new mode needs only its row and no change here.
  return row->build(settings, input_text, random);
}

}  // namespace core
