/*
 * Reduces cipher text to capital letters piece by piece, and puts letters back into the layout of
 * an original text. Feed keeps its counts across calls, and skipped works out the total from them.
 */
#include "core/cipher_letters.h"

namespace core {
namespace {

bool IsLayout(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
         c == '\v';
}

}  // namespace

void CipherLetterReader::Feed(std::string_view piece, std::string& out,
                              std::size_t keep) {
  utf8_.Feed(piece);
  static constexpr unsigned char kBom[3] = {0xEF, 0xBB, 0xBF};
  for (const char c : piece) {
    const auto byte = static_cast<unsigned char>(c);
    // bytes_seen_ runs on across pieces, so a mark split between two calls is still recognised.
    if (bom_ && bytes_seen_ < 3) bom_ = byte == kBom[bytes_seen_];
    ++bytes_seen_;
    if (IsCipherLetter(c)) {
      ++letters_;
      if (out.size() < keep) {
        out.push_back(c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c);
      }
    } else if (!IsLayout(c)) {
      ++skipped_bytes_;
      if ((byte & 0xC0) != 0x80) ++skipped_points_;
    }
  }
}

int64_t CipherLetterReader::skipped() const {
  if (!utf8_.Valid()) return skipped_bytes_;
  // A text of fewer than three bytes can leave the flag set without holding a whole mark.
  const bool bom = bom_ && bytes_seen_ >= 3;
  return skipped_points_ - (bom ? 1 : 0);
}

std::string KeepLayout(std::string_view original, std::string_view letters) {
  std::string laid_out(original);
  std::size_t next = 0;
  for (char& c : laid_out) {
    if (!IsCipherLetter(c)) continue;
    const char letter = next < letters.size() ? letters[next] : '?';
    ++next;
    const bool small = c >= 'a';
    // A '?' lies outside A-Z and goes in unchanged, even for a small letter.
    c = small && letter >= 'A' && letter <= 'Z'
            ? static_cast<char>(letter - 'A' + 'a')
            : letter;
  }
  return laid_out;
}

}  // namespace core
