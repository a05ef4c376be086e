// Building the key text that the cipher run reads side by side with the
// input text, in the five key modes of "Key-Verwendung".
#ifndef CORE_KEY_TEXT_H_
#define CORE_KEY_TEXT_H_

#include <optional>
#include <string>
#include <string_view>

#include "core/random_source.h"

namespace core {

// Key modes (item index of "Key-Verwendung").
inline constexpr int kKeyRepeater = 0;      // "Key-Repeater"
inline constexpr int kClassicAutoKey = 1;   // "Auto-Key - Klassisch"
inline constexpr int kStreamKey = 2;        // "Stromchiffre"
inline constexpr int kRunningKey = 3;       // "Running-Key"
inline constexpr int kExtendedAutoKey = 4;  // "Auto-Key - Erweitert"

// Directions (item index of "Arbeitsrichtung"); only 1 decodes.
inline constexpr int kEncode = 0;
inline constexpr int kDecode = 1;

// The key settings as read from the main window. Texts are Windows-1252.
struct KeySettings {
  int KeyMode = kKeyRepeater;
  int Direction = kEncode;
  std::string Keyword;
  // 1-based position of the keyword's first letter; values below 1 count
  // as 1.
  int InsertPosition = 1;
  std::string PrimerText;
  std::string BlenderLetter;
  std::string RunningKeyText;
  // The key the user brought back for decoding a stream cipher (the text of
  // the key memo); see KeyIsEnteredByUser. Cleaned like an input text.
  std::string EnteredKeyText;
};

// Decoding a stream cipher needs the very key its encoding drew, so that key
// is not drawn but taken from EnteredKeyText. Every other key is built.
bool KeyIsEnteredByUser(int key_mode, int direction);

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

// Builds the key text for input_text. Only mode 2 draws from random, and
// only when encoding. A key mode outside 0..4 builds an empty key text
// without a warning.
KeyBuildResult BuildKeyText(const KeySettings& settings,
                            std::string_view input_text, RandomSource& random);

}  // namespace core

#endif  // CORE_KEY_TEXT_H_
