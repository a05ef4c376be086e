// Reading a text that arrives in pieces (a file read a block at a time)
// with the same results as reading it whole: the UTF-8 check of
// DetectTextEncoding, the memo text of DecodeText, and the cleaned text of
// CleanText(DecodeText(...)). A piece may end anywhere, inside a UTF-8
// sequence, a byte order mark or a CR LF; the readers keep what they need
// of it for the next piece. Memory stays the same whatever the length.
#ifndef CORE_TEXT_STREAM_H_
#define CORE_TEXT_STREAM_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text_encoding.h"

namespace core {

// The number of bytes at the start of `bytes` below 0x80.
std::size_t AsciiPrefixLength(std::string_view bytes);

// Whether a text fed in pieces is valid UTF-8 as DetectTextEncoding judges
// the whole (shortest forms only, no surrogates, nothing above U+10FFFF; a
// byte order mark is valid UTF-8 as well).
class Utf8Check {
 public:
  void Feed(std::string_view piece);
  // True while every byte so far fits; at the end, Valid() also needs the
  // last sequence to be complete.
  bool StillValid() const { return valid_; }
  bool Valid() const { return valid_ && remaining_ == 0; }

 private:
  bool valid_ = true;
  int remaining_ = 0;   // continuation bytes still to come
  uint8_t low_ = 0x80;  // the range of the next continuation byte
  uint8_t high_ = 0xBF;
};

// DecodeText of the whole, piece by piece, given the encoding
// DetectTextEncoding finds for the whole.
class TextDecoder {
 public:
  explicit TextDecoder(TextEncoding encoding);
  // Appends the memo text of the next piece to `out`.
  void Feed(std::string_view piece, std::string& out);

 private:
  void Append(char32_t code_point, std::string& out);

  TextEncoding encoding_;
  std::size_t bom_left_;  // bytes of the byte order mark still to skip
  bool after_cr_ = false;
  std::array<unsigned char, 4> pending_{};  // an unfinished UTF-8 sequence
  std::size_t pending_size_ = 0;
};

// CleanText(DecodeText(whole)), piece by piece, given whether the whole is
// UTF-8 (DetectTextEncoding finds kUtf8 or kUtf8WithBom). Line breaks,
// blanks and every character Windows-1252 has no letter for are dropped by
// the cleaning, so only plain ASCII and the umlauts and sharp s (C3 84, C3
// A4, C3 96, C3 B6, C3 9C, C3 BC, C3 9F in UTF-8) give letters; runs of
// plain ASCII are cleaned by CleanInto's vector paths.
class CleaningDecoder {
 public:
  explicit CleaningDecoder(bool utf8) : utf8_(utf8) {}
  // The room Feed needs for a piece of n bytes.
  static std::size_t Room(std::size_t n);
  // Cleans the next piece into `out` and returns the end of its letters.
  char* Feed(std::string_view piece, char* out);

 private:
  bool utf8_;
  bool after_c3_ = false;  // the last piece ended on the lead byte C3
};

}  // namespace core

#endif  // CORE_TEXT_STREAM_H_
