// The memo holds a long line as several pieces of a few dozen rows each.
// Whatever goes in comes out unchanged, through every way out: ansiText,
// unicodeText, copying a selection. Pasting, typing, Enter, Backspace,
// Delete and undo keep the text exact, and the pieces end where the row
// would wrap anyway.
#include "ui/widgets/memo.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <memory>
#include <string>

#include "ui/widgets/cp1252.h"
#include "ui/widgets/look.h"

namespace {

// Letters without a blank, as a cleaned text is.
QString Unbroken(int length, int seed = 0) {
  QString text(length, Qt::Uninitialized);
  for (int i = 0; i < length; ++i) {
    // As 7 and 26 share no factor, each run of 26 letters holds the whole alphabet, and i / 26
    // moves the next run on by one. With seed 0 the text starts A, H, O, V, C, and letter 26 is B
    // instead of A again. A piece lost, doubled or swapped therefore shows in a comparison, which
    // a text of equal letters would hide.
    text[i] = QChar(u'A' + (i * 7 + seed + i / 26) % 26);
  }
  return text;
}

// Groups of five letters separated by blanks, as the block display has.
QString FiveLetterBlocks(int letters) {
  const QString unbroken = Unbroken(letters, 3);
  QString text;
  for (int i = 0; i < letters; i += 5) {
    // The blank goes before each group but the first, so the text has no trailing blank: 200000
    // letters become 239999 characters.
    if (i > 0) text += u' ';
    text += unbroken.mid(i, 5);
  }
  return text;
}

// Builds the bytes ansiText should give: each \n becomes \r\n, everything else its low byte. The
// cast drops the high byte of a character above 0xFF, so this fits just the plain ASCII texts used
// with it; the test with surrogate pairs writes out its expected bytes itself.
std::string Ansi(const QString& text) {
  std::string bytes;
  for (const QChar c : text) {
    if (c == u'\n') {
      bytes += "\r\n";
    } else {
      bytes += static_cast<char>(c.unicode());
    }
  }
  return bytes;
}

}  // namespace

// Qt Test runs init and cleanup around each test, and around each data row of a test, so every
// case starts with a fresh memo and an empty undo history. A slot ending in _data fills the table
// that the slot of the same name reads with QFETCH.
class MemoTest : public QObject {
  Q_OBJECT

 private:
  // A memo like the input memo of the main window, shown.
  std::unique_ptr<QWidget> window_;
  // Not deleted here: the memo is created inside window_ and goes with it, so the pointer is valid
  // from init to cleanup.
  vcl::Memo* memo_ = nullptr;

  // Counts text blocks, so real line breaks add to the number as well as piece breaks. Tests with
  // line breaks in the text compare against a bound well above their number of lines.
  static int PieceCount(const vcl::Memo* memo) {
    return memo->document()->blockCount();
  }

  // Every block of the memo laid out: the rows each one shows.
  QList<int> RowsPerBlock() const {
    QList<int> rows;
    for (QTextBlock b = memo_->document()->begin(); b.isValid(); b = b.next()) {
      // Going to the block and scrolling to it gets it laid out; without that, lineCount could be
      // read before the block has any rows. The side effect is that the cursor and the scroll
      // position end up at the last block.
      memo_->setTextCursor(QTextCursor(b));
      memo_->ensureCursorVisible();
      QCoreApplication::processEvents();
      rows << b.layout()->lineCount();
    }
    return rows;
  }

