// The three lamps of the security indicator and the keyword filter of the
// key settings.
#ifndef CORE_KEY_SETTINGS_H_
#define CORE_KEY_SETTINGS_H_

#include <cstdint>
#include <optional>

namespace core {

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

enum class KeyMode : int;  // core/key_modes.h

// Lamps shown when a key mode is picked, from the key mode table. A value
// that is no key mode gets the lamps of the key repeater: a key we know
// nothing about is not claimed to be safe.
SecurityLights LightsForKeyMode(KeyMode key_mode);

// Lamps shown once a key text has been built in key_mode with the given
// insert position, from the key mode table; nullopt leaves the lamps as
// they are (the stream key, the extended auto-key with an insert position
// of 1 or less, and a value that is no key mode, for which no key text is
// built).
std::optional<SecurityLights> LightsForBuiltKey(KeyMode key_mode,
                                                int insert_position);

// What a typed character turns into in the keyword fields: Backspace and
// the letters except J/j pass, small letters as capitals; nullopt drops the
// character. The keyword alphabet has no J.
std::optional<char> FilterKeywordChar(char c);

}  // namespace core

#endif  // CORE_KEY_SETTINGS_H_
