// The Windows-1252 code page, byte by byte: the one table the engine's file
// decoding and the windows' memos both convert with.
#ifndef CORE_WINDOWS1252_H_
#define CORE_WINDOWS1252_H_

#include <array>
#include <cstddef>

namespace core {

// Code points of 0x80..0x9F; the rest of the byte range equals Latin-1.
// The five codes Windows-1252 leaves undefined map to the C1 control of the
// same number, so every byte has one code point.
inline constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t Windows1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kWindows1252High[byte - 0x80];
  return byte;
}

// The Windows-1252 byte of a code point, or -1 when it has none.
constexpr int CodePointToWindows1252(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<int>(code_point);
  }
  for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
    if (kWindows1252High[i] == code_point) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace core

#endif  // CORE_WINDOWS1252_H_
