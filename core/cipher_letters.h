// A cipher text read as the analysis reads it: its letters are A-Z (a-z
// taken as capitals) and nothing else. Unlike "Text bereinigen", digits
// are not spelled out and umlauts are not written out, since the cipher
// never touched them: a published cipher text whose digits stand as they
// were would otherwise gain number words that were never enciphered.
// Everything else is passed over and counted, so that a caller can say so.
//
// The reader takes a file's bytes in pieces of any size; ASCII letters
// are the same bytes in UTF-8 and in Windows-1252, so the letters do not
// depend on the encoding, only the count of the characters passed over
// does (a UTF-8 umlaut is one character of two bytes).
#ifndef CORE_CIPHER_LETTERS_H_
#define CORE_CIPHER_LETTERS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text_stream.h"

namespace core {

inline bool IsCipherLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

class CipherLetterReader {
 public:
  // Appends the capitals of the letters of the next piece to `out`, as
  // long as `out` holds fewer than `keep` letters; the letters beyond are
  // only counted.
  void Feed(std::string_view piece, std::string& out,
            std::size_t keep = std::string::npos);
  // Letters seen, kept or not.
  int64_t letters() const { return letters_; }
  // Characters passed over that are neither blanks, tabs nor line breaks
  // (layout, not text): code points when the whole is UTF-8 (a byte
  // order mark not counted), bytes otherwise. Valid once every piece is
  // fed.
  int64_t skipped() const;

 private:
  Utf8Check utf8_;
  int64_t letters_ = 0;
  int64_t bytes_seen_ = 0;
  int64_t skipped_bytes_ = 0;   // every byte passed over
  int64_t skipped_points_ = 0;  // the lead bytes among them
  bool bom_ = true;             // the bytes so far begin a byte order mark
};

// The characters of `original` that are not cipher letters stay where
// they are; its letters A-Z and a-z are replaced one by one by those of
// `letters` (A-Z, or '?' for a letter that is not known), each in the case
// of the letter it replaces. Letters of `original` beyond the end of
// `letters` become '?'. Only ASCII letters count, so `original` may be
// UTF-8 or Windows-1252 and keeps its encoding.
std::string KeepLayout(std::string_view original, std::string_view letters);

}  // namespace core

#endif  // CORE_CIPHER_LETTERS_H_
