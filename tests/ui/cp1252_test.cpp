// The conversions between the memos' Unicode and the engine's Windows-1252:
// the sixteen-at-a-time paths give what converting one code point after the
// other gives, whatever stands where a step of sixteen begins or ends.
#include "ui/widgets/cp1252.h"

#include <QTest>
#include <string>

#include "core/windows1252.h"

namespace {

// One code point after the other; a lone surrogate is one '?'.
std::string Reference(const QString& text, bool crlf) {
  // toUcs4 joins a surrogate pair into one code point, so an emoji gives one '?' and not two. A
  // negative result from the engine's table means that no byte exists.
  std::string bytes;
  for (const char32_t cp : text.toUcs4()) {
    if (crlf && (cp == u'\n' || cp == 0x2028 || cp == 0x2029)) {
      bytes += "\r\n";
      continue;
    }
    const int byte = core::CodePointToWindows1252(cp);
    bytes += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return bytes;
}

// Plain ASCII with `special` put at `at`.
QString AsciiWith(int length, int at, const QString& special) {
  // The letters number `length` without `special`: AsciiWith(3, 1, "ä") gives "aäbc". With `at`
  // equal to `length` the loop never meets it, and `special` is appended at the end.
  QString text;
  for (int i = 0; i < length; ++i) {
    if (i == at) text += special;
    text += QChar(u'a' + i % 26);
  }
  if (at >= length) text += special;
  return text;
}

}  // namespace

class Cp1252Test : public QObject {
  Q_OBJECT

 private slots:
  void toCp1252_data() {
    QTest::addColumn<QString>("special");
    QTest::newRow("umlaut") << QStringLiteral("\u00E4");
    QTest::newRow("euro sign") << QStringLiteral("\u20AC");
    QTest::newRow("no such byte") << QStringLiteral("\u0100");
    QTest::newRow("C1 without a byte") << QStringLiteral("\u0080");
    QTest::newRow("DEL") << QStringLiteral("\u007F");
    QTest::newRow("line feed") << QStringLiteral("\n");
    QTest::newRow("paragraph end") << QStringLiteral("\u2029");
    QTest::newRow("line separator") << QStringLiteral("\u2028");
    QTest::newRow("pair of surrogates") << QString::fromUcs4(U"\U0001F600", 1);
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D));
    QTest::newRow("lone low surrogate") << QString(QChar(0xDE00));
    QTest::newRow("last unit") << QString(QChar(0xFFFF));
    QTest::newRow("two in a row") << QStringLiteral("\u00DF\n");
  }

  void toCp1252() {
    QFETCH(QString, special);
    // The prefix in the append case must survive, and its six bytes also shift where the converted
    // text starts in the target.
    auto check = [&](int length, int at) {
      const QString text = AsciiWith(length, at, special);
      QCOMPARE(vcl::ToCp1252(text), Reference(text, false));
      QCOMPARE(vcl::ToCp1252CrLf(text), Reference(text, true));
      std::string appended = "vorher";
      vcl::AppendCp1252CrLf(appended, text);
      QCOMPARE(appended, "vorher" + Reference(text, true));
    };
    // The lengths lie around multiples of sixteen. With a surrogate pair at 15, the high half is
    // the last unit of the first sixteen and the low half opens the next.
    for (int length : {0, 1, 15, 16, 17, 31, 32, 33, 47}) {
      for (int at = 0; at <= length; ++at) check(length, at);
    }
    // Around the ends of the conversion's steps of 1024 units.
    for (int at : {1007, 1008, 1022, 1023, 1024, 1025, 2047, 2048, 2100}) {
      check(2100, at);
    }
  }

  void fromCp1252LinesTakesEveryByteAndEveryBreak() {
    for (int byte = 1; byte < 256; ++byte) {
      for (int at : {0, 7, 15, 16, 17, 31, 40}) {
        // 48 bytes are three full sixteens, and the positions cover the first, middle and last
        // byte of a step.
        std::string bytes(48, 'x');
        bytes[static_cast<size_t>(at)] = static_cast<char>(byte);
        QString expected;
        for (size_t i = 0; i < bytes.size(); ++i) {
          const auto b = static_cast<unsigned char>(bytes[i]);
          if (b == '\r') {
            // CR LF counts as one break, so the LF is skipped; a lone CR also becomes one LF.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            expected += u'\n';
          } else {
            expected += QChar(core::Windows1252ToCodePoint(b));
          }
        }
        QCOMPARE(vcl::FromCp1252Lines(bytes), expected);
        // Cutting to 47 bytes puts the CR at index 47, the end of the third sixteen, and the LF at
        // 48 in the next. The split pair must still give a single break.
        QCOMPARE(vcl::FromCp1252Lines(bytes.substr(0, 47) + "\r\n"),
                 vcl::FromCp1252Lines(bytes.substr(0, 47) + "\n"));
      }
    }
  }
};

QTEST_GUILESS_MAIN(Cp1252Test)
#include "cp1252_test.moc"
