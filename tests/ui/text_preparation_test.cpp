// Text preparation through the main window: cleaning the input and the
// running key, emptying them, and the three five-letter block toggles.
#include <QTest>

#include "ui/widgets/buttons.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/own_enabled.h"
#include "ui/widgets/text_controls.h"
#include "window_test_support.h"

using testing_ui::AnswerWarnings;
using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::Paste;
using testing_ui::RowCaptions;
using testing_ui::StartOf;
using testing_ui::Windows;

namespace {

// The default input memo, cleaned: the quotation marks, blanks, line breaks
// and punctuation go, "ä" becomes "AE" and "14. März 1987" is spelled out.
const char kCleanedDefault[] =
    "WEREINENACHRICHTVORALLENFREMDENAUGENVERBIRGTBRAUCHTMEHRALSEINALPHABET"
    "GEDULDEINGUTESGEDAECHTNISUNDEINKENNWORTDASERNIEAUFSCHREIBTAUSBEILAGE"
    "FEDERUNDSCHRIFTEINSVIERMAERZEINSNEUNACHTSIEBEN";

const QString kUnformatted = QStringLiteral("Fünfer Blöcke generieren");
const QString kFormatted = QStringLiteral("Fünfer Blöcke löschen");

QString Panel7(const MainWindow& f) { return f.StatusBar1->panelText(7); }

}  // namespace

class TextPreparationTest : public QObject {
  Q_OBJECT

 private:
  // Presses `button` four times; the memo must alternate between exactly
  // `unbroken` and `blocks`, starting with the blocks.
  static void ExpectToggleAlternates(vcl::BitBtn* button, vcl::Memo* memo,
                                     const std::string& unbroken,
                                     const std::string& blocks) {
    for (int press = 0; press < 4; ++press) {
      const bool to_blocks = press % 2 == 0;
      ExpectNoWarning([&] { QVERIFY(Click(button)); });
      QCOMPARE(QString::fromStdString(memo->ansiText()),
               QString::fromStdString(to_blocks ? blocks : unbroken));
      QCOMPARE(button->caption(), to_blocks ? kFormatted : kUnformatted);
    }
  }

