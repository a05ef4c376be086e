// The window "Vigenère-Quadrat": opened from the main window, it shows the
// strip's position as a lookup in the square of the chosen settings, says
// it in words, names the auto-key's source position (marked in the strip),
// and steps and plays through the text, moving the strip.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QTest>
#include <QToolButton>

#include "ui/widgets/own_enabled.h"
#include "window_test_support.h"

using testing_ui::Choose;
using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::ReplaceByTyping;
using testing_ui::Windows;

namespace {

const QString kTyped =
    QStringLiteral("Angriff im Morgengrauen, Treffpunkt an der Bruecke!");
// 43 letters once cleaned.
constexpr int kLength = 43;

// "Text bereinigen", "Fünfer Blöcke generieren", "Alle Eingaben gültig???".
void BuildKey(MainWindow& f) {
  ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
  ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
  ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn6)); });
}

// The strip's position at the scroll bar's `first` column.
void Scroll(MainWindow& f, int first) { f.ScrollBar1->setPosition(first); }

QWidget* Mark(MainWindow& f, const char* name) {
  return f.GroupBox4->findChild<QWidget*>(QString::fromLatin1(name));
}

// The strip column (0-based) whose position caption is `position`.
int ColumnOf(MainWindow& f, int position) {
  const auto& row = f.strip().row(AnalysisStrip::kPositionRow);
  for (int c = 0; c < core::kStripColumns; ++c) {
    if (row[c]->caption() == QString::number(position)) return c;
  }
  return -1;
}

}  // namespace

class SquareWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensBesideTheMainWindow() {
    Windows w;
    MainWindow& f = *w.main_window;
    SquareWindow& q = *w.square;
    QVERIFY(!q.isVisible());
    QVERIFY(Click(f.Button2));
    QVERIFY(q.isVisible());
    QCOMPARE(q.windowTitle(), QStringLiteral("Vigenère-Quadrat"));
    // Not modal: the main window goes on working beside it.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    QVERIFY(Click(q.BitBtn1));
    QVERIFY(!q.isVisible());
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QTest::keyClick(&f, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(q.isVisible());
    // The input field's context menu offers it too.
    QVERIFY(Click(q.BitBtn1));
    auto* action = f.findChild<QAction*>(QStringLiteral("SquareAction"));
    QVERIFY(action != nullptr);
    action->trigger();
    QVERIFY(q.isVisible());
  }

  // The strip's marks belong to the open window: closing it takes them
  // away, opening it brings them back.
  void stripMarksOnlyWhileOpen() {
    Windows w;
    MainWindow& f = *w.main_window;
    SquareWindow& q = *w.square;
    ReplaceByTyping(f.Memo1, kTyped);
    QVERIFY(Choose(f.RadioGroup1, 1));
    BuildKey(f);
    QVERIFY(Click(f.Button2));
    QWidget* source = Mark(f, "StripSourceMark");
    QVERIFY(source != nullptr && source->isVisible());
    QVERIFY(Click(q.BitBtn1));
    QVERIFY(!source->isVisible());
    QVERIFY(Click(f.Button2));
    QVERIFY(source->isVisible());
  }

  // The square follows "Verfahren" and "Matrix-Eintrag"; its cells are the
  // engine's (the core tests hold every cell to the branches).
  void drawsTheSquareOfTheSettings_data() {
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");  // row R, column C
    QTest::newRow("Vigenère") << 0 << 0 << "Vigenère standard"
                              << "T";
    QTest::newRow("revers") << 0 << 1 << "Vigenère revers"
                            << "L";
    QTest::newRow("Beaufort") << 1 << 0 << "Beaufort-Quadrat"
                              << "P";
  }
  void drawsTheSquareOfTheSettings() {
    QFETCH(int, procedure);
    QFETCH(int, entry);
    QFETCH(QString, name);
    QFETCH(QString, cell);
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(Click(f.Button2));
    QVERIFY(Choose(f.RadioGroup3, procedure));
    QVERIFY(Choose(f.RadioGroup6, entry));
    QCOMPARE(w.square->Label1->caption(), name);
    QCOMPARE(QString(QChar::fromLatin1(w.square->Tabula->cell('R', 'C'))),
             cell);
  }

