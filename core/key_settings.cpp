/*
 * Maps one typed character at a time, without state, by ASCII code alone, so digits, spaces and
 * accented letters are dropped.
 */
#include "core/key_settings.h"

namespace core {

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