  // Both ends are document positions, not text offsets: each piece break before a position makes
  // it one larger than the offset in the text.
  void SelectAndCopy(int from, int to) {
    QTextCursor cursor(memo_->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    memo_->setTextCursor(cursor);
    memo_->copy();
  }

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(600, 200);
    memo_ = new vcl::Memo(window_.get());
    memo_->setObjectName(QStringLiteral("Memo1"));
    // A font of fixed width, so that a row can be measured as a number of letters.
    memo_->setFont(vcl::MakeFont(QStringLiteral("Courier New"), 19,
                                 vcl::FontStyle::kBold));
    memo_->setGeometry(16, 24, 553, 145);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  // Pins rowLength from both sides. Were it one too small, r + 1 letters would still fit and the
  // rows would be 1 and 1; were it too large, the first line would already take 2.
  void rowLengthIsTheWidestRowThatFits() {
    const int r = memo_->rowLength();
    QVERIFY(r > 20);
    memo_->setPlainText(Unbroken(r) + u'\n' + Unbroken(r + 1));
    QCOMPARE(RowsPerBlock(), QList<int>({1, 2}));
  }

  void roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("short") << QStringLiteral("Hallo Welt");
    QTest::newRow("lines") << QStringLiteral("eins\nzwei\n\ndrei\n");
    QTest::newRow("long unbroken") << Unbroken(200000);
    QTest::newRow("long blocks") << FiveLetterBlocks(200000);
    QTest::newRow("long lines between short ones")
        << u'\n' + Unbroken(70000) + QStringLiteral("\nmitten\n") +
               FiveLetterBlocks(90000) + QStringLiteral("\n\n") +
               Unbroken(30001, 5) + u'\n';
    QTest::newRow("blank runs")
        << QString(5000, u' ') + Unbroken(3000) + QString(3000, u' ') +
               QStringLiteral("x  y") + QString(7000, u' ');
    // Word lengths run from 1 to 97 and start over, and the seed changes with each word, so blanks
    // fall at many different places in a row.
    QTest::newRow("words of every length") << [] {
      QString text;
      for (int i = 0; text.size() < 100000; ++i) {
        text += Unbroken(i % 97 + 1, i) + u' ';
      }
      return text;
    }();
  }

  void roundTrip() {
    QFETCH(QString, text);
    memo_->setUnicodeText(text);
    QCOMPARE(memo_->unicodeText(), text);
    memo_->setAnsiText(Ansi(text));
    QCOMPARE(memo_->ansiText(), Ansi(text));
    QCOMPARE(memo_->unicodeText(), text);
    // The row "blank runs" has 18004 characters and stays below this limit, so its number of
    // pieces is not checked.
    if (text.size() > 50000) {
      // Held as pieces; toPlainText breaks between them, the memo's own
      // readers do not.
      QVERIFY(PieceCount(memo_) > 10);
    }
  }

