// Building the key text that the cipher run reads side by side with the
// input text, in the five key modes of "Key-Verwendung". Which builder a
// key mode uses is the key mode table's (BuildKeyText, core/key_modes.h).
#ifndef CORE_KEY_TEXT_H_
#define CORE_KEY_TEXT_H_

#include <optional>
#include <string>
#include <string_view>

#include "core/key_settings.h"
#include "core/random_source.h"

namespace core {

enum class KeyWarning {
  kNone,
  kInputShorterThanKey,
  kRunningKeyTooShort,
  kEnteredKeyMissing,
  kEnteredKeyTooShort,
};

// The warning box text in UTF-8 (empty for kNone).
const char* KeyWarningText(KeyWarning warning);

struct KeyBuildResult {
  // Windows-1252; empty after a warning.
  std::string KeyText;
  KeyWarning Warning = KeyWarning::kNone;
  // Number of "?" the caller appends to the output text (mode 0 only).
  int OutputPlaceholders = 0;
  // Length of the running-key text; set in mode 3 only.
  std::optional<int> RunningKeyLength;
};

// Stands after the primer in the decoding key text of mode 1, whose rest
// the decoder derives as it goes. Windows-1252, 63 bytes.
inline constexpr std::string_view kAutoKeyDecodeNotice =
    "... der Restschl\xFC"
    "ssel wird w\xE4"
    "hrend des Dechiffrierens gewonnen!";

// The builders of the five modes, one per row of the key mode table.
// Mode 0: the keyword from InsertPosition to the end, then on from
// position 1, as if position 1 followed position n.
KeyBuildResult BuildRepeaterKey(const KeySettings& settings,
                                std::string_view input, RandomSource& random);
// Mode 1: the primer, then the input itself; when decoding the rest of the
// key only comes about during the cipher run.
KeyBuildResult BuildClassicAutoKey(const KeySettings& settings,
                                   std::string_view input,
                                   RandomSource& random);
// Mode 2: letters B..Z drawn from random; when decoding, the key the user
// brought back (KeyIsEnteredByUser).
KeyBuildResult BuildStreamKey(const KeySettings& settings,
                              std::string_view input, RandomSource& random);
// Mode 3: the running-key text, cut to the input's length.
KeyBuildResult BuildRunningKey(const KeySettings& settings,
                               std::string_view input, RandomSource& random);
// Mode 4: keyword and blender letter set at InsertPosition into the input
// shifted one place to the right, the last input character wrapping round
// to position 1. When decoding only the block up to the keyword is known.
KeyBuildResult BuildExtendedAutoKey(const KeySettings& settings,
                                    std::string_view input,
                                    RandomSource& random);

}  // namespace core

#endif  // CORE_KEY_TEXT_H_
