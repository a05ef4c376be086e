// Texts from outside (files, standard input) come as UTF-8 or as
// Windows-1252; the engine works on Windows-1252. The window and the
// command-line tool read files through the same detection, so a file gives
// the same text in both.
#ifndef CORE_TEXT_ENCODING_H_
#define CORE_TEXT_ENCODING_H_

#include <string>
#include <string_view>

namespace core {

enum class TextEncoding {
  kUtf8,         // valid UTF-8 without a byte order mark (also plain ASCII)
  kUtf8WithBom,  // EF BB BF followed by valid UTF-8
  kWindows1252,  // anything else: every byte is one character
};

// UTF-8 when the whole text is valid UTF-8 (shortest forms only, no
// surrogates, nothing above U+10FFFF), with or without a leading byte
// order mark; otherwise Windows-1252.
TextEncoding DetectTextEncoding(std::string_view bytes);

// The bytes after the byte order mark of kUtf8WithBom; the bytes unchanged
// for the other two.
std::string_view TextWithoutBom(std::string_view bytes, TextEncoding encoding);

// The text of a file as a memo holds it once loaded, in Windows-1252: every
// line break (CR LF, a lone CR or LF, U+2028, U+2029, and U+FDD0 and
// U+FDD1, which the text document takes for frame marks) becomes CR LF, a
// no-break space a blank, and a character that Windows-1252 cannot hold one
// '?' per code point. The byte order mark is dropped.
std::string DecodeText(std::string_view bytes);

// Windows-1252 to UTF-8, byte by byte (the five codes Windows-1252 leaves
// undefined become the C1 control of the same number).
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace core

#endif  // CORE_TEXT_ENCODING_H_