  // The conversion on the way in takes sixteen plain bytes at a time: every
  // byte value and every kind of line break at every place of such a step
  // gives what the byte-by-byte rule gives.
  void ansiLinesInEveryAlignment() {
    std::string bytes;
    for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
    // The tail mixes \r\n, a lone \r, a lone \n and \r directly before \r\n, which must count as
    // two breaks. It ends in a lone \r.
    bytes += "ab\r\ncd\r\ref\n\r\r\nxyz\r";
    for (size_t shift = 0; shift < 40; ++shift) {
      // With the bytes doubled, the closing \r stands once before another byte and once at the
      // very end, where there is nothing left to look ahead to. The 40 shifts cover every place in
      // a step of sixteen.
      const std::string text = std::string(shift, 'q') + bytes + bytes;
      QString expected;
      for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
          // The bound is tested before the look ahead, and skipping the \n makes the pair one
          // break.
          if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
          expected += u'\n';
        } else {
          expected += vcl::FromCp1252(std::string_view(&text[i], 1));
        }
      }
      QCOMPARE(vcl::FromCp1252Lines(text), expected);
    }
  }

  void everyKindOfLineBreakReadsAsOne() {
    const QString a = Unbroken(3000);
    const QString b = FiveLetterBlocks(4000);
    for (const QString& separator :
         {QStringLiteral("\r\n"), QStringLiteral("\r"), QString(QChar(0x2028)),
          QString(QChar(0x2029)), QString(QChar(0xFDD0))}) {
      // The separator also stands at the end, so a break with nothing after it has to survive too.
      memo_->setUnicodeText(a + separator + b + separator);
      QCOMPARE(memo_->unicodeText(), a + u'\n' + b + u'\n');
      QCOMPARE(memo_->ansiText(), Ansi(a + u'\n' + b + u'\n'));
    }
  }

  void piecesEndWhereTheRowWrapsAnyway_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("unbroken") << Unbroken(20000);
    QTest::newRow("blocks") << FiveLetterBlocks(20000);
  }

  // The last piece holds whatever is left over and may have fewer rows, so the loop stops before
  // it.
  void piecesEndWhereTheRowWrapsAnyway() {
    QFETCH(QString, text);
    memo_->setUnicodeText(text);
    const QList<int> rows = RowsPerBlock();
    QVERIFY(rows.size() > 3);
    // Every piece but the last shows exactly its rows: no short row where
    // one piece meets the next.
    for (int i = 0; i + 1 < rows.size(); ++i) {
      QCOMPARE(rows[i], vcl::Memo::kRowsPerPiece);
    }
    // The scroll bar knew the rows before they were laid out.
    QVERIFY(memo_->verticalScrollBar()->maximum() >
            vcl::Memo::kRowsPerPiece * (rows.size() - 1) - 10);
  }

  void longLinesSurvivePairsOutsideTheBasicPlane() {
    QString text;
    for (int i = 0; i < 30000; ++i) text += QStringLiteral("\U0001F600");
    memo_->setUnicodeText(text);
    QCOMPARE(memo_->unicodeText(), text);
    // One question mark for each pair, not for each half: 60000 UTF-16 units give 30000 bytes.
    QCOMPARE(memo_->ansiText(), std::string(30000, '?'));
    for (QTextBlock b = memo_->document()->begin(); b.isValid(); b = b.next()) {
      // A piece starting with a low surrogate would mean that a cut went through a pair.
      QVERIFY(!b.text().front().isLowSurrogate());
    }
  }

  void copyingASelectionGivesTheTextWithoutPieceBreaks() {
    const QString text = Unbroken(20000) + u'\n' + FiveLetterBlocks(30000) +
                         QStringLiteral("\nEnde");
    memo_->setUnicodeText(text);
    QVERIFY(PieceCount(memo_) > 5);
    // Document positions count one separator per block.
    const int doc_end = memo_->document()->characterCount() - 1;
    SelectAndCopy(0, doc_end);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    const QTextBlock third = memo_->document()->findBlockByNumber(2);
    // These 30 document positions include the piece break just before the third block, so 29
    // characters are copied: 9 before the break and 20 after it.
    SelectAndCopy(third.position() - 10, third.position() + 20);
    // Rows of unbroken letters are all full, so two whole pieces hold exactly this many letters.
    // Wrapping at blanks would make the product wrong.
    const int text_start = 2 * memo_->rowLength() * vcl::Memo::kRowsPerPiece;
    QCOMPARE(QGuiApplication::clipboard()->text(),
             text.mid(text_start - 9, 29));
    memo_->selectAll();
    memo_->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
  }

  void pastingALongLineKeepsTheTextAndCanBeUndone() {
    memo_->setUnicodeText(QStringLiteral("vorher\nnachher"));
    const QString pasted = Unbroken(50000) + QStringLiteral("\nzweite Zeile ") +
                           FiveLetterBlocks(40000);
    QGuiApplication::clipboard()->setText(pasted);
    QTextCursor cursor(memo_->document());
    cursor.setPosition(3);
    memo_->setTextCursor(cursor);
    memo_->paste();
    const QString expected =
        QStringLiteral("vor") + pasted + QStringLiteral("her\nnachher");
    QCOMPARE(memo_->unicodeText(), expected);
    QVERIFY(PieceCount(memo_) > 10);
    // The cursor must stand right after the pasted text. Behind it remain "her", the line break
    // and "nachher", 3 + 1 + 7 = 11 positions.
    QCOMPARE(memo_->textCursor().position(),
             memo_->document()->characterCount() - 1 - 11);
    // A single undo must take back the paste together with the cutting into pieces.
    memo_->undo();
    QCOMPARE(memo_->unicodeText(), QStringLiteral("vorher\nnachher"));
    memo_->redo();
    QCOMPARE(memo_->unicodeText(), expected);
  }

  void pastingLinesIntoAPieceKeepsThemLines() {
    const QString text = Unbroken(20000);
    memo_->setUnicodeText(text);
    const QString pasted = QStringLiteral("eins\nzwei\n") + Unbroken(9000, 4) +
                           QStringLiteral("\n\ndrei");
    QGuiApplication::clipboard()->setText(pasted);
    const QTextBlock second = memo_->document()->findBlockByNumber(1);
    QTextCursor cursor(second);
    cursor.setPosition(second.position() + 7);
    memo_->setTextCursor(cursor);
    memo_->paste();
    // Read after the paste: this relies on the block's start staying put, as the text went in
    // behind it. The 1 taken off is the piece break before the block.
    const int at = second.position() - 1 + 7;
    QCOMPARE(memo_->unicodeText(), text.left(at) + pasted + text.mid(at));
    memo_->selectAll();
    memo_->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             text.left(at) + pasted + text.mid(at));
  }

  void pastingOverASelectionReplacesIt() {
    const QString text = Unbroken(20000);
    memo_->setUnicodeText(text);
    // Document position 10000 is text offset 10000 less the piece breaks
    // before it.
    const int cut = memo_->document()->findBlock(10000).blockNumber();
    QVERIFY(cut > 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("-neu-"));
    QTextCursor cursor(memo_->document());
    cursor.setPosition(100);
    cursor.setPosition(10000, QTextCursor::KeepAnchor);
    memo_->setTextCursor(cursor);
    memo_->paste();
    QCOMPARE(memo_->unicodeText(),
             text.left(100) + QStringLiteral("-neu-") + text.mid(10000 - cut));
  }

  void enterMakesARealLineBreakInsideAPiece() {
    const QString text = Unbroken(20000);
    memo_->setUnicodeText(text);
    const QTextBlock second = memo_->document()->findBlockByNumber(1);
    QTextCursor cursor(second);
    cursor.setPosition(second.position() + 5);
    memo_->setTextCursor(cursor);
    QTest::keyClick(memo_, Qt::Key_Return);
    const int at = second.position() - 1 + 5;  // one piece break before
    QCOMPARE(memo_->unicodeText(), text.left(at) + u'\n' + text.mid(at));
    QTest::keyClick(memo_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(memo_->unicodeText(),
             text.left(at) + QStringLiteral("\n\n") + text.mid(at));
    // Each of the two keys is an undo step of its own.
    memo_->undo();
    memo_->undo();
    QCOMPARE(memo_->unicodeText(), text);
  }

  // At a piece break the keys must act as if it were not there. Merely joining the two blocks, as
  // at a real line break, would leave the text unchanged and fail the comparison.
  void backspaceAndDeleteBetweenPiecesTakeACharacter() {
    const QString text = Unbroken(20000);
    memo_->setUnicodeText(text);
    const QTextBlock second = memo_->document()->findBlockByNumber(1);
    const int at = second.position() - 1;  // text offset of its start
    memo_->setTextCursor(QTextCursor(second));
    QTest::keyClick(memo_, Qt::Key_Backspace);
    QString expected = text.left(at - 1) + text.mid(at);
    QCOMPARE(memo_->unicodeText(), expected);
    QTextCursor end(memo_->document()->findBlockByNumber(0));
    end.movePosition(QTextCursor::EndOfBlock);
    memo_->setTextCursor(end);
    QTest::keyClick(memo_, Qt::Key_Delete);
    // Both letters beside the break are gone now, at - 1 by Backspace and at by Delete; the
    // offsets are those of the original text.
    expected = text.left(at - 1) + text.mid(at + 1);
    QCOMPARE(memo_->unicodeText(), expected);
  }

  void deletingAcrossPiecesCanBeUndone() {
    const QString text = FiveLetterBlocks(30000);
    memo_->setUnicodeText(text);
    QTextCursor cursor(memo_->document());
    cursor.setPosition(500);
    cursor.setPosition(9000, QTextCursor::KeepAnchor);
    memo_->setTextCursor(cursor);
    QTest::keyClick(memo_, Qt::Key_Delete);
    // The selection spans 8500 document positions, piece breaks included, so fewer characters may
    // go; the exact check follows after undo.
    QVERIFY(memo_->unicodeText().size() < text.size());
    memo_->undo();
    QCOMPARE(memo_->unicodeText(), text);
    QCOMPARE(memo_->ansiText(), Ansi(text));
  }

  void typingGoesInAsTyped() {
    memo_->setUnicodeText(Unbroken(5000));
    memo_->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo_, QStringLiteral("Hallo Welt"));
    QTest::keyClick(memo_, Qt::Key_Return);
    QTest::keyClicks(memo_, QStringLiteral("zwei"));
    QCOMPARE(memo_->unicodeText(),
             Unbroken(5000) + QStringLiteral("Hallo Welt\nzwei"));
  }

  void aNewWidthCutsTheTextAgain() {
    const QString text = FiveLetterBlocks(30000) + QStringLiteral("\nzwei");
    memo_->setUnicodeText(text);
    const int before = memo_->rowLength();
    memo_->resize(385, 145);
    QVERIFY(memo_->rowLength() < before);
    QCOMPARE(memo_->unicodeText(), text);
    const QList<int> rows = RowsPerBlock();
    // Two blocks are left out here: the remainder of the long line and the line "zwei".
    for (int i = 0; i + 2 < rows.size(); ++i) {
      QCOMPARE(rows[i], vcl::Memo::kRowsPerPiece);
    }
  }

  // The expected starts are offsets of the rows after the first. Offset 0 appears just when
  // first_room is 0 and the line has to begin on a new row.
  void rowStarts_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("row_length");
    QTest::addColumn<int>("first_room");
    QTest::addColumn<QList<qsizetype>>("starts");
    QTest::newRow("fits") << QStringLiteral("ABCDE") << 5 << 5
                          << QList<qsizetype>{};
    QTest::newRow("anywhere")
        << QStringLiteral("ABCDEFGHIJ") << 4 << 4 << QList<qsizetype>{4, 8};
    // Six letters reach into DEF, so the row ends after the blank at 3 and the next starts at 4;
    // GHI likewise moves to 8.
    QTest::newRow("after the last blank")
        << QStringLiteral("ABC DEF GHI") << 6 << 6 << QList<qsizetype>{4, 8};
    // The first 11 characters fill the row and the blank at 11 hangs past its end, so the next row
    // starts at 12, not at 11.
    QTest::newRow("blank hangs at the end")
        << QStringLiteral("ABCDE FGHIJ KLMNO") << 11 << 11
        << QList<qsizetype>{12};
    QTest::newRow("trailing blanks stay")
        << QStringLiteral("ABCD    ") << 4 << 4 << QList<qsizetype>{};
    // CDEFGHIJK starts its own row at 3, then is cut every 4 letters, at 7 and 11.
    QTest::newRow("word longer than a row")
        << QStringLiteral("AB CDEFGHIJK") << 4 << 4
        << QList<qsizetype>{3, 7, 11};
    QTest::newRow("no room in the first row")
        << QStringLiteral("ABCDEF") << 4 << 0 << QList<qsizetype>{0, 4};
    QTest::newRow("some room in the first row")
        << QStringLiteral("ABCDEF") << 4 << 1 << QList<qsizetype>{1, 5};
  }

  void rowStarts() {
    QFETCH(QString, line);
    QFETCH(int, row_length);
    QFETCH(int, first_room);
    QFETCH(QList<qsizetype>, starts);
    const std::vector<qsizetype> got =
        vcl::Memo::RowStarts(line, row_length, first_room);
    QCOMPARE(QList<qsizetype>(got.begin(), got.end()), starts);
  }
};

// The class is declared in a .cpp file, so the moc output has to be included below, or its
// Q_OBJECT members would have no definition.
QTEST_MAIN(MemoTest)
#include "memo_test.moc"
