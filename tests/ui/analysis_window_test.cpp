// The analysis window: the three test buttons open their pages with the
// figures of a known cipher text, texts without enough letters get German
// messages, and a cipher text is broken and decoded through the main
// window's normal controls, with and without a run before.
#include "ui/analysis_window/analysis_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <string>

#include "core/cipher_letters.h"
#include "core/text_cleaning.h"
#include "ui/widgets/look.h"
#include "ui/widgets/memo_files.h"
#include "window_test_support.h"

using testing_ui::Caption;
using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::Pick;
using testing_ui::Windows;

namespace {

// JAGDHORN, a preset with a J, which the keyword box does not let anyone
// type.
constexpr int kJagdhornItem = 6;
const QString kJagdhorn = QStringLiteral("JAGDHORN");

enum Procedure { kVigenere = 0, kBeaufort = 1 };
enum Entry { kStandard = 0, kReversed = 1 };

// German prose the language tables were not built from.
std::string HeldOutGerman(size_t letters) {
  QFile file(QStringLiteral(WORKBENCH_SOURCE_DIR "/data/heldout_german.txt"));
  if (!file.open(QIODevice::ReadOnly)) return std::string();
  std::string text;
  while (!file.atEnd() && text.size() < letters) {
    const QByteArray line = file.readLine();
    if (line.startsWith('#')) continue;
    text += core::CleanText(line.toStdString());
  }
  return text.substr(0, letters);
}

void WaitUntilDone(AnalysisWindow& f) {
  QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 60000);
}

// Puts the text on the clipboard and pastes it over the memo's content, as
// Ctrl+A, Ctrl+V do.
void Paste(vcl::Memo* memo, const std::string& text) {
  QApplication::clipboard()->setText(QString::fromLatin1(text.c_str()));
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
}

// Clean, blocks, key step, cipher with the settings as they stand: the
// second half of every run, also the decode after a hand-over. Returns the
// output.
std::string RunWithSettings(MainWindow& f) {
  ExpectNoWarning([&] {
    QVERIFY(Click(f.BitBtn1));
    QVERIFY(Click(f.BitBtn2));
    QVERIFY(Click(f.BitBtn6));
    QVERIFY(Click(f.Button1));
  });
  return f.texts().OutputText;
}

// A cipher run as a user makes it: the text in, clean, blocks, the keyword
// picked from the list, the key step, the cipher. Returns the output.
std::string CipherRun(MainWindow& f, const std::string& text, int keyword_item,
                      int direction, int procedure, int entry) {
  Paste(f.Memo1, text);
  if (!Pick(f.RadioGroup2, direction) || !Pick(f.RadioGroup3, procedure) ||
      !Pick(f.RadioGroup6, entry)) {
    return "settings not reachable";
  }
  if (keyword_item >= 0) f.ComboBox1->setCurrentIndex(keyword_item);
  return RunWithSettings(f);
}

// The cipher text of `plain` under JAGDHORN, made by a run in windows of
// their own, which are gone again before the test's windows start.
std::string Encoded(const std::string& plain, int procedure) {
  Windows encoder;
  return CipherRun(*encoder.main_window, plain, kJagdhornItem, 0, procedure,
                   kStandard);
}

void ShowPage(AnalysisWindow& f, AnalysisPage page) {
  QTabBar* tabs = f.PageControl1->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {},
                    tabs->tabRect(static_cast<int>(page)).center());
}

// The settings a hand-over leaves in the main window, by variant.
void CheckDecodeSettings(MainWindow& f, const QString& keyword, int procedure,
                         int entry) {
  QCOMPARE(f.ComboBox1->currentText(), keyword);
  QCOMPARE(f.Edit3->text(), keyword);
  QCOMPARE(f.StatusBar1->panelText(1), keyword);
  QCOMPARE(f.RadioGroup1->itemIndex(), 0);  // "Key-Repeater"
  QCOMPARE(f.RadioGroup2->itemIndex(), 1);  // "Decode"
  QCOMPARE(f.RadioGroup3->itemIndex(), procedure);
  QCOMPARE(f.RadioGroup5->itemIndex(), 1);  // "mit Keyword-Nutzung"
  QCOMPARE(f.RadioGroup6->itemIndex(), entry);
  QCOMPARE(f.Edit1->text(), QStringLiteral("1"));
  QCOMPARE(f.UpDown1->position(), 1);
  QCOMPARE(f.Button1->text(), QStringLiteral("Entschlüsseln"));
}

}  // namespace

class AnalysisWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void eachTestButtonOpensItsPageWithTheFigures_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::newRow("Kasiski-Test") << "BitBtn8" << int(AnalysisPage::kKasiski);
    QTest::newRow("Friedmann-Test")
        << "BitBtn9" << int(AnalysisPage::kFriedman);
    QTest::newRow("Kappa-Test") << "BitBtn15" << int(AnalysisPage::kKappa);
  }
  void eachTestButtonOpensItsPageWithTheFigures() {
    QFETCH(QString, button);
    QFETCH(int, page);
    Windows w;
    MainWindow& f = *w.main_window;
    AnalysisWindow& a = *w.analysis;
    const std::string plain = HeldOutGerman(640);
    QCOMPARE(plain.size(), size_t{640});
    const std::string cipher =
        CipherRun(f, plain, kJagdhornItem, 0, kVigenere, kStandard);
    QCOMPARE(cipher.size(), plain.size());
    QVERIFY(Pick(f.RadioGroup4, 2));  // "Ausgabetext"

    auto* target = f.findChild<vcl::BitBtn*>(button);
    QCOMPARE(Caption(target), QString(QTest::currentDataTag()));
    ExpectNoWarning([&] { QVERIFY(Click(target)); });
    QVERIFY(a.isVisible());
    QCOMPARE(a.PageControl1->currentIndex(), page);
    WaitUntilDone(a);
    QCOMPARE(a.letters(), cipher);
    QCOMPARE(a.Label1->text(), QStringLiteral("Ausgabetext"));
    QCOMPARE(a.Label2->text(), QStringLiteral("640"));

    // Kasiski: repeats whose distances the key length divides.
    QVERIFY(a.ListBox1->count() > 0);
    QVERIFY(a.Label5->text().startsWith(QStringLiteral("8")));
    QCOMPARE(a.DivisorChart->bar(8 - 2)->brushColor(), vcl::color::kRed);
    // Friedman: a polyalphabetic text lies between random and German, the
    // columns of the right length lie near German.
    const double index = QLocale().toDouble(a.Label6->text());
    QVERIFY(index > core::analysis::kRandomIndexOfCoincidence);
    QVERIFY(index < core::analysis::StatsFor(core::analysis::Language::kGerman)
                        .index_of_coincidence);
    QVERIFY(a.Label10->text() != QStringLiteral("nicht bestimmbar"));
    QCOMPARE(a.Label11->text().toInt() % 8, 0);
    // Kappa: peaks at the multiples of the key length.
    QCOMPARE(a.Label14->text(), QStringLiteral("8"));
    QVERIFY(a.Label13->text().contains(QStringLiteral("16")));
    QCOMPARE(a.KappaChart->bar(16 - 1)->brushColor(), vcl::color::kRed);
    // And the key, on its own page.
    QCOMPARE(a.Edit2->text(), kJagdhorn);
    QCOMPARE(a.Label15->text(), QStringLiteral("Vigenère"));
    QVERIFY(a.Label16->text().startsWith(QStringLiteral("hoch")));
    QVERIFY(a.Memo2->unicodeText().startsWith(
        QString::fromLatin1(plain.substr(0, 200).c_str())));
    // The main window's texts are only read.
    QCOMPARE(f.texts().OutputText, cipher);
  }

  // Texts the tests cannot say much about get a sentence, not a crash.
  void textsWithoutEnoughLettersGetGermanMessages_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kasiski");
    QTest::addColumn<QString>("friedman");
    QTest::addColumn<QString>("key");
    const QString no_text = QStringLiteral("Kein Text");
    QTest::newRow("empty") << QString() << no_text << no_text << no_text;
    QTest::newRow("only signs and blanks")
        << QStringLiteral("!?  ...\n") << no_text << no_text << no_text;
    QTest::newRow("one letter")
        << QStringLiteral("q") << QStringLiteral("Keine wiederholten Folgen")
        << QStringLiteral("Zu wenig Text")
        << QStringLiteral("Kein Schlüssel gefunden");
    // Three different letters: an index of 0, below any language.
    QTest::newRow("shorter than a key")
        << QStringLiteral("abc") << QStringLiteral("Keine wiederholten Folgen")
        << QStringLiteral("nicht bestimmbar")
        << QStringLiteral("Kein Schlüssel gefunden");
  }
  void textsWithoutEnoughLettersGetGermanMessages() {
    QFETCH(QString, pasted);
    QFETCH(QString, kasiski);
    QFETCH(QString, friedman);
    QFETCH(QString, key);
    Windows w;
    AnalysisWindow& a = *w.analysis;
    a.show();
    a.Memo1->setUnicodeText(pasted);
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn1)); });
    WaitUntilDone(a);
    QVERIFY2(a.Label4->text().startsWith(kasiski),
             qPrintable(a.Label4->text()));
    QVERIFY2(a.Label12->text().contains(friedman),
             qPrintable(a.Label12->text()));
    QVERIFY2(a.Label17->text().startsWith(key), qPrintable(a.Label17->text()));
    QCOMPARE(a.Edit2->text(), QString());
    QVERIFY(!a.BitBtn6->isEnabled());
    QCOMPARE(a.Memo2->unicodeText(), QString());
  }

  // A constant text: every sequence repeats, the index is 1; the window
  // shows what the tests say and offers what the search finds.
  void constantTextIsAnalysedWithoutFault() {
    Windows w;
    AnalysisWindow& a = *w.analysis;
    a.show();
    a.Memo1->setUnicodeText(QString(300, u'e'));
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn1)); });
    WaitUntilDone(a);
    QCOMPARE(a.Label2->text(), QStringLiteral("300"));
    QCOMPARE(a.Label6->text(), QLocale().toString(1.0, 'f', 4));
    QVERIFY(!a.Label4->text().isEmpty());
    QCOMPARE(a.Label3->text(), QStringLiteral("Fertig."));
    for (int shift = 1; shift <= 60; ++shift) {
      QCOMPARE(a.KappaChart->bar(shift - 1)->height(),
               a.KappaChart->bar(0)->height());
    }
  }

  // The whole way of the issue: encode with a known keyword, break the
  // output, take the keyword over, reset, paste the cipher text, decode.
  void brokenOutputDecodesThroughTheMainWindow_data() {
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("taken_procedure");
    QTest::addColumn<int>("taken_entry");
    QTest::newRow("Vigenère")
        << int(kVigenere) << int(kStandard) << int(kVigenere) << int(kStandard);
    // c = p - k is c = p + (-k): found as Vigenère with the opposite key.
    QTest::newRow("Vigenère revers")
        << int(kVigenere) << int(kReversed) << int(kVigenere) << int(kStandard);
    QTest::newRow("Beaufort")
        << int(kBeaufort) << int(kStandard) << int(kBeaufort) << int(kStandard);
  }
  void brokenOutputDecodesThroughTheMainWindow() {
    QFETCH(int, procedure);
    QFETCH(int, entry);
    QFETCH(int, taken_procedure);
    QFETCH(int, taken_entry);
    Windows w;
    MainWindow& f = *w.main_window;
    AnalysisWindow& a = *w.analysis;
    const std::string plain = HeldOutGerman(400);
    const std::string cipher =
        CipherRun(f, plain, kJagdhornItem, 0, procedure, entry);
    QCOMPARE(cipher.size(), plain.size());

    QVERIFY(Pick(f.RadioGroup4, 2));  // "Ausgabetext"
    QVERIFY(Click(f.BitBtn8));
    WaitUntilDone(a);
    ShowPage(a, AnalysisPage::kKeySearch);
    const QString found = a.Edit2->text();
    if (entry == kStandard) QCOMPARE(found, kJagdhorn);
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn6)); });
    // The run is still frozen: the window says what comes first.
    QVERIFY(a.Label17->text().contains(QStringLiteral("Alles Wiederholen")));
    CheckDecodeSettings(f, found, taken_procedure, taken_entry);

    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
    CheckDecodeSettings(f, found, taken_procedure, taken_entry);
    Paste(f.Memo1, cipher);
    QVERIFY(Pick(f.RadioGroup2, 1));  // "Decode", as the user makes sure
    QCOMPARE(RunWithSettings(f), plain);
    QCOMPARE(f.texts().Keyword, found.toStdString());
  }

  // Without any run: a received cipher text pasted into the input field,
  // Ctrl+G, "Keyword übernehmen", decode.
  void pastedCipherBreaksFromTheInputField() {
    const std::string plain = HeldOutGerman(360);
    const std::string cipher = Encoded(plain, kBeaufort);
    Windows w;
    MainWindow& f = *w.main_window;
    AnalysisWindow& a = *w.analysis;
    QVERIFY(!f.GroupBox6->isEnabled());  // no run yet: the tests panel is shut

    Paste(f.Memo1, cipher);
    QTest::keyClick(f.Memo1, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(a.isVisible());
    QCOMPARE(a.PageControl1->currentIndex(), int(AnalysisPage::kKeySearch));
    QCOMPARE(a.Label1->text(), QStringLiteral("Eingabefeld"));
    WaitUntilDone(a);
    QCOMPARE(a.Edit2->text(), kJagdhorn);
    QCOMPARE(a.Label15->text(), QStringLiteral("Beaufort"));
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn6)); });
    QVERIFY(a.Label17->text().contains(QStringLiteral("Text bereinigen")));
    CheckDecodeSettings(f, kJagdhorn, kBeaufort, kStandard);
    QCOMPARE(f.Memo1->ansiText(), cipher);  // left as the user pasted it
    QCOMPARE(RunWithSettings(f), plain);
  }

  // The input field's context menu names the way too.
  void inputFieldMenuOpensTheKeySearch() {
    Windows w;
    auto* files = w.main_window->Memo1->findChild<vcl::MemoFiles*>();
    QVERIFY(files != nullptr);
    std::unique_ptr<QMenu> menu(files->createContextMenu());
    QVERIFY(menu->actions().contains(files->openAction()));
    QAction* analyse = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("Geheimtext analysieren …")) {
        analyse = action;
      }
    }
    QVERIFY(analyse != nullptr);
    QCOMPARE(analyse->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    analyse->trigger();
    QVERIFY(w.analysis->isVisible());
    QCOMPARE(w.analysis->PageControl1->currentIndex(),
             int(AnalysisPage::kKeySearch));
    QCOMPARE(w.analysis->Label1->text(), QStringLiteral("Eingabefeld"));
    WaitUntilDone(*w.analysis);
    QVERIFY(w.analysis->letters() ==
            core::CleanText(w.main_window->Memo1->ansiText()));
  }

  // Without any run either: the cipher text pasted into the analysis
  // window's own field; the hand-over brings it into the input field.
  void cipherPastedIntoTheWindowIsHandedOverWithTheKeyword() {
    const std::string plain = HeldOutGerman(360);
    const std::string cipher = Encoded(plain, kVigenere);
    Windows w;
    MainWindow& f = *w.main_window;
    AnalysisWindow& a = *w.analysis;
    // Opened by keyboard before any run; then the user's own text.
    QTest::keyClick(f.Memo1, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(a.isVisible());
    std::string pasted;
    for (size_t i = 0; i < cipher.size(); ++i) {
      pasted += static_cast<char>(i % 2 ? cipher[i] : cipher[i] + 32);
      if (i % 5 == 4) pasted += ' ';
    }
    Paste(a.Memo1, pasted);  // as received: blocks, mixed case
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn1)); });
    QCOMPARE(a.Memo1->ansiText(), cipher);  // cleaned
    QCOMPARE(a.Label1->text(), QStringLiteral("eigener Text"));
    WaitUntilDone(a);
    QCOMPARE(a.Edit2->text(), kJagdhorn);
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn6)); });
    QCOMPARE(f.Memo1->ansiText(), cipher);
    CheckDecodeSettings(f, kJagdhorn, kVigenere, kStandard);
    QCOMPARE(RunWithSettings(f), plain);
  }

  // A key letter the user picks for a column changes the key, the preview
  // and the column's bars; the hand-over takes the key as shown.
  void aChosenKeyLetterChangesKeyAndPreview() {
    Windows w;
    AnalysisWindow& a = *w.analysis;
    const std::string plain = HeldOutGerman(300);
    const std::string cipher = CipherRun(*w.main_window, plain, kJagdhornItem,
                                         0, kVigenere, kStandard);
    QVERIFY(Pick(w.main_window->RadioGroup4, 2));
    QVERIFY(Click(w.main_window->BitBtn15));
    WaitUntilDone(a);
    ShowPage(a, AnalysisPage::kKeySearch);
    QCOMPARE(a.Edit2->text(), kJagdhorn);
    QCOMPARE(a.Edit4->text(), QStringLiteral("J"));
    const int e_height = a.LetterChart->bar('E' - 'A')->height();
    QVERIFY(Click(a.UpDown3->upButton()));
    QCOMPARE(a.Edit4->text(), QStringLiteral("K"));
    QCOMPARE(a.Edit2->text(), QStringLiteral("KAGDHORN"));
    QCOMPARE(a.LetterChart->bar('D' - 'A')->height(), e_height);
    QCOMPARE(a.Memo2->unicodeText().at(0),
             QChar(static_cast<char>(plain[0] - 1)));
    QCOMPARE(a.Memo2->unicodeText().at(1), QChar(plain[1]));
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn6)); });
    QCOMPARE(w.main_window->ComboBox1->currentText(),
             QStringLiteral("KAGDHORN"));
  }

  // The rows view: the cipher text in rows of the key length, each row
  // decrypted beneath; the chosen column follows "Spalte", and a new key
  // letter decrypts that column again in every row and nothing else.
  void rowsViewFollowsColumnAndKeyLetter_data() {
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("column_steps");
    QTest::newRow("Vigenère, column 1") << int(kVigenere) << 0;
    QTest::newRow("Vigenère, column 3") << int(kVigenere) << 2;
    QTest::newRow("Beaufort, column 8") << int(kBeaufort) << 7;
  }
  void rowsViewFollowsColumnAndKeyLetter() {
    QFETCH(int, procedure);
    QFETCH(int, column_steps);
    Windows w;
    AnalysisWindow& a = *w.analysis;
    const std::string plain = HeldOutGerman(300);
    const std::string cipher = CipherRun(*w.main_window, plain, kJagdhornItem,
                                         0, procedure, kStandard);
    QVERIFY(Pick(w.main_window->RadioGroup4, 2));
    QVERIFY(Click(w.main_window->BitBtn15));
    WaitUntilDone(a);
    ShowPage(a, AnalysisPage::kKeySearch);
    QCOMPARE(a.Edit2->text(), kJagdhorn);
    auto* rows = a.findChild<KeyRowsView*>(QStringLiteral("KeyRows"));
    QVERIFY(rows != nullptr);
    QVERIFY(rows->isVisible());
    QCOMPARE(rows->rowCount(), size_t{38});  // 300 letters in rows of 8
    for (size_t r = 0; r < rows->rowCount(); ++r) {
      QCOMPARE(rows->rowPosition(r), r * 8 + 1);
      QCOMPARE(rows->cipherRow(r),
               QString::fromLatin1(cipher.substr(r * 8, 8).c_str()));
      QCOMPARE(rows->plainRow(r),
               QString::fromLatin1(plain.substr(r * 8, 8).c_str()));
    }
    QCOMPARE(rows->cipherRow(37).size(), 4);  // the short last row
    for (int i = 0; i < column_steps; ++i) {
      QVERIFY(Click(a.UpDown2->upButton()));
    }
    QCOMPARE(rows->column(), column_steps);
    const QChar old_letter = kJagdhorn.at(column_steps);
    QCOMPARE(a.Edit4->text(), QString(old_letter));
    QVERIFY(Click(a.UpDown3->upButton()));
    QCOMPARE(a.Edit4->text(), QString(QChar(old_letter.unicode() + 1)));
    // One key letter further: Vigenère reads each letter of the column one
    // before the plain letter, Beaufort one after it.
    const int shift = procedure == kVigenere ? -1 : 1;
    for (size_t r = 0; r < rows->rowCount(); ++r) {
      const QString shown = rows->plainRow(r);
      for (int c = 0; c < shown.size(); ++c) {
        const size_t p = r * 8 + static_cast<size_t>(c);
        const char expected =
            c == column_steps
                ? static_cast<char>('A' + (plain[p] - 'A' + shift + 26) % 26)
                : plain[p];
        QCOMPARE(shown.at(c), QChar(expected));
      }
    }
    // The same letters as the decrypted text below.
    QCOMPARE(a.Memo2->unicodeText().left(8), rows->plainRow(0));
  }

  // A chosen key length runs the search again for that length.
  void aChosenKeyLengthSearchesAgain() {
    Windows w;
    AnalysisWindow& a = *w.analysis;
    const std::string plain = HeldOutGerman(400);
    CipherRun(*w.main_window, plain, kJagdhornItem, 0, kVigenere, kStandard);
    QVERIFY(Pick(w.main_window->RadioGroup4, 2));
    QVERIFY(Click(w.main_window->BitBtn9));
    WaitUntilDone(a);
    ShowPage(a, AnalysisPage::kKeySearch);
    QCOMPARE(a.Edit1->text(), QStringLiteral("8"));
    for (int i = 0; i < 8; ++i) {
      QVERIFY(Click(a.UpDown1->upButton()));
    }
    QCOMPARE(a.Edit1->text(), QStringLiteral("16"));
    WaitUntilDone(a);
    QCOMPARE(a.Edit2->text(), kJagdhorn + kJagdhorn);
    QCOMPARE(a.UpDown2->max(), 16);
  }

  // The running key, the whole way: a run in "Running-Key" with a key
  // text of prose, the output broken under "Schlüsselart" "Running-Key",
  // the key text taken over into the running-key memo, reset, the cipher
  // text pasted, decoded: the main window gives the attack's plain text.
  void runningKeyOutputDecodesThroughTheMainWindow_data() {
    QTest::addColumn<int>("procedure");
    QTest::newRow("Vigenère") << int(kVigenere);
    QTest::newRow("Beaufort") << int(kBeaufort);
  }
  void runningKeyOutputDecodesThroughTheMainWindow() {
    QFETCH(int, procedure);
    Windows w;
    MainWindow& f = *w.main_window;
    AnalysisWindow& a = *w.analysis;
    const std::string prose = HeldOutGerman(700);
    const std::string plain = prose.substr(0, 300);
    const std::string key = prose.substr(350, 350);
    QVERIFY(Pick(f.RadioGroup1, 3));  // "Running-Key"
    Paste(f.Memo3, key);
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn5)); });
    const std::string cipher = CipherRun(f, plain, -1, 0, procedure, kStandard);
    QCOMPARE(cipher.size(), plain.size());

    QVERIFY(Pick(f.RadioGroup4, 2));  // "Ausgabetext"
    QVERIFY(Click(f.BitBtn8));
    WaitUntilDone(a);
    ShowPage(a, AnalysisPage::kKeySearch);
    QCOMPARE(a.ComboBox1->count(), 6);
    QCOMPARE(a.ComboBox1->itemText(4), QStringLiteral("Running-Key"));
    a.ComboBox1->setCurrentIndex(4);
    WaitUntilDone(a);
    QVERIFY(a.GroupBox7->isVisible());
    QVERIFY(!a.GroupBox6->isVisible());
    QVERIFY2(a.Label19->text().startsWith(
                 QStringLiteral("Running-Key — Lampe: hinreichend sicher — ")),
             qPrintable(a.Label19->text()));
    QCOMPARE(a.Shape2->brushColor(), QColor(Qt::yellow));
    QCOMPARE(a.Label15->text(), procedure == kBeaufort
                                    ? QStringLiteral("Beaufort")
                                    : QStringLiteral("Vigenère"));
    // Both streams, unsure letters small.
    const std::string shown_plain = a.Memo2->ansiText();
    const std::string shown_key = a.Memo3->ansiText();
    QCOMPARE(shown_plain.size(), plain.size());
    QCOMPARE(shown_key.size(), plain.size());
    const std::string found_plain = core::CleanText(shown_plain);
    const std::string found_key = core::CleanText(shown_key);

    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn6)); });
    QVERIFY(a.Label17->text().contains(QStringLiteral("Alles Wiederholen")));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
    QCOMPARE(f.RadioGroup1->itemIndex(), 3);  // "Running-Key"
    QCOMPARE(f.RadioGroup2->itemIndex(), 1);  // "Decode"
    QCOMPARE(f.RadioGroup3->itemIndex(), procedure);
    QCOMPARE(f.RadioGroup5->itemIndex(), 0);  // "ohne Keyword-Nutzung"
    QCOMPARE(f.RadioGroup6->itemIndex(), int(kStandard));
    QCOMPARE(f.Memo3->ansiText(), found_key);
    Paste(f.Memo1, cipher);
    QCOMPARE(RunWithSettings(f), found_plain);
  }

  // The classic auto-key: a run in "Auto-Key - Klassisch" with JAGDHORN as
  // primer, the output broken under "Schlüsselart", the primer taken over,
  // reset, the cipher text pasted, decoded.
  void classicAutoKeyOutputDecodesThroughTheMainWindow() {
    Windows w;
    MainWindow& f = *w.main_window;
    AnalysisWindow& a = *w.analysis;
    const std::string plain = HeldOutGerman(300);
    QVERIFY(Pick(f.RadioGroup1, 1));  // "Auto-Key - Klassisch"
    const std::string cipher =
        CipherRun(f, plain, kJagdhornItem, 0, kVigenere, kStandard);
    QCOMPARE(cipher.size(), plain.size());
    QVERIFY(Pick(f.RadioGroup4, 2));  // "Ausgabetext"
    QVERIFY(Click(f.BitBtn9));
    WaitUntilDone(a);
    ShowPage(a, AnalysisPage::kKeySearch);
    QCOMPARE(a.ComboBox1->itemText(2), QStringLiteral("Auto-Key - Klassisch"));
    a.ComboBox1->setCurrentIndex(2);
    WaitUntilDone(a);
    QCOMPARE(a.Edit2->text(), kJagdhorn);
    QVERIFY2(a.Label19->text().startsWith(QStringLiteral(
                 "Auto-Key - Klassisch — Lampe: hinreichend sicher — "
                 "gebrochen aus 300 Buchstaben in ")),
             qPrintable(a.Label19->text()));
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn6)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
    QCOMPARE(f.RadioGroup1->itemIndex(), 1);
    QCOMPARE(f.RadioGroup2->itemIndex(), 1);  // "Decode"
    QCOMPARE(f.ComboBox1->currentText(), kJagdhorn);
    Paste(f.Memo1, cipher);
    QCOMPARE(RunWithSettings(f), plain);
  }

  // A repeated keyword set in from a later position: the key jumps in
  // phase there. Ctrl+G on the pasted cipher text finds the keyword and
  // where it starts, "Schlüssel übernehmen" sets that position in the main
  // window, and the decode gives the plain text back.
  void repeaterFromLaterPositionDecodesThroughTheMainWindow_data() {
    QTest::addColumn<int>("offset");  // of the plain text in held-out prose
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("position");
    QTest::newRow("Vigenère from 37") << 1200 << int(kVigenere) << 37;
    QTest::newRow("Beaufort from 90") << 2400 << int(kBeaufort) << 90;
  }
  void repeaterFromLaterPositionDecodesThroughTheMainWindow() {
    QFETCH(int, offset);
    QFETCH(int, procedure);
    QFETCH(int, position);
    // Not a multiple of JAGDHORN's eight letters, or the key would not
    // jump.
    constexpr size_t kLetters = 333;
    const std::string plain = HeldOutGerman(offset + kLetters).substr(offset);
    QCOMPARE(plain.size(), kLetters);
    std::string cipher;
    {
      Windows encoder;
      MainWindow& e = *encoder.main_window;
      for (int i = 1; i < position; ++i) {
        QVERIFY(Click(e.UpDown1->upButton()));
      }
      QCOMPARE(e.Edit1->text(), QString::number(position));
      cipher = CipherRun(e, plain, kJagdhornItem, 0, procedure, kStandard);
    }
    QCOMPARE(cipher.size(), plain.size());

    Windows w;
    MainWindow& f = *w.main_window;
    AnalysisWindow& a = *w.analysis;
    Paste(f.Memo1, cipher);
    QTest::keyClick(f.Memo1, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(a.isVisible());
    WaitUntilDone(a);
    QVERIFY2(
        a.Label19->text().startsWith(QStringLiteral("erkannt: Key-Repeater")),
        qPrintable(a.Label19->text()));
    QCOMPARE(a.Edit2->text(), kJagdhorn);
    QCOMPARE(a.Label15->text(), procedure == kVigenere
                                    ? QStringLiteral("Vigenère")
                                    : QStringLiteral("Beaufort"));
    QVERIFY2(a.Label17->text().startsWith(
                 QStringLiteral("Einfügeposition %1. ").arg(position)),
             qPrintable(a.Label17->text()));
    QVERIFY(a.Memo2->unicodeText().startsWith(
        QString::fromLatin1(plain.substr(0, 200).c_str())));

    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn6)); });
    const QString taken = a.Label17->text();
    QVERIFY2(taken.startsWith(QStringLiteral("Keyword „JAGDHORN“ übernommen: "
                                             "Key-Repeater ab Position %1, "
                                             "Decode, ")
                                  .arg(position)),
             qPrintable(taken));
    QCOMPARE(f.RadioGroup1->itemIndex(), 0);  // "Key-Repeater"
    QCOMPARE(f.RadioGroup2->itemIndex(), 1);  // "Decode"
    QCOMPARE(f.RadioGroup3->itemIndex(), procedure);
    QCOMPARE(f.Edit1->text(), QString::number(position));
    QCOMPARE(f.UpDown1->position(), position);
    QCOMPARE(f.ComboBox1->currentText(), kJagdhorn);
    QCOMPARE(f.Memo1->ansiText(), cipher);  // left as the user pasted it
    QCOMPARE(RunWithSettings(f), plain);
  }

  // The extended auto-key: a run in "Auto-Key - Erweitert" with JAGDHORN
  // from a later position, the cipher text pasted into a fresh input field,
  // Ctrl+G, the mode chosen under "Schlüsselart", "Schlüssel übernehmen",
  // decoded. The cipher text cannot tell the letters under the keyword:
  // both windows show them as "?", and the main window decodes every letter
  // the analysis window shows, right. Where the language leaves the edge of
  // the keyword unsure, the analysis window shows more "?" than the keyword
  // has letters.
  void extendedAutoKeyCipherDecodesThroughTheMainWindow_data() {
    QTest::addColumn<int>("offset");  // of the plain text in held-out prose
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("blender_clicks");  // from K: "Q" before a click
    QTest::addColumn<QString>("blender");
    QTest::newRow("Vigenère from 12, blender Q")
        << 400 << int(kVigenere) << int(kStandard) << 12 << 0
        << QStringLiteral("Q");
    QTest::newRow("Vigenère revers from 40, blender L")
        << 0 << int(kVigenere) << int(kReversed) << 40 << 1
        << QStringLiteral("L");
    QTest::newRow("Beaufort from 3, blender M")
        << 800 << int(kBeaufort) << int(kStandard) << 3 << 2
        << QStringLiteral("M");
  }
  void extendedAutoKeyCipherDecodesThroughTheMainWindow() {
    QFETCH(int, offset);
    QFETCH(int, procedure);
    QFETCH(int, entry);
    QFETCH(int, position);
    QFETCH(int, blender_clicks);
    QFETCH(QString, blender);
    constexpr size_t kLetters = 320;
    const std::string plain = HeldOutGerman(offset + kLetters).substr(offset);
    QCOMPARE(plain.size(), kLetters);
    std::string cipher;
    {
      Windows encoder;
      MainWindow& e = *encoder.main_window;
      QVERIFY(Pick(e.RadioGroup1, 4));  // "Auto-Key - Erweitert"
      for (int i = 1; i < position; ++i) {
        QVERIFY(Click(e.UpDown1->upButton()));
      }
      for (int i = 0; i < blender_clicks; ++i) {
        QVERIFY(Click(e.UpDown2->upButton()));
      }
      QCOMPARE(e.Edit1->text(), QString::number(position));
      QCOMPARE(e.Edit2->text(), blender);
      cipher = CipherRun(e, plain, kJagdhornItem, 0, procedure, entry);
    }
    QCOMPARE(cipher.size(), plain.size());

    Windows w;
    MainWindow& f = *w.main_window;
    AnalysisWindow& a = *w.analysis;
    Paste(f.Memo1, cipher);
    QTest::keyClick(f.Memo1, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(a.isVisible());
    QCOMPARE(a.PageControl1->currentIndex(), int(AnalysisPage::kKeySearch));
    WaitUntilDone(a);
    QCOMPARE(a.ComboBox1->itemText(5), QStringLiteral("Auto-Key - Erweitert"));
    a.ComboBox1->setCurrentIndex(5);
    WaitUntilDone(a);
    QVERIFY2(a.Label19->text().startsWith(QStringLiteral(
                 "Auto-Key - Erweitert — Lampe: sehr sicher — gebrochen aus "
                 "320 Buchstaben in ")),
             qPrintable(a.Label19->text()));
    // What the attack found: the keyword as "?", its place, the blender
    // (the likeliest, marked when unsure). The variant's line keeps inside
    // the left column.
    const QString keyword = a.Edit2->text();
    QCOMPARE(keyword, QString(keyword.size(), u'?'));
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("^Blender ([A-Z])( \\(unsicher\\))?, "
                                          "Einfügeposition (\\d+)\\. "))
            .match(a.Label17->text());
    QVERIFY2(found.hasMatch(), qPrintable(a.Label17->text()));
    const bool blender_sure = found.captured(2).isEmpty();
    if (blender_sure) QCOMPARE(found.captured(1), blender);
    QVERIFY2(a.Label15->geometry().right() <= a.Edit2->geometry().right(),
             qPrintable(a.Label15->text()));
    const int found_position = found.captured(3).toInt();
    const size_t block = static_cast<size_t>(found_position - 1);
    const size_t block_end = block + static_cast<size_t>(keyword.size());
    // No letter under the real keyword is shown; most others are.
    const std::string shown = a.Memo2->ansiText();
    QCOMPARE(shown.size(), plain.size());
    QCOMPARE(shown.substr(position - 1, 8), std::string(8, '?'));
    QVERIFY(std::count(shown.begin(), shown.end(), '?') < 40);
    const QString under =
        QStringLiteral("(Stellen %1–%2)").arg(found_position).arg(block_end);
    QVERIFY2(a.Label17->text().contains(under), qPrintable(a.Label17->text()));
    QVERIFY(a.BitBtn6->isEnabled());

    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn6)); });
    const QString taken = a.Label17->text();
    QVERIFY2(taken.startsWith(
                 QStringLiteral("Keyword „%1“ (nicht bestimmbar) übernommen: "
                                "Auto-Key - Erweitert ab Position %2, Blender ")
                     .arg(keyword)
                     .arg(found_position)),
             qPrintable(taken));
    QVERIFY(taken.contains(QStringLiteral("Text bereinigen")));
    QCOMPARE(f.RadioGroup1->itemIndex(), 4);  // "Auto-Key - Erweitert"
    QCOMPARE(f.RadioGroup2->itemIndex(), 1);  // "Decode"
    QCOMPARE(f.RadioGroup3->itemIndex(), procedure);
    QCOMPARE(f.RadioGroup5->itemIndex(), 1);  // "mit Keyword-Nutzung"
    QCOMPARE(f.RadioGroup6->itemIndex(), entry);
    QCOMPARE(f.Edit1->text(), QString::number(found_position));
    QVERIFY(taken.contains(QStringLiteral("Blender %1,").arg(f.Edit2->text())));
    if (blender_sure) QCOMPARE(f.Edit2->text(), blender);
    QCOMPARE(f.ComboBox1->currentText(), keyword);
    QCOMPARE(f.Memo1->ansiText(), cipher);  // left as the user pasted it

    const std::string decoded = RunWithSettings(f);
    QCOMPARE(decoded.size(), plain.size());
    for (size_t j = 0; j < plain.size(); ++j) {
      const QByteArray at = QByteArray::number(qulonglong(j + 1));
      // "?" exactly under the keyword handed over.
      QVERIFY2((decoded[j] == '?') == (j >= block && j < block_end),
               at.constData());
      // Every letter the analysis window shows comes out, and right.
      if (shown[j] != '?') {
        QVERIFY2(decoded[j] == shown[j] && shown[j] == plain[j],
                 at.constData());
      }
    }
  }

  // "Stromchiffre" has nothing to attack: no key, no plain text, and the
  // window says why.
  void streamKeyGetsNoPlainText() {
    Windows w;
    AnalysisWindow& a = *w.analysis;
    a.show();
    ShowPage(a, AnalysisPage::kKeySearch);
    a.ComboBox1->setCurrentIndex(3);  // "Stromchiffre"
    a.Memo1->setAnsiText(HeldOutGerman(200));
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn1)); });
    WaitUntilDone(a);
    QVERIFY2(a.Label19->text().startsWith(QStringLiteral(
                 "Stromchiffre — Lampe: sehr sicher — kein Klartext")),
             qPrintable(a.Label19->text()));
    QVERIFY(
        a.Label17->text().startsWith(QStringLiteral("Kein Klartext gefunden")));
    QVERIFY(!a.BitBtn6->isEnabled());
    QCOMPARE(a.Edit2->text(), QString());
    QCOMPARE(a.Memo2->unicodeText(), QString());
  }

  // A probable word: its hits ranked, a chosen hit fixes its letters for
  // the next search, which then reads the word there.
  void probableWordFixesItsLettersForTheNextSearch() {
    Windows w;
    AnalysisWindow& a = *w.analysis;
    a.show();
    ShowPage(a, AnalysisPage::kKeySearch);
    a.ComboBox1->setCurrentIndex(4);  // "Running-Key"
    QVERIFY(a.GroupBox7->isVisible());
    std::string prose = HeldOutGerman(600);
    std::string plain = prose.substr(0, 240);
    const std::string key = prose.substr(300, 240);
    const std::string word = "BAHNHOFSTRASSE";
    plain.replace(100, word.size(), word);
    std::string cipher(plain.size(), 'A');
    for (size_t i = 0; i < plain.size(); ++i) {
      cipher[i] = static_cast<char>('A' + (plain[i] - 'A' + key[i] - 'A') % 26);
    }
    a.Memo1->setAnsiText(cipher);
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn1)); });
    WaitUntilDone(a);
    a.Edit5->setText(QStringLiteral("bahnhofstrasse"));
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn7)); });
    QVERIFY(a.ListBox2->count() > 0);
    QVERIFY(a.BitBtn8->isEnabled());
    int row = -1;
    for (int i = 0; i < a.ListBox2->count(); ++i) {
      if (a.ListBox2->item(i)->text().startsWith(
              QStringLiteral("Stelle   101: Klartext BAHNHOFSTRASSE"))) {
        row = i;
      }
    }
    QVERIFY2(row >= 0 && row < 10, qPrintable(a.ListBox2->items().join('\n')));
    a.ListBox2->setCurrentRow(row);
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn8)); });
    WaitUntilDone(a);
    const std::string plain_found = core::CleanText(a.Memo2->ansiText());
    const std::string key_found = core::CleanText(a.Memo3->ansiText());
    QCOMPARE(plain_found.substr(100, word.size()), word);
    QCOMPARE(key_found.substr(100, word.size()), key.substr(100, word.size()));
  }

  // "Form des Geheimtexts beibehalten": the plain text with the blanks,
  // lines, marks and case of the cipher text pasted; only its letters are
  // cipher letters. A text whose cleaning made letters of other characters
  // (a figure) has no layout to keep.
  void plainTextKeepsTheCipherTextsLayoutWhenAsked() {
    const std::string prose = HeldOutGerman(400);
    std::string laid_out;
    for (size_t i = 0; i < prose.size(); ++i) {
      const bool word_start = i % 7 == 0;
      if (word_start && i > 0) laid_out += i % 49 == 0 ? ",\r\n" : " ";
      laid_out += word_start ? prose[i] : static_cast<char>(prose[i] + 32);
    }
    laid_out += ".";
    const std::string key = "JAGDHORN";
    std::string cipher_letters(prose.size(), 'A');
    for (size_t i = 0; i < prose.size(); ++i) {
      cipher_letters[i] = static_cast<char>(
          'A' + (prose[i] - 'A' + key[i % key.size()] - 'A') % 26);
    }
    Windows w;
    AnalysisWindow& a = *w.analysis;
    a.show();
    a.Memo1->setAnsiText(core::KeepLayout(laid_out, cipher_letters));
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn1)); });
    WaitUntilDone(a);
    ShowPage(a, AnalysisPage::kKeySearch);
    QCOMPARE(a.Edit2->text(), kJagdhorn);
    QVERIFY(a.CheckBox1->isEnabled());
    QVERIFY(!a.CheckBox1->isChecked());
    QCOMPARE(a.Memo2->ansiText(), prose);
    QVERIFY(Click(a.CheckBox1));
    QCOMPARE(a.Memo2->ansiText(), laid_out);
    QVERIFY(Click(a.CheckBox1));
    QCOMPARE(a.Memo2->ansiText(), prose);

    a.Memo1->setAnsiText("Seite 3: " +
                         core::KeepLayout(laid_out, cipher_letters));
    ExpectNoWarning([&] { QVERIFY(Click(a.BitBtn1)); });
    WaitUntilDone(a);
    QVERIFY(!a.CheckBox1->isEnabled());
  }

  // Long work runs off the user-interface thread with a progress bar, and
  // closing the window or a new request cancels it.
  void longWorkShowsProgressAndIsCancelled() {
    Windows w;
    AnalysisWindow& a = *w.analysis;
    a.show();
    const std::string plain = HeldOutGerman(150000);
    a.Memo1->setAnsiText(plain);
    QVERIFY(Click(a.BitBtn1));
    QVERIFY(a.busy());
    QVERIFY(a.BitBtn5->isEnabled());
    // Work beyond a blink shows the bar (unless it is over before that).
    QTRY_VERIFY_WITH_TIMEOUT(a.ProgressBar1->isVisible() || !a.busy(), 10000);
    // A second request replaces the first; then closing cancels it.
    QVERIFY(Click(a.BitBtn1));
    QVERIFY(a.busy());
    QVERIFY(Click(a.BitBtn4));
    QVERIFY(!a.isVisible());
    QVERIFY(!a.busy());
    QVERIFY(!a.ProgressBar1->isVisible());
    QVERIFY(a.Label3->text().startsWith(QStringLiteral("Abgebrochen")));
  }
};

QTEST_MAIN(AnalysisWindowTest)
#include "analysis_window_test.moc"
