// Text preparation through the main window: cleaning the input and the
// running key, emptying them, and the three five-letter block toggles.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <memory>

#include "ui/widgets/buttons.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/memo_files.h"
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

const QString kFixedInput = QStringLiteral(
    "Der bereinigte Text ist festgelegt: „Eingabetext löschen“ oder „Alles "
    "Wiederholen“ gibt das Feld wieder frei.");

// Drags `data` onto the memo and drops it, as a drag from another program
// does.
void DropOnto(vcl::Memo* memo, std::unique_ptr<QMimeData> data) {
  QWidget* target = memo->viewport();
  const QPointF at(10, 10);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(),
                        Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  // A dropped file is loaded once the drop has finished.
  QCoreApplication::processEvents();
}

// Offers the memo "NEU" in one of the ways a user brings text into it;
// `file` holds a text for the ways through a file.
void OfferNewText(vcl::Memo* memo, const QString& how, const QString& file) {
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  if (how == "type") {
    QTest::keyClicks(memo, "NEU");
  } else if (how == "Backspace") {
    QTest::keyClick(memo, Qt::Key_Backspace);
  } else if (how == "paste") {
    QApplication::clipboard()->setText(QStringLiteral("NEU"));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  } else if (how == "drop text") {
    auto data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("NEU"));
    DropOnto(memo, std::move(data));
  } else if (how == "drop file") {
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(file)});
    DropOnto(memo, std::move(data));
  } else if (how == "open file") {
    auto* files = memo->findChild<vcl::MemoFiles*>();
    QVERIFY(files != nullptr);
    {
      const std::unique_ptr<QMenu> menu(files->createContextMenu());
      QVERIFY(menu->actions().contains(files->openAction()));
      QVERIFY(!files->openAction()->isEnabled());
    }
    QVERIFY(!files->load(file));
    // Strg+O, also after the menu was shown: no file dialog opens (it
    // would be an unexpected box), the reason is shown instead.
    ExpectNoWarning(
        [&] { QTest::keyClick(memo, Qt::Key_O, Qt::ControlModifier); });
  }
}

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

  // The counts and the strip of the text thrown away do not stay behind
  // to pass for the next text's.
  void erasingTheInputReopensTheCleaningAndClearsTheCounts() {
    Windows w;
    MainWindow& f = *w.main_window;
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    QCOMPARE(f.BitBtn2->caption(), kFormatted);
    f.ScrollBar1->setPosition(30);
    QCOMPARE(f.Label9->caption(), QStringLiteral("39"));

    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn11)); });
    QVERIFY(f.BitBtn1->isEnabled());
    QVERIFY(f.BitBtn3->isEnabled());
    QVERIFY(!f.BitBtn2->isEnabled());
    QCOMPARE(f.BitBtn2->caption(), kUnformatted);
    QCOMPARE(f.Memo1->unicodeText(), QString());
    QVERIFY(w.texts.InputText.empty());
    QCOMPARE(w.texts.InputCount, 0);
    QCOMPARE(f.Label5->caption(), QStringLiteral("0"));
    QCOMPARE(f.Label6->caption(), QStringLiteral("0"));
    QCOMPARE(f.Label10->caption(), QStringLiteral("0"));
    QCOMPARE(Panel7(f), QStringLiteral("0"));
    // The strip as the reset leaves it.
    QCOMPARE(f.ScrollBar1->position(), 1);
    QStringList numbers;
    for (int c = 1; c <= 20; ++c) numbers << QString::number(c);
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kPositionRow), numbers);
    for (auto row : {AnalysisStrip::kInputRow, AnalysisStrip::kKeyRow,
                     AnalysisStrip::kOutputRow}) {
      QCOMPARE(RowCaptions(f.strip(), row), testing_ui::Repeat("?", 20));
    }
    for (vcl::Label* centre : {f.Label11, f.Label12, f.Label13}) {
      QCOMPARE(centre->caption(), QStringLiteral("?"));
    }
    QCOMPARE(f.Label9->caption(), QStringLiteral("10"));

    // A new text can be cleaned now.
    f.Memo1->setFocus();
    QTest::keyClicks(f.Memo1, QStringLiteral("neu 1"));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    QCOMPARE(f.Memo1->unicodeText(), QStringLiteral("NEUEINS"));
    QCOMPARE(f.Label5->caption(), QStringLiteral("5"));
  }

  // "Eingabetext löschen" leaves "&Alle Eingaben gültig???" open, but the
  // run has no text until the next cleaning: a text typed meanwhile would
  // be shown and not encoded (the cipher run gave an empty output, or the
  // repeater said the text was shorter than its key).
  void aNewInputIsCleanedBeforeTheKeyStep_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("key repeater") << 0;
    QTest::newRow("classic auto-key") << 1;
  }

  void aNewInputIsCleanedBeforeTheKeyStep() {
    QFETCH(int, mode);
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(Click(f.RadioGroup1->item(mode)));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn11)); });
    f.Memo1->setFocus();
    QTest::keyClicks(f.Memo1, QStringLiteral("Ein neuer Text"));
    QVERIFY(f.BitBtn6->isEnabled());

    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn6)); }),
             QStringList(QStringLiteral(
                 "Achtung: Der Eingabetext ist noch nicht bereinigt: zuerst "
                 "„Text bereinigen“!")));
    QVERIFY(w.texts.KeyText.empty());
    QCOMPARE(f.Memo4->unicodeText(), QString());
    QVERIFY(f.RadioGroup1->isEnabled());
    QVERIFY(!f.Button1->isEnabled());
    QCOMPARE(f.Memo1->unicodeText(), QStringLiteral("Ein neuer Text"));

    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn6)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
    QCOMPARE(w.texts.InputText, std::string("EINNEUERTEXT"));
    QCOMPARE(w.texts.OutputText.size(), w.texts.InputText.size());
  }

  // Between the cleaning and "Eingabetext löschen" or "&Alles Wiederholen"
  // the run works on InputText: the memo takes no new text by any way (it
  // would be shown, but the old text encoded), and says why. The handlers
  // still write it.
  void theCleanedInputTakesNoNewText_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"type", "Backspace", "paste", "drop text",
                            "drop file", "open file"}) {
      QTest::newRow(how) << QString::fromUtf8(how);
    }
  }

  void theCleanedInputTakesNoNewText() {
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("neu.txt"));
    {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      QVERIFY(out.write("Ein ganz neuer Text") > 0);
    }
    Windows w;
    MainWindow& f = *w.main_window;
    const QString free_tip = f.Memo1->toolTip();
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    const QString cleaned = QString::fromLatin1(kCleanedDefault);
    QCOMPARE(f.Memo1->unicodeText(), cleaned);

    // Whatever tip stood before: each way is answered with the reason at
    // once, not only by the tooltip a user has to find.
    QToolTip::showText(f.Memo1->mapToGlobal(QPoint(5, 5)),
                       QStringLiteral("ein anderer Tipp"), f.Memo1);
    ExpectNoWarning([&] { OfferNewText(f.Memo1, how, file); });
    QCOMPARE(f.Memo1->unicodeText(), cleaned);
    QVERIFY(f.Memo1->isReadOnly());
    QCOMPARE(QToolTip::text(), kFixedInput);
    QCOMPARE(f.Memo1->toolTip(), kFixedInput);
    QVERIFY(f.Memo1->toolTip() != free_tip);

    // The blocks still show the cleaned text, and the key step takes it.
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    QCOMPARE(QString::fromStdString(f.Memo1->ansiText()),
             QString::fromStdString(w.texts.BlockText));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    QCOMPARE(f.Memo1->unicodeText(), cleaned);
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn6)); });
    QCOMPARE(w.texts.InputText, std::string(kCleanedDefault));
  }

  // A key found by the analysis while the input is fixed names the button
  // that frees it: "Eingabetext löschen" while the run is only cleaned
  // ("&Alles Wiederholen" is still locked then).
  void aKeyTakenWhileTheInputIsFixedNamesTheWayOut() {
    Windows w;
    MainWindow& f = *w.main_window;
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    KeywordHandOver hand_over;
    hand_over.keyword = "ANKER";
    hand_over.cipher_text = "QWERTZ";
    const QString said = f.TakeFoundKeyword(hand_over);
    QVERIFY2(said.contains(QStringLiteral("zuerst „Eingabetext löschen“")),
             qPrintable(said));
    QVERIFY(f.BitBtn11->isEnabled());
    QCOMPARE(f.Memo1->unicodeText(), QString::fromLatin1(kCleanedDefault));
  }

  void erasingOrRepeatingFreesTheInputAgain_data() {
    QTest::addColumn<bool>("repeat");
    QTest::newRow("Eingabetext löschen") << false;
    QTest::newRow("Alles Wiederholen") << true;
  }

  void erasingOrRepeatingFreesTheInputAgain() {
    QFETCH(bool, repeat);
    Windows w;
    MainWindow& f = *w.main_window;
    const QString free_tip = f.Memo1->toolTip();
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    if (repeat) {
      ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
      ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn6)); });
      QVERIFY(f.Memo1->isReadOnly());
      ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
    } else {
      ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn11)); });
    }
    QVERIFY(!f.Memo1->isReadOnly());
    QCOMPARE(f.Memo1->toolTip(), free_tip);
    OfferNewText(f.Memo1, QStringLiteral("type"), QString());
    QCOMPARE(f.Memo1->unicodeText(), QStringLiteral("NEU"));
    OfferNewText(f.Memo1, QStringLiteral("paste"), QString());
    QCOMPARE(f.Memo1->unicodeText(), QStringLiteral("NEUNEU"));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    QCOMPARE(w.texts.InputText, std::string("NEUNEU"));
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
