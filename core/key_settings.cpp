#include "core/key_settings.h"

namespace core {

SecurityLights LightsForKeyMode(int key_mode) {
  constexpr LampColor kOff = LampColor::kGray;
  switch (key_mode) {
    case 1:
      return {kOff, LampColor::kYellow, kOff};
    case 2:
    case 3:
    case 4:
      return {kOff, kOff, LampColor::kGreen};
    default:
      return {LampColor::kRed, kOff, kOff};
  }
}

std::optional<SecurityLights> LightsForBuiltKey(int key_mode,
                                                int insert_position) {
  constexpr LampColor kOff = LampColor::kBlack;
  switch (key_mode) {
    case 0:
      return SecurityLights{LampColor::kRed, kOff, kOff};
    case 1:
    case 3:
      return SecurityLights{kOff, LampColor::kYellow, kOff};
    case 4:
      // A key built from position 1 keeps the lamps of the mode choice.
      if (insert_position > 1) {
        return SecurityLights{kOff, kOff, LampColor::kLime};
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<char> FilterKeywordChar(char c) {
  const unsigned char code = static_cast<unsigned char>(c);
  constexpr unsigned char kBackspace = 8;
  if (code == kBackspace) return c;
  if (code >= 'A' && code <= 'Z' && code != 'J') return c;
  if (code >= 'a' && code <= 'z' && code != 'j') {
    return static_cast<char>(code - ('a' - 'A'));
  }
  return std::nullopt;
}

}  // namespace core