 private slots:
  void defaultTextIsCleanedAndCountedBeforeAndAfter() {
    Windows w;
    MainWindow& f = *w.main_window;
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });

    const QString cleaned = QString::fromLatin1(kCleanedDefault);
    QCOMPARE(cleaned.size(), 183);
    QCOMPARE(f.Label5->caption(), QStringLiteral("212"));
    QCOMPARE(f.Label6->caption(), QStringLiteral("183"));
    QCOMPARE(f.Label10->caption(), QStringLiteral("183"));
    QCOMPARE(Panel7(f), QStringLiteral("183"));
    QCOMPARE(f.Memo1->unicodeText(), cleaned);
    QCOMPARE(QString::fromStdString(w.texts.InputText), cleaned);
    QCOMPARE(w.texts.InputCount, 183);
    // The scroll range follows the text as the user gave it; the key step
    // fits it to the cleaned text later.
    QCOMPARE(f.ScrollBar1->maximum(), 212);
    QCOMPARE(f.ScrollBar1->position(), 1);
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kInputRow),
             StartOf(cleaned));
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kKeyRow),
             QStringList(20, "?"));

    QVERIFY(!f.BitBtn1->isEnabled());
    QVERIFY(!f.BitBtn3->isEnabled());
    QVERIFY(f.BitBtn2->isEnabled());
    QCOMPARE(f.BitBtn2->caption(), kUnformatted);
    // The statistics button is switched on, though its panel stays shut
    // until the cipher run.
    QVERIFY(vcl::OwnEnabled(f.BitBtn10));
    QVERIFY(!f.BitBtn10->isEnabled());
    QVERIFY(!f.Button1->isEnabled());
    QVERIFY(!f.BitBtn6->isEnabled());
  }

  void emptyInputWarnsAndStillMovesTheRunOn() {
    Windows w;
    MainWindow& f = *w.main_window;
    w.texts.InputText = "FROMANEARLIERRUN";  // must not survive
    Paste(f.Memo1, QString());
    QCOMPARE(f.Memo1->unicodeText(), QString());

    const QStringList boxes =
        AnswerWarnings([&] { QVERIFY(Click(f.BitBtn1)); });
    QCOMPARE(boxes,
             QStringList{QStringLiteral("Achtung: Die Eingabeseite darf nicht "
                                        "leer sein!")});
    QVERIFY(w.texts.InputText.empty());
    QCOMPARE(w.texts.InputCount, 0);
    for (vcl::Label* label : {f.Label5, f.Label6, f.Label10}) {
      QCOMPARE(label->caption(), QStringLiteral("0"));
    }
    QCOMPARE(Panel7(f), QStringLiteral("0"));
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kInputRow),
             QStringList(20, ""));
    QCOMPARE(f.ScrollBar1->maximum(), 32767);
    QVERIFY(f.Button1->isEnabled());
    QVERIFY(!f.BitBtn1->isEnabled());
    QVERIFY(!f.BitBtn3->isEnabled());
    QVERIFY(f.BitBtn2->isEnabled());
    QVERIFY(vcl::OwnEnabled(f.BitBtn10));
  }

  // Pasted texts: the length before cleaning counts a line break as two and
  // a character Windows-1252 lacks as one; the cleaning drops the latter.
  void pastedTextIsCountedAndCleaned_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("no allowed character")
        << QStringLiteral("  .,;:!?\n\t-–„“ é Ô\n") << "21"
        << "";
    QTest::newRow("emoji and Cyrillic")
        << QStringLiteral("a😀ж\nб-5🙂") << "9"
        << "AFUENF";
    QTest::newRow("umlauts and digits")
        << QStringLiteral("Grüße, 1990!") << "12"
        << "GRUESZEEINSNEUNNEUNNULL";
  }
  void pastedTextIsCountedAndCleaned() {
    QFETCH(QString, pasted);
    QFETCH(QString, before);
    QFETCH(QString, cleaned);
    Windows w;
    MainWindow& f = *w.main_window;
    Paste(f.Memo1, pasted);
    QCOMPARE(f.Memo1->unicodeText(), pasted);
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });

    const QString after = QString::number(cleaned.size());
    QCOMPARE(f.Label5->caption(), before);
    QCOMPARE(f.Label6->caption(), after);
    QCOMPARE(f.Label10->caption(), after);
    QCOMPARE(Panel7(f), after);
    QCOMPARE(f.Memo1->unicodeText(), cleaned);
    QCOMPARE(QString::fromStdString(w.texts.InputText), cleaned);
    QCOMPARE(w.texts.InputCount, static_cast<int32_t>(cleaned.size()));
    QCOMPARE(f.ScrollBar1->maximum(), before.toInt());
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kInputRow),
             StartOf(cleaned));
    QVERIFY(!f.Button1->isEnabled());
  }

  void shorterInputPullsTheScrollBarDownAndFillsTheInputRowFromTheStart() {
    Windows w;
    MainWindow& f = *w.main_window;
    // The text of an earlier cleaning, still in place after a reset.
    w.texts.InputText = std::string(60, 'Q');
    w.texts.InputText[33] = 'Z';
    f.ScrollBar1->setPosition(40);
    QCOMPARE(f.Label9->caption(), QStringLiteral("49"));
    Paste(f.Memo1, QString());
    f.Memo1->setFocus();
    QTest::keyClicks(f.Memo1, QStringLiteral("abcdefghijklmnopqrstuvwxy"));

    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    QCOMPARE(f.ScrollBar1->maximum(), 25);
    QCOMPARE(f.ScrollBar1->position(), 25);
    // The strip moved with the position, over the earlier text ...
    QCOMPARE(f.Label9->caption(), QStringLiteral("34"));
    QCOMPARE(f.Label11->caption(), QStringLiteral("Z"));
    QCOMPARE(f.strip().row(AnalysisStrip::kPositionRow)[0]->caption(),
             QStringLiteral("25"));
    // ... and then the input row shows the new text from its first character.
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kInputRow),
             StartOf(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")));
    QCOMPARE(f.Label6->caption(), QStringLiteral("25"));
  }

  void inputToggleAlternatesAndAlwaysUnlocksTheKeyStep() {
    Windows w;
    MainWindow& f = *w.main_window;
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    const std::string cleaned = kCleanedDefault;
    std::string blocks;
    for (size_t i = 0; i < cleaned.size(); i += 5) {
      if (i > 0) blocks += ' ';
      blocks += cleaned.substr(i, 5);
    }
    QCOMPARE(blocks.size(), size_t{183 + 36});

    for (int press = 0; press < 4; ++press) {
      f.BitBtn6->setEnabled(false);
      ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
      QVERIFY(f.BitBtn6->isEnabled());
      const bool to_blocks = press % 2 == 0;
      QCOMPARE(f.Memo1->ansiText(), to_blocks ? blocks : cleaned);
      QCOMPARE(f.BitBtn2->caption(), to_blocks ? kFormatted : kUnformatted);
      QCOMPARE(w.texts.InputText, cleaned);
      QCOMPARE(w.texts.InputCount, 183);
      QCOMPARE(f.Label6->caption(), QStringLiteral("183"));
    }
    QCOMPARE(w.texts.BlockText, blocks);
  }

  void emptyInputToggleStillFlipsAndUnlocks() {
    Windows w;
    MainWindow& f = *w.main_window;
    Paste(f.Memo1, QString());
    AnswerWarnings([&] { QVERIFY(Click(f.BitBtn1)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    QCOMPARE(f.Memo1->unicodeText(), QString());
    QCOMPARE(f.BitBtn2->caption(), kFormatted);
    QVERIFY(f.BitBtn6->isEnabled());
  }

  void keyToggleFormatsTheMemoButSwitchesBackToTheKeyText() {
    Windows w;
    MainWindow& f = *w.main_window;
    w.texts.KeyText = "KEYKEYKEYKEYKEYK";
    // The user typed into the key memo after the key was built.
    f.Memo4->setAnsiText("XY Z ABCDEFGH");
    f.BitBtn12->setEnabled(true);  // as the key step leaves it

    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn12)); });
    QCOMPARE(f.Memo4->ansiText(), std::string("XY Z  ABCDE FGH"));
    QCOMPARE(f.BitBtn12->caption(), kFormatted);
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn12)); });
    QCOMPARE(f.Memo4->ansiText(), w.texts.KeyText);
    QCOMPARE(f.BitBtn12->caption(), kUnformatted);

    ExpectToggleAlternates(f.BitBtn12, f.Memo4, w.texts.KeyText,
                           "KEYKE YKEYK EYKEY K");
    QCOMPARE(w.texts.KeyText, std::string("KEYKEYKEYKEYKEYK"));
  }

  void outputToggleAlternatesBetweenOutputTextAndItsBlocks() {
    Windows w;
    MainWindow& f = *w.main_window;
    w.texts.OutputText = "ABCDEFGHIJK";
    w.texts.InputCount = 11;
    f.Memo2->setAnsiText(w.texts.OutputText);
    f.GroupBox6->setEnabled(true);  // as the cipher run leaves it

    ExpectToggleAlternates(f.BitBtn14, f.Memo2, "ABCDEFGHIJK", "ABCDE FGHIJ K");
    QCOMPARE(w.texts.OutputText, std::string("ABCDEFGHIJK"));
    QCOMPARE(w.texts.BlockText, std::string("ABCDE FGHIJ K"));
    QCOMPARE(w.texts.InputCount, 11);
  }

  void erasingTheInputReopensTheCleaningAndKeepsTheCounts() {
    Windows w;
    MainWindow& f = *w.main_window;
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    QCOMPARE(f.BitBtn2->caption(), kFormatted);

    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn11)); });
    QVERIFY(f.BitBtn1->isEnabled());
    QVERIFY(f.BitBtn3->isEnabled());
    QVERIFY(!f.BitBtn2->isEnabled());
    QCOMPARE(f.BitBtn2->caption(), kUnformatted);
    QCOMPARE(f.Memo1->unicodeText(), QString());
    QVERIFY(w.texts.InputText.empty());
    QCOMPARE(w.texts.InputCount, 183);
    QCOMPARE(f.Label5->caption(), QStringLiteral("212"));
    QCOMPARE(f.Label6->caption(), QStringLiteral("183"));
    QCOMPARE(f.Label10->caption(), QStringLiteral("183"));
    QCOMPARE(Panel7(f), QStringLiteral("183"));
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kInputRow),
             StartOf(QString::fromLatin1(kCleanedDefault)));

    // A new text can be cleaned now.
    f.Memo1->setFocus();
    QTest::keyClicks(f.Memo1, QStringLiteral("neu 1"));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    QCOMPARE(f.Memo1->unicodeText(), QStringLiteral("NEUEINS"));
    QCOMPARE(f.Label5->caption(), QStringLiteral("5"));
  }

  void runningKeyIsCleanedInPlace_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("letter digit letter") << "q0r"
                                         << "QNULLR";
    QTest::newRow("letter blank digit") << "k 7"
                                        << "KSIEBEN";
    QTest::newRow("no allowed character") << ". ,\n!"
                                          << "";
    QTest::newRow("outside Windows-1252") << "ж😀ü"
                                          << "UE";
  }
  void runningKeyIsCleanedInPlace() {
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);
    Windows w;
    MainWindow& f = *w.main_window;
    f.GroupBox5->setEnabled(true);  // as the key mode "Running-Key" opens it
    const core::WorkingTexts before = w.texts;
    Paste(f.Memo3, typed);

    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn5)); });
    QCOMPARE(f.Memo3->unicodeText(), cleaned);
    QCOMPARE(f.Label14->caption(), QString::number(cleaned.size()));

    // Cleaning again changes nothing; a key that cleaned away entirely is
    // now an empty memo, and says so.
    const QStringList boxes =
        AnswerWarnings([&] { QVERIFY(Click(f.BitBtn5)); });
    QCOMPARE(boxes.size(), cleaned.isEmpty() ? 1 : 0);
    QCOMPARE(f.Memo3->unicodeText(), cleaned);
    QCOMPARE(f.Label14->caption(), QString::number(cleaned.size()));
    QVERIFY(f.BitBtn5->isEnabled());
    QVERIFY(f.BitBtn13->isEnabled());
    QVERIFY(f.BitBtn1->isEnabled());
    QVERIFY(!f.BitBtn2->isEnabled());
    QCOMPARE(w.texts.InputText, before.InputText);
    QCOMPARE(w.texts.InputCount, before.InputCount);
    QCOMPARE(w.texts.BlockText, before.BlockText);
  }

  void defaultRunningKeyCleansToLettersOnly() {
    Windows w;
    MainWindow& f = *w.main_window;
    f.GroupBox5->setEnabled(true);
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn5)); });
    const std::string key = f.Memo3->ansiText();
    QVERIFY(!key.empty());
    for (char c : key) QVERIFY(c >= 'A' && c <= 'Z');
    QCOMPARE(f.Label14->caption(), QString::number(key.size()));
  }

  void emptyRunningKeyWarnsAndErasingShowsZero() {
    Windows w;
    MainWindow& f = *w.main_window;
    f.GroupBox5->setEnabled(true);
    Paste(f.Memo3, QString());
    QCOMPARE(f.Label14->caption(), QStringLiteral("6369"));
    const QStringList boxes =
        AnswerWarnings([&] { QVERIFY(Click(f.BitBtn5)); });
    QCOMPARE(boxes, QStringList{QStringLiteral(
                        "Achtung: Der Running-Key darf nicht leer sein!")});
    QCOMPARE(f.Label14->caption(), QStringLiteral("0"));

    Paste(f.Memo3, QStringLiteral("abc"));
    f.Label14->setCaption(QStringLiteral("3"));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn13)); });
    QCOMPARE(f.Memo3->unicodeText(), QString());
    QCOMPARE(f.Label14->caption(), QStringLiteral("0"));
    QVERIFY(f.BitBtn5->isEnabled());
    QVERIFY(f.BitBtn13->isEnabled());
  }
};

QTEST_MAIN(TextPreparationTest)
#include "text_preparation_test.moc"
