#include "ui/widgets/memo_lines.h"

#if defined(__SSE2__)
#define MEMO_WITH_SSE2 1
#include <emmintrin.h>
#else
#define MEMO_WITH_SSE2 0
#endif

namespace vcl {
namespace {

// Every character at which QTextCursor::insertText starts a new block (the
// last two mark frames), and the line separator, which reads back as a
// line break anyway.
bool IsLineBreak(QChar c) {
  return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator ||
         c == QChar::LineSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

}  // namespace

std::vector<QStringView> Lines(const QString& text) {
  std::vector<QStringView> lines;
  const QStringView all(text);
  qsizetype start = 0;
  for (qsizetype i = 0; i < all.size(); ++i) {
#if MEMO_WITH_SSE2
    // Eight characters at a time while all lie between CR and the line
    // separator, as nearly all do.
    while (all.size() - i >= 8) {
      const __m128i v =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(all.data() + i));
      const __m128i plain = _mm_and_si128(
          _mm_cmpgt_epi16(v, _mm_set1_epi16(u'\r')),
          _mm_cmplt_epi16(v, _mm_set1_epi16(QChar::LineSeparator)));
      if (_mm_movemask_epi8(plain) != 0xFFFF) break;
      i += 8;
    }
    if (i == all.size()) break;
#endif
    // Most characters lie between CR and the line separator: one test.
    const char16_t code = all[i].unicode();
    if (code > u'\r' && code < QChar::LineSeparator) continue;
    if (!IsLineBreak(all[i])) continue;
    lines.push_back(all.mid(start, i - start));
    if (all[i] == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  lines.push_back(all.mid(start));
  return lines;
}

void AppendAsPlainText(QString& out, QStringView text) {
  const qsizetype from = out.size();
  out.append(text);
  QChar* c = out.data() + from;
  QChar* const end = out.data() + out.size();
  for (; c != end; ++c) {
    switch (c->unicode()) {
      case 0xFDD0:  // frame start
      case 0xFDD1:  // frame end
      case QChar::LineSeparator:
        *c = u'\n';
        break;
      case QChar::Nbsp:
        *c = u' ';
        break;
      default:
        break;
    }
  }
}

}  // namespace vcl
