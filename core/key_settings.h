// The settings of a run as the main window's controls make them (the five
// radio groups, the keyword boxes, the running and the entered key), the
// three lamps of the security indicator and the keyword filter. Plain
// values only: what a key mode means is the key mode table's
// (core/key_modes.h).
#ifndef CORE_KEY_SETTINGS_H_
#define CORE_KEY_SETTINGS_H_

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// The item indices of the radio groups that make the settings. A value read
// from elsewhere may lie outside the listed ones; it is then no setting
// (FindKeyMode gives nullptr, ChooseBranch no branch).
enum class KeyMode : int {  // "Key-Verwendung"
  kKeyRepeater = 0,
  kClassicAutoKey = 1,
  kStreamKey = 2,
  kRunningKey = 3,
  kExtendedAutoKey = 4,
};
enum class Direction : int { kEncode = 0, kDecode = 1 };  // "Arbeitsrichtung"
enum class Procedure : int { kVigenere = 0, kBeaufort = 1 };  // "Verfahren"
enum class KeywordUsage : int { kWithout = 0, kWith = 1 };  // "Keyword-Nutzung"
enum class MatrixEntry : int {
  kStandard = 0,
  kReverse = 1
};  // "Matrix-Eintrag"

inline constexpr KeyMode kKeyRepeater = KeyMode::kKeyRepeater;
inline constexpr KeyMode kClassicAutoKey = KeyMode::kClassicAutoKey;
inline constexpr KeyMode kStreamKey = KeyMode::kStreamKey;
inline constexpr KeyMode kRunningKey = KeyMode::kRunningKey;
inline constexpr KeyMode kExtendedAutoKey = KeyMode::kExtendedAutoKey;
inline constexpr Direction kEncode = Direction::kEncode;
inline constexpr Direction kDecode = Direction::kDecode;

// The settings as read from the main window. Texts are Windows-1252.
struct KeySettings {
  core::KeyMode KeyMode = kKeyRepeater;
  core::Direction Direction = kEncode;
  core::Procedure Procedure = Procedure::kVigenere;
  core::KeywordUsage KeywordUsage = KeywordUsage::kWith;
  core::MatrixEntry MatrixEntry = MatrixEntry::kStandard;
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

// Lamp fill colours, named as in the original component library. Their red,
// green, blue components (see LampRgb):
//   kRed    clRed    FF0000
//   kYellow clYellow FFFF00
//   kGreen  clGreen  008000   (lamp of a chosen key mode)
//   kLime   clLime   00FF00   (lamp of a built key text)
//   kGray   clGray   808080   (lamp off while a key mode is chosen)
//   kBlack  clBlack  000000   (lamp off once the key text is built)
enum class LampColor { kRed, kYellow, kGreen, kLime, kGray, kBlack };

// 0xRRGGBB of a lamp colour.
constexpr uint32_t LampRgb(LampColor color) {
  switch (color) {
    case LampColor::kRed:
      return 0xFF0000;
    case LampColor::kYellow:
      return 0xFFFF00;
    case LampColor::kGreen:
      return 0x008000;
    case LampColor::kLime:
      return 0x00FF00;
    case LampColor::kGray:
      return 0x808080;
    case LampColor::kBlack:
      return 0x000000;
  }
  return 0x000000;
}

// Fill colours of the lamps Shape6 ("potentiell unsicher"), Shape7
// ("hinreichend sicher") and Shape8 ("sehr sicher").
struct SecurityLights {
  LampColor top;     // Shape6
  LampColor middle;  // Shape7
  LampColor bottom;  // Shape8

  bool operator==(const SecurityLights&) const = default;
};

// What a typed character turns into in the keyword fields: Backspace and
// the letters except J/j pass, small letters as capitals; nullopt drops the
// character. The keyword alphabet has no J.
std::optional<char> FilterKeywordChar(char c);

}  // namespace core

#endif  // CORE_KEY_SETTINGS_H_
