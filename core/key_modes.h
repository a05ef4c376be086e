// What each key mode of "Key-Verwendung" means, in one table: the lamps
// when it is chosen and when its key is built, the boxes it unlocks and the
// keyword choice it locks, how the key step builds and shows its key, and
// the cipher branches of its settings. Adding a key mode is one row in
// kKeyModes (key_modes.cpp) with its key builder and its branches.
#ifndef CORE_KEY_MODES_H_
#define CORE_KEY_MODES_H_

#include <optional>
#include <span>
#include <string_view>

#include "core/key_settings.h"
#include "core/key_text.h"

namespace core {

// A combination of the other four settings that has a cipher branch.
struct BranchRow {
  Direction direction;
  Procedure procedure;
  KeywordUsage keyword_usage;
  MatrixEntry matrix_entry;
  int branch;  // 1..kLastBranch (core/branches.h)
};

// When a display step of the key step happens.
enum class When { kNever, kAlways, kEncoding };

constexpr bool Happens(When when, Direction direction) {
  return when == When::kAlways ||
         (when == When::kEncoding && direction != Direction::kDecode);
}

// How the key letters follow piece by piece when a text arrives in pieces
// (core/piecewise_cipher.h: the command-line tool's filter commands).
enum class PiecewiseKey {
  // Not in pieces: the whole text is read, and the key is built and the
  // branch run as in the window.
  kWholeText,
  // The keyword repeated from the insert position on; the positions before
  // it take the keyword where it stood at the end of the text.
  kRepeatedKeyword,
  // The primer, then the text itself (decoding: the keyword, then the
  // output).
  kPrimerThenText,
  // Drawn from the random source when encoding.
  kDrawn,
  // The letters of a second text, read along (see KeyIsReadAlong).
  kReadAlong,
  // The last letter first, then the letter before each position, with the
  // block of keyword and blender letter at the insert position; encoding
  // only.
  kLetterBefore,
};

using KeyBuilder = KeyBuildResult (*)(const KeySettings& settings,
                                      std::string_view input_text,
                                      RandomSource& random);

struct KeyModeRow {
  KeyMode mode;
  const char* name;  // the item of "Key-Verwendung" (UTF-8)
  // The value of the command-line tool's --key-mode (ASCII, lower case).
  const char* command_name;
  // The mode as the subject of a German sentence, for messages (UTF-8).
  const char* subject;

  // --- What the key step needs besides the input text
  bool needs_keyword;  // the keyword (the command-line tool asks for one)
  bool needs_blender_letter;  // the one letter of "Auto-Key Blender"
  bool needs_running_key;     // the text of the running key
  // Encoding draws the key from the random source.
  bool draws_key;

  // --- When the mode is chosen
  SecurityLights lights_when_chosen;
  bool running_key_box;  // unlocks "Einstellungen für den Running-Key"
  bool blender_box;      // unlocks "Auto-Key Blender"
  // Sets and locks "Keyword-Nutzung"; nullopt leaves the user's choice.
  std::optional<KeywordUsage> forced_keyword_usage;

  // --- The key step
  KeyBuilder build;
  // Lamps once the key is built; nullopt leaves those of the choice.
  std::optional<SecurityLights> lights_when_built;
  // The built lamps only for an insert position beyond 1.
  bool built_lights_after_position_one;
  // The key starts at position 1: the insert position goes back to 1 and
  // its spinner locks until the reset.
  bool key_starts_at_position_one;
  // Decoding takes the key of the encoding as the user brings it back.
  bool key_entered_when_decoding;
  // The key row shows the key text of the moment before the build.
  bool key_row_before_build;
  // The key memo is emptied before the build, so a warning leaves it empty;
  // false keeps what it shows (a key brought back) when there is a warning.
  bool empties_key_memo;
  // A warning ends the step: no placeholders, counts or key row.
  bool warning_ends_step;
  When shows_counts;   // panels 7 and 11 of the status bar
  When shows_key_row;  // the key row of the strip, after the build

  // --- The cipher run
  std::span<const BranchRow> branches;
  // Why a combination without a branch fails, when it is the keyword
  // choice (UTF-8); "" when every keyword choice has its branches.
  const char* keyword_usage_reason;

  // --- A text in pieces (the command-line tool's filter commands)
  // kWholeText makes a new mode work there at once, on the whole text.
  PiecewiseKey piecewise;
};

// Every key mode, in the order of "Key-Verwendung".
std::span<const KeyModeRow> KeyModes();

// The row of `mode`, or nullptr for a value that is no key mode.
const KeyModeRow* FindKeyMode(KeyMode mode);

// What the table answers for one key mode.

// Lamps shown when a key mode is picked. A value that is no key mode gets
// the lamps of the key repeater: a key we know nothing about is not claimed
// to be safe.
SecurityLights LightsForKeyMode(KeyMode key_mode);

// Lamps shown once a key text has been built in key_mode with the given
// insert position; nullopt leaves the lamps as they are (the stream key,
// the extended auto-key with an insert position of 1 or less, and a value
// that is no key mode, for which no key text is built).
std::optional<SecurityLights> LightsForBuiltKey(KeyMode key_mode,
                                                int insert_position);

// Decoding a stream cipher needs the very key its encoding drew, so that key
// is not drawn but taken from EnteredKeyText. Every other key is built.
bool KeyIsEnteredByUser(KeyMode key_mode, Direction direction);

// True when the key letters are read from a second text: the running key
// (needs_running_key), or the key brought back for decoding
// (KeyIsEnteredByUser).
bool KeyIsReadAlong(const KeySettings& settings);

// Builds the key text for input_text with the builder of settings.KeyMode's
// row. Only the stream key draws from random, and only when encoding. A
// value that is no key mode builds an empty key text without a warning.
KeyBuildResult BuildKeyText(const KeySettings& settings,
                            std::string_view input_text, RandomSource& random);

}  // namespace core

#endif  // CORE_KEY_MODES_H_
