#include "ui/widgets/cp1252.h"

#include <algorithm>
#include <cstddef>

#include "core/windows1252.h"

#if defined(__SSE2__)
#define CP1252_WITH_SSE2 1
#include <emmintrin.h>
#else
#define CP1252_WITH_SSE2 0
#endif

namespace vcl {
namespace {

char16_t ToUnicode(unsigned char byte) {
  return core::Windows1252ToCodePoint(byte);
}

char EncodeOne(char32_t cp) {
  const int byte = core::CodePointToWindows1252(cp);
  return byte < 0 ? '?' : static_cast<char>(byte);
}

// Appends the encoding of `text` to `result`, a step of kAppendStep units
// at a time: each step is written through a pointer into room for its
// longest possible length (`most` bytes per UTF-16 unit, one unit more for
// a surrogate pair across the step's end), then cut to size. `put` writes
// one code point; plain ASCII without a line feed (which `put` may widen)
// goes sixteen units at a time, as most of a text is.
template <typename Put>
void AppendEncoded(std::string& result, QStringView text, std::size_t most,
                   Put put) {
  const char16_t* in = text.utf16();
  const char16_t* const end = in + text.size();
  while (in != end) {
    const std::ptrdiff_t step = std::min<std::ptrdiff_t>(kAppendStep, end - in);
    const char16_t* const stop = in + step;
    const std::size_t from = result.size();
    result.resize(from + static_cast<std::size_t>(step + 1) * most);
    char* const first = result.data() + from;
    char* out = first;
    // One code point: a surrogate pair is one, a lone surrogate too.
    auto put_one = [&] {
      char32_t cp = *in++;
      if (QChar::isHighSurrogate(cp) && in != end &&
          QChar::isLowSurrogate(*in)) {
        cp = QChar::surrogateToUcs4(static_cast<char16_t>(cp), *in++);
      }
      out = put(cp, out);
    };
#if CP1252_WITH_SSE2
    const __m128i not_ascii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i line_feed = _mm_set1_epi16('\n');
    const __m128i zero = _mm_setzero_si128();
    while (stop - in >= 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
      const __m128i b =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8));
      const __m128i wide = _mm_and_si128(_mm_or_si128(a, b), not_ascii);
      const __m128i feeds = _mm_or_si128(_mm_cmpeq_epi16(a, line_feed),
                                         _mm_cmpeq_epi16(b, line_feed));
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(wide, zero)) != 0xFFFF ||
          _mm_movemask_epi8(feeds) != 0) {
        const char16_t* const group_end = in + 16;
        while (in < group_end) put_one();
        continue;
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(a, b));
      in += 16;
      out += 16;
    }
#endif
    while (in < stop) put_one();
    result.resize(from + static_cast<std::size_t>(out - first));
  }
}

char* PutOne(char32_t cp, char* out) {
  *out++ = EncodeOne(cp);
  return out;
}

char* PutOneWithCrLf(char32_t cp, char* out) {
  // The text document reports paragraph ends as U+2029, plain text as LF.
  if (cp == u'\n' || cp == 0x2029 || cp == 0x2028) {
    *out++ = '\r';
    *out++ = '\n';
  } else {
    *out++ = EncodeOne(cp);
  }
  return out;
}

}  // namespace

QString FromCp1252(std::string_view bytes) {
  QString result(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = result.data();
  for (size_t i = 0; i < bytes.size(); ++i) {
    out[i] = QChar(ToUnicode(static_cast<unsigned char>(bytes[i])));
  }
  return result;
}

std::string ToCp1252(const QString& text) {
  std::string result;
  AppendEncoded(result, text, 1, PutOne);
  return result;
}

std::string ToCp1252CrLf(const QString& text) {
  std::string result;
  AppendCp1252CrLf(result, text);
  return result;
}

void AppendCp1252CrLf(std::string& out, QStringView text) {
  AppendEncoded(out, text, 2, PutOneWithCrLf);
}

QString FromCp1252Lines(std::string_view bytes) {
  // Written straight into a string of the longest possible length, which
  // is cut to what a CR LF pair leaves at the end: appending character by
  // character costs far more on a text of megabytes.
  QString result(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* const first = result.data();
  QChar* out = first;
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = in + bytes.size();
#if CP1252_WITH_SSE2
  // Sixteen bytes at a time while they are plain ASCII without a CR, as
  // most of a text is: each byte becomes its code point by widening.
  const __m128i cr = _mm_set1_epi8('\r');
  while (end - in >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    if (_mm_movemask_epi8(_mm_or_si128(v, _mm_cmpeq_epi8(v, cr))) != 0) {
      // Byte by byte up to the next CR, or over these sixteen.
      const unsigned char* const stop = in + 16;
      while (in != stop) {
        const unsigned char byte = *in++;
        if (byte == '\r') {
          if (in != end && *in == '\n') ++in;
          *out++ = QChar(u'\n');
          break;
        }
        *out++ = QChar(ToUnicode(byte));
      }
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_unpacklo_epi8(v, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8),
                     _mm_unpackhi_epi8(v, _mm_setzero_si128()));
    in += 16;
    out += 16;
  }
#endif
  while (in != end) {
    const unsigned char byte = *in++;
    if (byte == '\r') {
      if (in != end && *in == '\n') ++in;
      *out++ = QChar(u'\n');
    } else {
      *out++ = QChar(ToUnicode(byte));
    }
  }
  result.truncate(out - first);
  return result;
}

}  // namespace vcl
