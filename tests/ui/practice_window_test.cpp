// The practice window: the letters it expects are those of a run of the
// main window with the same settings, each typed letter turns green or red,
// Backspace goes back, "Tipp" shows the lookup in the square, a task drawn
// at random can be solved, a key mode nobody applies by hand is refused,
// and the key search exercise opens the analysis window with the key left
// to the learner and checks the keyword typed.
#include "ui/practice_window/practice_window.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QToolButton>
#include <string>

#include "core/text_cleaning.h"
#include "ui/widgets/look.h"
#include "window_test_support.h"

using testing_ui::Caption;
using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::Pick;
using testing_ui::Windows;

namespace {

enum KeyModeItem { kRepeater = 0, kAutoKey = 1, kStream = 2, kRunning = 3 };

// Clean, blocks, key step, cipher with the settings as they stand.
std::string RunMain(MainWindow& f) {
  ExpectNoWarning([&] {
    QVERIFY(Click(f.BitBtn1));
    QVERIFY(Click(f.BitBtn2));
    QVERIFY(Click(f.BitBtn6));
    QVERIFY(Click(f.Button1));
  });
  return f.texts().OutputText;
}

void OpenPractice(Windows& w) {
  QTest::keyClick(w.main_window->Memo1, Qt::Key_U, Qt::ControlModifier);
  QVERIFY(w.practice->isVisible());
  w.practice->hide();
  QVERIFY(Click(w.main_window->Button3));  // "Üben …"
  QVERIFY(w.practice->isVisible());
  QApplication::setActiveWindow(w.practice.get());
  QVERIFY(QTest::qWaitForWindowActive(w.practice.get()));
}

// Types as the keyboard does: each key goes to the field with the focus.
void TypeLetters(const std::string& letters) {
  for (const char c : letters) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QVERIFY(focus->objectName().startsWith(QStringLiteral("Field_")));
    QTest::keyClick(focus, c);
  }
}

QLineEdit* Field(PracticeWindow& p, int i) {
  return p.findChild<QLineEdit*>(QStringLiteral("Field_%1").arg(i));
}

QColor FieldColor(PracticeWindow& p, int i) {
  return Field(p, i)->palette().color(QPalette::Base);
}

QString PanelRow(PracticeWindow& p, const QString& prefix, int n) {
  QString row;
  for (int i = 0; i < n; ++i) {
    row += Caption(p.findChild<QWidget*>(prefix + QString::number(i)));
  }
  return row;
}

}  // namespace

class PracticeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // "Wie im Hauptfenster" on the input field: the given letters, the key
  // and the letters to write are those of the main window's run; typing
  // all of them makes every field green.
  void expectsWhatTheMainWindowComputes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("decode");
    QTest::newRow("Key-Repeater Vigenère") << int(kRepeater) << 0 << 0 << false;
    QTest::newRow("Key-Repeater Beaufort") << int(kRepeater) << 1 << 0 << false;
    QTest::newRow("Key-Repeater revers, decode")
        << int(kRepeater) << 0 << 1 << true;
    QTest::newRow("Auto-Key Vigenère") << int(kAutoKey) << 0 << 0 << false;
    QTest::newRow("Auto-Key Beaufort, decode")
        << int(kAutoKey) << 1 << 0 << true;
    QTest::newRow("Running-Key revers") << int(kRunning) << 0 << 1 << false;
  }
  void expectsWhatTheMainWindowComputes() {
    QFETCH(int, mode);
    QFETCH(int, procedure);
    QFETCH(int, entry);
    QFETCH(bool, decode);
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(Pick(f.RadioGroup1, mode));
    QVERIFY(Pick(f.RadioGroup3, procedure));
    QVERIFY(Pick(f.RadioGroup6, entry));
    std::string output = RunMain(f);
    if (decode) {
      // The cipher text into the input field, decoded with the same key.
      const std::string cipher = output;
      ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
      QVERIFY(Pick(f.RadioGroup2, 1));
      testing_ui::Paste(f.Memo1, QString::fromLatin1(cipher.c_str()));
      output = RunMain(f);
    }
    const std::string input = f.texts().InputText;
    const std::string key = f.texts().KeyText;
    OpenPractice(w);
    PracticeWindow& p = *w.practice;
    QVERIFY(Pick(p.RadioGroup1, 0));  // "Eingabetext des Hauptfensters"
    QVERIFY(Click(p.BitBtn1));
    QCOMPARE(p.RadioGroup2->itemIndex(), decode ? 1 : 0);
    QVERIFY2(p.sheet().size() == 20, qPrintable(p.Label1->text()));
    QCOMPARE(PanelRow(p, QStringLiteral("Given_"), 20),
             QString::fromLatin1(input.substr(0, 20).c_str()));
    const QString key_row = QString::fromLatin1(key.substr(0, 20).c_str());
    const int primer = f.ComboBox1->currentText().size();
    if (decode && mode == kAutoKey) {
      // Beyond the primer a key letter is a plain letter still to write.
      QCOMPARE(PanelRow(p, QStringLiteral("Key_"), 20),
               key_row.left(primer) + QString(20 - primer, u'?'));
    } else {
      QCOMPARE(PanelRow(p, QStringLiteral("Key_"), 20), key_row);
    }
    QVERIFY(Field(p, 20)->isHidden());
    Field(p, 0)->setFocus();
    TypeLetters(output.substr(0, 20));
    QCOMPARE(PanelRow(p, QStringLiteral("Key_"), 20), key_row);
    for (int i = 0; i < 20; ++i) {
      QCOMPARE(FieldColor(p, i), vcl::color::kGreen);
    }
    QVERIFY(p.Label2->text().startsWith(
        QStringLiteral("Richtig: 20 von 20   Falsch: 0   Tipps: 0")));
    QVERIFY(p.Label2->text().contains(QStringLiteral("Geschafft!")));
  }

  // A wrong letter turns red and counts, the cursor moves on; Backspace
  // goes back and clears it; the right letter turns green; "Tipp" shows
  // the field's lookup in the square and counts once.
  void checksEachLetterAndGivesTips() {
    Windows w;
    OpenPractice(w);
    PracticeWindow& p = *w.practice;
    QVERIFY(Click(p.BitBtn2));  // a task drawn at random
    const core::PracticeExercise& e = p.sheet().exercise();
    QVERIFY2(e.ok, e.problem.c_str());
    QCOMPARE(PanelRow(p, QStringLiteral("Given_"), 20),
             QString::fromLatin1(e.given().substr(0, 20).c_str()));
    QCOMPARE(QApplication::focusWidget(), Field(p, 0));
    const char right = e.expected()[0];
    const char wrong = right == 'Z' ? 'A' : static_cast<char>(right + 1);
    TypeLetters(std::string(1, wrong));
    QCOMPARE(FieldColor(p, 0), vcl::color::kRed);
    QCOMPARE(QApplication::focusWidget(), Field(p, 1));
    QVERIFY(p.Label2->text().contains(QStringLiteral("Falsch: 1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), Field(p, 0));
    QCOMPARE(Field(p, 0)->text(), QString());
    QCOMPARE(FieldColor(p, 0), vcl::color::kWindow);
    TypeLetters(std::string(1, static_cast<char>(right + 32)));  // small
    QCOMPARE(FieldColor(p, 0), vcl::color::kGreen);
    QCOMPARE(Field(p, 0)->text(), QString(QChar(right)));
    QVERIFY(p.Label2->text().startsWith(
        QStringLiteral("Richtig: 1 von 20   Falsch: 1   Tipps: 0")));
    // The tip for position 2, where the cursor stands now: Alt+T in the
    // field is the button's, not a letter; a second tip there is not
    // counted again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(Field(p, 1)->text(), QString());
    QVERIFY(p.Label2->text().contains(QStringLiteral("Tipps: 1")));
    QVERIFY(Click(p.BitBtn3));
    QCOMPARE(p.Square->rowLetter(), QString(QChar(e.key[1])));
    QCOMPARE(p.Square->columnLetter(), QString(QChar(e.plain[1])));
    QCOMPARE(p.Square->cellLetter(), QString(QChar(e.cipher[1])));
    QVERIFY(p.Label3->text().startsWith(QStringLiteral("Position 2:")));
    QVERIFY(p.Label2->text().contains(QStringLiteral("Tipps: 1")));
    QCOMPARE(QApplication::focusWidget(), Field(p, 1));
    // Left goes back without clearing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), Field(p, 0));
    QCOMPARE(Field(p, 0)->text(), QString(QChar(right)));
  }

  // Tab leaves the sheet for "Tipp"; Shift+Tab (and Tab from the task)
  // comes back to the field with the cursor, not to the first one.
  void tabReturnsToTheCursor() {
    Windows w;
    OpenPractice(w);
    PracticeWindow& p = *w.practice;
    QVERIFY(Click(p.BitBtn2));
    TypeLetters(p.sheet().exercise().expected().substr(0, 3));
    QCOMPARE(QApplication::focusWidget(), Field(p, 3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.BitBtn3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Field(p, 3));
    QCOMPARE(p.sheet().cursor(), size_t{3});
    p.BitBtn2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p.BitBtn2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Field(p, 3));
  }

  // "Entschlüsseln" with the same task: the cipher letters are given and
  // the plain letters expected; the number of letters follows its spinner.
  void directionAndLengthRemakeTheExercise() {
    Windows w;
    OpenPractice(w);
    PracticeWindow& p = *w.practice;
    QVERIFY(Click(p.BitBtn2));
    const std::string plain = p.sheet().exercise().plain;
    const std::string cipher = p.sheet().exercise().cipher;
    QVERIFY(Pick(p.RadioGroup2, 1));
    QCOMPARE(p.sheet().exercise().given(), cipher);
    QCOMPARE(p.sheet().exercise().expected(), plain);
    QCOMPARE(PanelRow(p, QStringLiteral("Given_"), 20),
             QString::fromLatin1(cipher.c_str()));
    // Deciphering, the tip reads the square back: in the key letter's row
    // the cipher letter, its column the plain letter.
    QVERIFY(Click(p.BitBtn3));
    const core::PracticeExercise& e = p.sheet().exercise();
    QCOMPARE(p.Square->rowLetter(), QString(QChar(e.key[0])));
    QCOMPARE(p.Square->cellLetter(), QString(QChar(cipher[0])));
    QCOMPARE(p.Square->columnLetter(), QString(QChar(plain[0])));
    QVERIFY(p.Label3->text().startsWith(
        QStringLiteral("Position 1: Geheimtext %1").arg(QChar(cipher[0]))));
    for (int i = 0; i < 5; ++i) QVERIFY(Click(p.UpDown1->downButton()));
    QCOMPARE(p.Edit1->text(), QStringLiteral("15"));
    QCOMPARE(p.sheet().size(), size_t{15});
    QCOMPARE(p.sheet().exercise().plain, plain.substr(0, 15));
    QVERIFY(Field(p, 15)->isHidden());
  }

  // The stream key and the extended auto-key are not practised by hand.
  void keyModesNobodyAppliesByHandAreRefused() {
    Windows w;
    QVERIFY(Pick(w.main_window->RadioGroup1, kStream));
    OpenPractice(w);
    PracticeWindow& p = *w.practice;
    QVERIFY(Click(p.BitBtn1));
    QVERIFY(p.Label1->text().startsWith(QStringLiteral("Üben geht mit")));
    QCOMPARE(p.sheet().size(), size_t{0});
    QVERIFY(Field(p, 0)->isHidden());
    QVERIFY(!p.BitBtn3->isEnabled());
  }

  // The key search exercise: the analysis window opens on "Schlüssel-
  // suche" with the cipher text, the key length and every key letter "A";
  // the keyword typed is checked letter by letter.
  void keySearchExerciseIsOpenedAndChecked() {
    Windows w;
    OpenPractice(w);
    PracticeWindow& p = *w.practice;
    QVERIFY(!p.BitBtn5->isEnabled());
    QVERIFY(Click(p.BitBtn4));
    const core::KeySearchExercise& e = p.keySearch();
    QVERIFY(!e.cipher.empty());
    const int length = static_cast<int>(e.keyword.size());
    QCOMPARE(p.Memo1->ansiText(), e.cipher);
    QVERIFY(p.Label4->text().startsWith(
        QStringLiteral("Schlüssellänge %1").arg(length)));
    QVERIFY(Click(p.BitBtn5));
    AnalysisWindow& a = *w.analysis;
    QVERIFY(a.isVisible());
    QVERIFY(a.exercise());
    QCOMPARE(a.PageControl1->currentIndex(),
             static_cast<int>(AnalysisPage::kKeySearch));
    QTRY_VERIFY_WITH_TIMEOUT(!a.busy(), 60000);
    QCOMPARE(a.letters(), e.cipher);
    QCOMPARE(a.Edit1->text(), QString::number(length));
    QCOMPARE(a.Edit2->text(), QString(length, u'A'));
    QCOMPARE(a.Label18->text(), QStringLiteral("Welcher Buchstabe passt?"));
    // The first column set to its letter, as the learner does it.
    const int steps = e.keyword[0] - 'A';
    for (int i = 0; i < steps; ++i) QVERIFY(Click(a.UpDown3->upButton()));
    QCOMPARE(a.Edit2->text().at(0), QChar(e.keyword[0]));
    // A keyword with its last letter wrong, then the right one.
    std::string typed = e.keyword;
    typed.back() =
        typed.back() == 'Z' ? 'A' : static_cast<char>(typed.back() + 1);
    testing_ui::ReplaceByTyping(p.Edit2, QString::fromLatin1(typed.c_str()));
    QVERIFY(Click(p.BitBtn6));
    QCOMPARE(p.Label5->text(),
             QStringLiteral("Noch nicht: %1 von %2 Buchstaben stimmen.")
                 .arg(length - 1)
                 .arg(length));
    testing_ui::ReplaceByTyping(
        p.Edit2, QString::fromLatin1(e.keyword.c_str()).toLower());
    QTest::keyClick(p.Edit2, Qt::Key_Return);
    QCOMPARE(p.Label5->text(),
             QStringLiteral("Richtig! Das Keyword ist %1.")
                 .arg(QString::fromLatin1(e.keyword.c_str())));
    // Another text in the analysis window ends the exercise.
    QVERIFY(Click(a.BitBtn1));
    QVERIFY(!a.exercise());
  }

  // In the exercise the analysis window claims no key of its own: no
  // "gebrochen", no keyword called found, nothing to hand over, and the
  // key mode stays the repeated keyword (the other attacks would show a
  // key). Leaving the exercise gives the window back as it was.
  void keySearchExerciseClaimsNoKey() {
    Windows w;
    OpenPractice(w);
    PracticeWindow& p = *w.practice;
    QVERIFY(Click(p.BitBtn4));
    QVERIFY(Click(p.BitBtn5));
    AnalysisWindow& a = *w.analysis;
    QTRY_VERIFY_WITH_TIMEOUT(!a.busy(), 60000);
    const int length = static_cast<int>(p.keySearch().keyword.size());
    QVERIFY2(!a.Label19->text().contains(QStringLiteral("gebrochen")),
             qPrintable(a.Label19->text()));
    QVERIFY2(a.Label19->text().contains(
                 QStringLiteral("Übung: Schlüssellänge %1").arg(length)),
             qPrintable(a.Label19->text()));
    QCOMPARE(a.StaticText15->text(), QStringLiteral("Eingestelltes Keyword"));
    QVERIFY(!a.BitBtn6->isEnabled());
    QVERIFY(!a.ComboBox1->isEnabled());
    // A key letter changed by the learner hands nothing over either.
    QVERIFY(Click(a.UpDown3->upButton()));
    QVERIFY(!a.BitBtn6->isEnabled());
    // Another length: still the learner's key, all "A".
    QVERIFY(Click(a.UpDown1->upButton()));
    QTRY_VERIFY_WITH_TIMEOUT(!a.busy(), 60000);
    QCOMPARE(a.Edit2->text(), QString(length + 1, u'A'));
    QVERIFY(!a.BitBtn6->isEnabled());
    QVERIFY(!a.Label19->text().contains(QStringLiteral("gebrochen")));
    QVERIFY(Click(a.BitBtn1));
    QVERIFY(!a.exercise());
    QVERIFY(a.ComboBox1->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!a.busy(), 60000);
    QCOMPARE(a.StaticText15->text(), QStringLiteral("Gefundenes Keyword"));
    QVERIFY(a.BitBtn6->isEnabled());
  }
};

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
