#include "ui/widgets/cp1252.h"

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

template <typename Sink>
void EncodeCodePoints(const QString& text, Sink sink) {
  const qsizetype n = text.size();
  const QChar* data = text.constData();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t cp = data[i].unicode();
    if (data[i].isHighSurrogate() && i + 1 < n &&
        data[i + 1].isLowSurrogate()) {
      cp = QChar::surrogateToUcs4(data[i], data[i + 1]);
      ++i;
    }
    sink(cp);
  }
}

char EncodeOne(char32_t cp) {
  const int byte = core::CodePointToWindows1252(cp);
  return byte < 0 ? '?' : static_cast<char>(byte);
}

// Written through a pointer into a string of the longest possible length
// (`most` bytes per UTF-16 unit), then cut to size.
template <typename Put>
std::string EncodeInto(const QString& text, std::size_t most, Put put) {
  std::string result(static_cast<std::size_t>(text.size()) * most, '\0');
  char* out = result.data();
  EncodeCodePoints(text, [&](char32_t cp) { out = put(cp, out); });
  result.resize(static_cast<std::size_t>(out - result.data()));
  return result;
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
  return EncodeInto(text, 1, [](char32_t cp, char* out) {
    *out++ = EncodeOne(cp);
    return out;
  });
}

std::string ToCp1252CrLf(const QString& text) {
  return EncodeInto(text, 2, [](char32_t cp, char* out) {
    // The text document reports paragraph ends as U+2029, plain text as LF.
    if (cp == u'\n' || cp == 0x2029 || cp == 0x2028) {
      *out++ = '\r';
      *out++ = '\n';
    } else {
      *out++ = EncodeOne(cp);
    }
    return out;
  });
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