  // After a run the square is the run's, whatever "Matrix-Eintrag" says
  // now (the choice stays free, but the strip shows what the run
  // computed); the next run follows the choice again.
  void squareOfTheRunWhileItsOutputIsShown() {
    Windows w;
    MainWindow& f = *w.main_window;
    SquareWindow& q = *w.square;
    QVERIFY(Click(f.Button2));
    ReplaceByTyping(f.Memo1, kTyped);
    BuildKey(f);
    QVERIFY(Choose(f.RadioGroup6, 1));
    QCOMPARE(q.Label1->caption(), QStringLiteral("Vigenère revers"));
    QVERIFY(Choose(f.RadioGroup6, 0));
    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
    QVERIFY(Choose(f.RadioGroup6, 1));
    QCOMPARE(q.Label1->caption(), QStringLiteral("Vigenère standard"));
    QVERIFY(q.Label2->caption().endsWith(f.Label13->caption()));
    QCOMPARE(q.Tabula->cellLetter(), f.Label13->caption());
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
    QCOMPARE(q.Label1->caption(), QStringLiteral("Vigenère revers"));
  }

  // A run in each key mode and direction: wherever the strip stands, the
  // square shows its centre column's letters, the line says them, and an
  // auto-key's source is named and marked in the strip on a panel that
  // holds the key letter.
  void lookupFollowsTheStrip_data() {
    QTest::addColumn<int>("key_mode");
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("source");
    QTest::newRow("Key-Repeater") << 0 << 0 << 0 << false;
    QTest::newRow("Key-Repeater revers") << 0 << 0 << 1 << false;
    QTest::newRow("Auto-Key klassisch") << 1 << 0 << 0 << true;
    QTest::newRow("Auto-Key klassisch Beaufort") << 1 << 1 << 0 << true;
    QTest::newRow("Stromchiffre") << 2 << 0 << 0 << false;
    QTest::newRow("Running-Key") << 3 << 1 << 0 << false;
    QTest::newRow("Auto-Key erweitert") << 4 << 0 << 1 << true;
  }
  void lookupFollowsTheStrip() {
    QFETCH(int, key_mode);
    QFETCH(int, procedure);
    QFETCH(int, entry);
    QFETCH(bool, source);
    Windows w;
    MainWindow& f = *w.main_window;
    SquareWindow& q = *w.square;
    QVERIFY(Click(f.Button2));
    ReplaceByTyping(f.Memo1, kTyped);
    QVERIFY(Choose(f.RadioGroup1, key_mode));
    QVERIFY(Choose(f.RadioGroup3, procedure));
    QVERIFY(Choose(f.RadioGroup6, entry));
    if (key_mode == 3) {
      ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn5)); });
    }
    for (int direction : {0, 1}) {
      if (direction == 1) {
        if (key_mode == 2) break;  // decoding needs the key brought back
        const QString cipher = f.Memo2->toPlainText();
        ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
        QVERIFY(Choose(f.RadioGroup2, 1));
        testing_ui::Paste(f.Memo1, cipher);
      }
      BuildKey(f);
      ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
      const QString given = direction == 0 ? QStringLiteral("Klartext")
                                           : QStringLiteral("Geheimtext");
      for (int first : {1, 7, kLength - 9}) {
        Scroll(f, first);
        const QString at = f.Label9->caption();
        const QString input = f.Label11->caption();
        const QString key = f.Label12->caption();
        const QString output = f.Label13->caption();
        QCOMPARE(at, QString::number(first + 9));
        QString line =
            QStringLiteral("Position %1: %2 %3, Schlüssel %4 → %5 %6")
                .arg(at, given, input, key,
                     direction == 0 ? QStringLiteral("Geheimtext")
                                    : QStringLiteral("Klartext"),
                     output);
        if (direction == 1) {
          line += QStringLiteral(" (in Zeile %1 steht %2 in Spalte %3)")
                      .arg(key, input, output);
        }
        QCOMPARE(q.Label2->caption(), line);
        QCOMPARE(q.Tabula->rowLetter(), key);
        QCOMPARE(q.Tabula->columnLetter(), direction == 0 ? input : output);
        QCOMPARE(q.Tabula->cellLetter(), direction == 0 ? output : input);

        QWidget* mark = Mark(f, "StripSourceMark");
        const QString prefix = QStringLiteral(
            "Schlüsselbuchstabe = Klartextbuchstabe an Position ");
        if (!source || !q.Label3->caption().startsWith(prefix)) {
          QVERIFY2(!source || first == 1, qPrintable(q.Label3->caption()));
          QVERIFY(mark == nullptr || !mark->isVisible());
          continue;
        }
        const int from = q.Label3->caption().mid(prefix.size()).toInt();
        const int column = ColumnOf(f, from);
        if (column < 0) {
          QVERIFY(!mark->isVisible());
          continue;
        }
        const auto& plain_row =
            f.strip().row(direction == 0 ? AnalysisStrip::kInputRow
                                         : AnalysisStrip::kOutputRow);
        QVERIFY(mark->isVisible());
        QVERIFY(mark->geometry().contains(plain_row[column]->geometry()));
        QCOMPARE(plain_row[column]->caption(), key);
      }
    }
  }

  // Before the key is built nothing can be stepped and the window says
  // what is missing; afterwards the steps move the strip, and stop at the
  // ends of the text. A text of at most 20 letters stands in the strip
  // whole, and one shorter than 10 has nothing at the centre column.
  void stepsStopAtTheEnds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("length");
    QTest::newRow("long") << kTyped << kLength;
    QTest::newRow("short") << QStringLiteral("Ein kurzer Text") << 13;
    QTest::newRow("shorter than ten") << QStringLiteral("Hallo Welt") << 9;
  }
  void stepsStopAtTheEnds() {
    QFETCH(QString, typed);
    QFETCH(int, length);
    Windows w;
    MainWindow& f = *w.main_window;
    SquareWindow& q = *w.square;
    QVERIFY(Click(f.Button2));
    ReplaceByTyping(f.Memo1, typed);
    for (vcl::Button* b : {q.Button1, q.Button2, q.Button3, q.Button4}) {
      QVERIFY(!b->isEnabled());
    }
    QVERIFY(q.Label4->caption().contains(QStringLiteral("Text bereinigen")));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    QVERIFY(!q.Button2->isEnabled());
    QVERIFY(q.Label4->caption().contains(
        QStringLiteral("Alle Eingaben gültig???")));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn6)); });
    QCOMPARE(q.Label4->caption(), QString());
    QVERIFY(q.Label2->caption().startsWith(QStringLiteral("Position 10:")));
    const bool scrolls = length > core::kStripColumns;
    if (length < 10) {
      QVERIFY(q.Label2->caption().contains(QStringLiteral("hinter dem Text")));
      QVERIFY(!q.Button2->isEnabled());
    }

    // Back to the start: the strip cannot centre positions 1 to 9, so it
    // stays at its start and frames the column.
    for (int p = std::min(9, length); p >= 1; --p) {
      QVERIFY(Click(q.Button1));
      QVERIFY2(
          q.Label2->caption().startsWith(QStringLiteral("Position %1:").arg(p)),
          qPrintable(q.Label2->caption()));
      QCOMPARE(f.ScrollBar1->position(), 1);
      QWidget* mark = Mark(f, "StripLookupMark");
      QVERIFY(mark->isVisible());
      QVERIFY(mark->geometry().contains(
          f.strip().row(AnalysisStrip::kInputRow)[p - 1]->geometry()));
    }
    QVERIFY(!q.Button1->isEnabled());
    QVERIFY(q.Button2->isEnabled());
    // The arrow keys step like the buttons, and stop where they do.
    QApplication::setActiveWindow(&q);
    QTest::keyClick(&q, Qt::Key_Left);
    QVERIFY(q.Label2->caption().startsWith(QStringLiteral("Position 1:")));
    QTest::keyClick(&q, Qt::Key_Right);
    QVERIFY(q.Label2->caption().startsWith(QStringLiteral("Position 2:")));
    QTest::keyClick(&q, Qt::Key_PageUp);
    QVERIFY(q.Label2->caption().startsWith(QStringLiteral("Position 1:")));

    // On to the end: a long text's strip centres every position from 10
    // on, a short one's frames the column.
    for (int p = 2; p <= length; ++p) QVERIFY(Click(q.Button2));
    QVERIFY(q.Label2->caption().startsWith(
        QStringLiteral("Position %1:").arg(length)));
    QCOMPARE(f.ScrollBar1->position(), scrolls ? length - 9 : 1);
    QCOMPARE(f.Label9->caption(), QString::number(scrolls ? length : 10));
    QCOMPARE(Mark(f, "StripLookupMark")->isVisible(), !scrolls);
    QVERIFY(!q.Button2->isEnabled());
    QVERIFY(!q.Button3->isEnabled());
    QVERIFY(q.Button1->isEnabled());

    // The reset: nothing to step until the next key.
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
    QVERIFY(!q.Button1->isEnabled());
    QVERIFY(!q.Button2->isEnabled());
    QVERIFY(!q.Label4->caption().isEmpty());
  }

  // A text shorter than ten letters has nothing at the strip's centre:
  // "Abspielen" plays it from position 1. Pos1 and Ende jump to the first
  // and the last position, so a text played to its end can be played again.
  void playsFromTheStart_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("length");
    QTest::newRow("shorter than ten") << QStringLiteral("Hallo Welt") << 9;
    QTest::newRow("long") << kTyped << kLength;
  }
  void playsFromTheStart() {
    QFETCH(QString, typed);
    QFETCH(int, length);
    Windows w;
    MainWindow& f = *w.main_window;
    SquareWindow& q = *w.square;
    QVERIFY(Click(f.Button2));
    ReplaceByTyping(f.Memo1, typed);
    BuildKey(f);
    for (int i = 0; i < 9; ++i) QVERIFY(Click(q.UpDown1->upButton()));
    QApplication::setActiveWindow(&q);
    if (length < 10) {
      QVERIFY(q.Label2->caption().contains(QStringLiteral("hinter dem Text")));
    } else {
      QTest::keyClick(&q, Qt::Key_End);
      QVERIFY2(q.Label2->caption().startsWith(
                   QStringLiteral("Position %1:").arg(length)),
               qPrintable(q.Label2->caption()));
      QVERIFY(!q.Button3->isEnabled());
      QTest::keyClick(&q, Qt::Key_Home);
    }
    QVERIFY(Click(q.Button3));
    QVERIFY2(q.Label2->caption().startsWith(QStringLiteral("Position 1:")),
             qPrintable(q.Label2->caption()));
    QVERIFY(q.playing());
    QTRY_VERIFY_WITH_TIMEOUT(!q.playing(), 20000);
    QVERIFY(q.Label2->caption().startsWith(
        QStringLiteral("Position %1:").arg(length)));
  }

  void playsToTheEndAndPauses() {
    Windows w;
    MainWindow& f = *w.main_window;
    SquareWindow& q = *w.square;
    QVERIFY(Click(f.Button2));
    ReplaceByTyping(f.Memo1, kTyped);
    BuildKey(f);
    for (int i = 0; i < 9; ++i) QVERIFY(Click(q.UpDown1->upButton()));
    QCOMPARE(q.Edit1->text(), QStringLiteral("10"));
    QCOMPARE(q.PlayInterval(), 300);

    QVERIFY(Click(q.Button3));
    QVERIFY(q.playing());
    QVERIFY(!q.Button3->isEnabled());
    QVERIFY(q.Button4->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(f.ScrollBar1->position() > 1, 5000);
    QVERIFY(Click(q.Button4));
    QVERIFY(!q.playing());
    const int paused_at = f.ScrollBar1->position();
    QTest::qWait(2 * q.PlayInterval());
    QCOMPARE(f.ScrollBar1->position(), paused_at);

    QVERIFY(Click(q.Button3));
    QTRY_VERIFY_WITH_TIMEOUT(!q.playing(), 20000);
    QCOMPARE(f.ScrollBar1->position(), kLength - 9);
    QVERIFY(q.Label2->caption().startsWith(
        QStringLiteral("Position %1:").arg(kLength)));
    QVERIFY(!q.Button4->isEnabled());
    QVERIFY(!q.Button3->isEnabled());
  }

  // Decoding an auto-key: the key beyond the keyword is open before the
  // run; the window says so and shows no lookup.
  void decodingAutoKeyWaitsForTheRun() {
    Windows w;
    MainWindow& f = *w.main_window;
    SquareWindow& q = *w.square;
    QVERIFY(Click(f.Button2));
    ReplaceByTyping(f.Memo1, kTyped);
    ReplaceByTyping(f.ComboBox1->lineEdit(), QStringLiteral("KEY"));
    QVERIFY(Choose(f.RadioGroup1, 1));
    QVERIFY(Choose(f.RadioGroup2, 1));
    BuildKey(f);
    QVERIFY(q.Label2->caption().contains(QStringLiteral("noch offen")));
    QVERIFY(!q.Tabula->hasLookup());
    QCOMPARE(q.Label3->caption(),
             QStringLiteral("Schlüsselbuchstabe = Klartextbuchstabe an "
                            "Position 7, sobald er entschlüsselt ist"));
    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
    QVERIFY(q.Tabula->hasLookup());
  }

  // The square scales with the window, down to its smallest size.
  void scalesWithTheWindow() {
    Windows w;
    SquareWindow& q = *w.square;
    QVERIFY(Click(w.main_window->Button2));
    q.resize(q.minimumSize());
    QTRY_COMPARE(q.size(), q.minimumSize());
    const int small = std::min(q.Tabula->width(), q.Tabula->height());
    q.resize(1200, 900);
    QTRY_COMPARE(q.size(), QSize(1200, 900));
    const int large = std::min(q.Tabula->width(), q.Tabula->height());
    QVERIFY(large > small);
    // 27 cells of at least 12 pixels keep the letters legible.
    QVERIFY(small >= 27 * 12);
    for (QWidget* control :
         {static_cast<QWidget*>(q.BitBtn1), static_cast<QWidget*>(q.GroupBox1),
          static_cast<QWidget*>(q.Label3)}) {
      QVERIFY(QRect(QPoint(0, 0), q.size())
                  .contains(control->geometry().translated(
                      control->parentWidget()->mapTo(&q, QPoint(0, 0)))));
    }
  }
};

QTEST_MAIN(SquareWindowTest)
#include "square_window_test.moc"
