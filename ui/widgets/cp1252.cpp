#include "ui/widgets/cp1252.h"

#include <array>

namespace vcl {
namespace {

// Code points of 0x80..0x9F; the rest of the range equals Latin-1.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighTable[byte - 0x80];
  return byte;
}

// Returns the byte for a code point, or -1 when it has none.
int FromUnicode(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<int>(code_point);
  }
  for (int i = 0; i < 32; ++i) {
    if (kHighTable[i] == code_point) return 0x80 + i;
  }
  return -1;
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
  const int byte = FromUnicode(cp);
  return byte < 0 ? '?' : static_cast<char>(byte);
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
  result.reserve(static_cast<size_t>(text.size()));
  EncodeCodePoints(text, [&](char32_t cp) { result.push_back(EncodeOne(cp)); });
  return result;
}

std::string ToCp1252CrLf(const QString& text) {
  std::string result;
  result.reserve(static_cast<size_t>(text.size()) + 64);
  EncodeCodePoints(text, [&](char32_t cp) {
    // The text document reports paragraph ends as U+2029, plain text as LF.
    if (cp == u'\n' || cp == 0x2029 || cp == 0x2028) {
      result.push_back('\r');
      result.push_back('\n');
    } else {
      result.push_back(EncodeOne(cp));
    }
  });
  return result;
}

QString FromCp1252Lines(std::string_view bytes) {
  QString result;
  result.reserve(static_cast<qsizetype>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if (byte == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      result.append(QChar(u'\n'));
    } else {
      result.append(QChar(ToUnicode(byte)));
    }
  }
  return result;
}

}  // namespace vcl
