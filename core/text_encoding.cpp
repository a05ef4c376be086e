#include "core/text_encoding.h"

#include <cstddef>
#include <cstdint>

#include "core/windows1252.h"

namespace core {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Reads one UTF-8 sequence at `i`. Returns its length and sets
// `code_point`, or returns 0 for a malformed or truncated sequence.
std::size_t ReadUtf8(std::string_view s, std::size_t i, char32_t& code_point) {
  const auto byte = [&](std::size_t k) {
    return static_cast<unsigned char>(s[k]);
  };
  const unsigned char lead = byte(i);
  std::size_t length;
  char32_t min;
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    min = 0x80;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    min = 0x800;
    code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    min = 0x10000;
    code_point = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    if ((next & 0xC0) != 0x80) return 0;
    code_point = (code_point << 6) | (next & 0x3F);
  }
  if (code_point < min || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return 0;
  }
  return length;
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    // Runs of ASCII eight bytes at a time: most of a text is ASCII.
    while (s.size() - i >= 8) {
      uint64_t word = 0;
      for (std::size_t k = 0; k < 8; ++k) {
        word |= uint64_t{static_cast<unsigned char>(s[i + k])} << (8 * k);
      }
      if ((word & 0x8080808080808080ULL) != 0) break;
      i += 8;
    }
    if (i == s.size()) break;
    char32_t code_point;
    const std::size_t length = ReadUtf8(s, i, code_point);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Appends what the memo makes of one code point, given whether the one
// before was a CR (whose LF then belongs to the same line break).
void AppendAsMemo(std::string& out, char32_t code_point, bool after_cr) {
  switch (code_point) {
    case U'\n':
      if (!after_cr) out += "\r\n";
      return;
    case U'\r':
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
    case 0xFDD0:  // the text document's frame marks
    case 0xFDD1:
      out += "\r\n";
      return;
    case 0xA0:  // no-break space
      out += ' ';
      return;
    default: {
      const int byte = CodePointToWindows1252(code_point);
      out += byte < 0 ? '?' : static_cast<char>(byte);
    }
  }
}

}  // namespace

TextEncoding DetectTextEncoding(std::string_view bytes) {
  const bool bom = bytes.substr(0, kBom.size()) == kBom;
  const std::string_view rest = bom ? bytes.substr(kBom.size()) : bytes;
  if (!IsValidUtf8(rest)) return TextEncoding::kWindows1252;
  return bom ? TextEncoding::kUtf8WithBom : TextEncoding::kUtf8;
}

std::string_view TextWithoutBom(std::string_view bytes, TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8WithBom ? bytes.substr(kBom.size())
                                                : bytes;
}

std::string DecodeText(std::string_view bytes) {
  const TextEncoding encoding = DetectTextEncoding(bytes);
  const std::string_view text = TextWithoutBom(bytes, encoding);
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  bool after_cr = false;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t code_point;
    if (encoding == TextEncoding::kWindows1252) {
      code_point = Windows1252ToCodePoint(static_cast<unsigned char>(text[i]));
      ++i;
    } else {
      // Valid throughout, as the detection found.
      i += ReadUtf8(text, i, code_point);
    }
    AppendAsMemo(out, code_point, after_cr);
    after_cr = code_point == U'\r';
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    const char32_t cp = Windows1252ToCodePoint(static_cast<unsigned char>(c));
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace core
