/*
 * Checks, decodes or cleans a text handed over in pieces, holding between calls just what a cut
 * sequence, byte order mark or line break needs. Utf8Check has to see the whole text first, since
 * its verdict settles the encoding that the two decoders are built with. Neither decoder validates
 * again: both take lengths and payload bits straight from the bytes, so UTF-8 input must already
 * have passed the check. Each object serves one text, with its pieces fed in order, because
 * nothing resets its state.
 */
#include "core/text_stream.h"

#include <cstring>

#include "core/text_cleaning.h"
#include "core/windows1252.h"

namespace core {
namespace {

constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// The length of a UTF-8 sequence from its lead byte (the text is valid).
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

char32_t DecodeSequence(const unsigned char* bytes, std::size_t length) {
  // Indexed by sequence length, it strips the length marker from the lead byte. C3 84 gives 03,
  // then 03 << 6 | 04 = U+00C4.
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code_point = bytes[0] & kLeadMask[length];
  for (std::size_t k = 1; k < length; ++k) {
    code_point = (code_point << 6) | (bytes[k] & 0x3F);
  }
  return code_point;
}

// A run of plain ASCII without CR and LF, which the memo keeps as it is.
std::size_t PlainRunLength(const unsigned char* bytes, std::size_t n) {
  std::size_t i = 0;
  while (i < n && bytes[i] < 0x80 && bytes[i] != '\r' && bytes[i] != '\n') {
    ++i;
  }
  return i;
}

}  // namespace

std::size_t AsciiPrefixLength(std::string_view bytes) {
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    if ((word & kHighBits) != 0) {
      // The lowest set bit marks the first byte from 0x80 up, as the load is little-endian: if
      // that is the third byte, bit 23 is set and 23 / 8 adds 2.
      return i +
             static_cast<std::size_t>(__builtin_ctzll(word & kHighBits)) / 8;
    }
  }
  while (i < n && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

// A sequence cut by the end of a piece lives on in remaining_, low_ and high_. Once valid_ is
// false, further pieces are ignored.
void Utf8Check::Feed(std::string_view piece) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
  const std::size_t n = piece.size();
  std::size_t i = 0;
  while (valid_ && i < n) {
    if (remaining_ == 0) {
      i += AsciiPrefixLength(piece.substr(i));
      if (i == n) break;
      const unsigned char lead = bytes[i++];
      // The full continuation range, narrowed below for leads whose second byte decides validity:
      // E0 9F fails at once, E0 A0 passes.
      low_ = 0x80;
      high_ = 0xBF;
      if (lead >= 0xC2 && lead <= 0xDF) {
        remaining_ = 1;
      } else if (lead >= 0xE0 && lead <= 0xEF) {
        remaining_ = 2;
        if (lead == 0xE0) low_ = 0xA0;   // shortest form from U+0800
        if (lead == 0xED) high_ = 0x9F;  // no surrogates
      } else if (lead >= 0xF0 && lead <= 0xF4) {
        remaining_ = 3;
        if (lead == 0xF0) low_ = 0x90;   // shortest form from U+10000
        if (lead == 0xF4) high_ = 0x8F;  // nothing above U+10FFFF
      } else {
        valid_ = false;
      }
      continue;
    }
    const unsigned char next = bytes[i++];
    if (next < low_ || next > high_) {
      valid_ = false;
    } else {
      --remaining_;
      // Only the second byte can have a narrowed range; later ones take 80 to BF.
      low_ = 0x80;
      high_ = 0xBF;
    }
  }
}

TextDecoder::TextDecoder(TextEncoding encoding)
    : encoding_(encoding),
      bom_left_(encoding == TextEncoding::kUtf8WithBom ? 3 : 0) {}

void TextDecoder::Append(char32_t code_point, std::string& out) {
  switch (code_point) {
    case U'\n':
      // The CR has already written the whole break, so its LF adds nothing, even when it opens the
      // next piece.
      if (!after_cr_) out += "\r\n";
      break;
    case U'\r':
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
    case 0xFDD0:  // the text document's frame marks
    case 0xFDD1:
      out += "\r\n";
      break;
    case 0xA0:  // no-break space
      out += ' ';
      break;
    default: {
      const int byte = CodePointToWindows1252(code_point);
      out += byte < 0 ? '?' : static_cast<char>(byte);
    }
  }
  after_cr_ = code_point == U'\r';
}

void TextDecoder::Feed(std::string_view piece, std::string& out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
  std::size_t n = piece.size();
  // The mark may itself be split: pieces of one and two bytes take bom_left_ from 3 to 2 to 0.
  const std::size_t skip = std::min(bom_left_, n);
  bytes += skip;
  n -= skip;
  bom_left_ -= skip;
  std::size_t i = 0;
  if (encoding_ == TextEncoding::kWindows1252) {
    for (; i < n; ++i) Append(Windows1252ToCodePoint(bytes[i]), out);
    return;
  }
  // A sequence the last piece began.
  if (pending_size_ > 0) {
    const std::size_t length = SequenceLength(pending_[0]);
    while (pending_size_ < length && i < n)
      pending_[pending_size_++] = bytes[i++];
    // Still incomplete after a very short piece; the bytes stay pending for the next call.
    if (pending_size_ < length) return;
    Append(DecodeSequence(pending_.data(), length), out);
    pending_size_ = 0;
  }
  while (i < n) {
    const std::size_t plain = PlainRunLength(bytes + i, n - i);
    if (plain > 0) {
      out.append(reinterpret_cast<const char*>(bytes + i), plain);
      // The run bypasses Append, so the flag is cleared here; otherwise an LF after CR and a
      // letter would be lost.
      after_cr_ = false;
      i += plain;
      continue;
    }
    const std::size_t length = SequenceLength(bytes[i]);
    if (n - i < length) {
      while (i < n) pending_[pending_size_++] = bytes[i++];
      return;
    }
    Append(DecodeSequence(bytes + i, length), out);
    i += length;
  }
}

// One byte more than the piece, to cover a C3 held over from the piece before.
std::size_t CleaningDecoder::Room(std::size_t n) { return CleanRoom(n + 1); }

char* CleaningDecoder::Feed(std::string_view piece, char* out) {
  if (!utf8_) return CleanInto(piece, out);
  const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
  const std::size_t n = piece.size();
  std::size_t i = 0;
  // C3 xx is U+00C0 + (xx - 0x80), the Windows-1252 byte xx + 0x40; the
  // cleaning keeps the umlauts and sharp s among them and drops the rest.
  auto latin1 = [&](unsigned char second) {
    // For example 84 becomes C4 and 9F becomes DF, the sharp s.
    const char byte = static_cast<char>(second + 0x40);
    out = CleanInto(std::string_view(&byte, 1), out);
  };
  // An empty piece leaves the flag set for the next one.
  if (after_c3_ && n > 0) {
    latin1(bytes[0]);
    after_c3_ = false;
    i = 1;
  }
  while (i < n) {
    const std::size_t ascii = AsciiPrefixLength(piece.substr(i));
    if (ascii > 0) {
      out = CleanInto(piece.substr(i, ascii), out);
      i += ascii;
      continue;
    }
    // Any other byte from 0x80 up, lead or continuation, gives nothing.
    if (bytes[i] == 0xC3) {
      if (i + 1 == n) {
        after_c3_ = true;
        return out;
      }
      latin1(bytes[i + 1]);
      i += 2;
    } else {
      // Stepping bytewise cannot mistake a continuation byte for C3, since those end at BF.
      ++i;
    }
  }
  return out;
}

}  // namespace core
