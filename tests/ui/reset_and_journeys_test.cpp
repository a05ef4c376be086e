// "&Alles Wiederholen", the working direction, and whole runs as a user
// makes them: clean, blocks, key, cipher, statistics, reset, decode back.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "core/branches.h"
#include "ui/statistics_window/statistics_window.h"
#include "ui/widgets/look.h"
#include "window_test_support.h"

using testing_ui::AnswerQuestions;
using testing_ui::AnswerWarnings;
using testing_ui::Caption;
using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::Paste;
using testing_ui::Pick;
using testing_ui::Windows;

namespace {

// Enabled states a step of a run leaves, by control name.
struct Expected {
  // Object names, looked up with findChild. A control named in neither list is not checked at that
  // step.
  QStringList enabled;
  QStringList disabled;
};

// The clean step closes its own button, BitBtn1, and the reset, BitBtn3, and opens only the next
// step, so a cleaned text cannot be cleaned twice in a row.
const Expected kAfterClean{{"BitBtn2"}, {"BitBtn1", "BitBtn3"}};
const Expected kAfterBlocks{{"BitBtn6"}, {}};
// The key step locks the choices the key was made from, among them mode, direction and procedure.
// They open again with BitBtn3, which is why each run sets its choices before this step.
const Expected kAfterKey{
    {"BitBtn3", "BitBtn12", "Button1"},
    {"RadioGroup1", "RadioGroup2", "RadioGroup3", "ComboBox1", "GroupBox5",
     "BitBtn2", "BitBtn6", "BitBtn11"}};
// Button1 closes after one cipher run. A refused run leaves it open, which the last test of the
// class checks.
const Expected kAfterCipher{{"GroupBox6"}, {"Button1", "GroupBox8"}};
// Nearly the mirror image of kAfterKey: the choices are open again, the later steps closed and
// BitBtn1 ready for a new text. BitBtn3 itself stays open, so a second reset is possible.
const Expected kAfterReset{
    {"RadioGroup1", "RadioGroup2", "RadioGroup3", "ComboBox1", "GroupBox5",
     "BitBtn1", "BitBtn11", "BitBtn3"},
    {"GroupBox6", "GroupBox8", "BitBtn2", "BitBtn6", "Button1"}};

// isEnabled() is also false when a parent is disabled, so a control inside a disabled group counts
// as disabled. A failed check marks the test as failed but leaves only this function; the caller
// carries on with its next step.
void CheckStates(MainWindow& f, const Expected& e, const char* step) {
  for (const QString& name : e.enabled) {
    auto* w = f.findChild<QWidget*>(name);
    // A name that matches no widget fails here as well, with the step and the name in the message,
    // instead of dereferencing null.
    QVERIFY2(w && w->isEnabled(),
             qPrintable(QStringLiteral("%1: %2 enabled").arg(step, name)));
  }
  for (const QString& name : e.disabled) {
    auto* w = f.findChild<QWidget*>(name);
    QVERIFY2(w && !w->isEnabled(),
             qPrintable(QStringLiteral("%1: %2 disabled").arg(step, name)));
  }
}

// Paste, clean, blocks, key, cipher through the real buttons, checking the
// enabled states after each step. A key to bring back (the stream key for
// decoding) is pasted into the key memo before the key step. Returns the
// output memo's text.
QString RunOnce(MainWindow& f, const QString& input,
                const QString& key_to_paste = QString()) {
  // The order is fixed: each step opens the button of the next one, as the kAfter constants show.
  // The checks in between therefore name the first step that went wrong.
  Paste(f.Memo1, input);
  ExpectNoWarning([&] { Click(f.BitBtn1); });
  CheckStates(f, kAfterClean, "clean");
  ExpectNoWarning([&] { Click(f.BitBtn2); });
  CheckStates(f, kAfterBlocks, "blocks");
  // The default argument is a null string and means that the key step works without a pasted key.
  // An empty string that is not null would still be pasted.
  if (!key_to_paste.isNull()) Paste(f.Memo4, key_to_paste);
  ExpectNoWarning([&] { Click(f.BitBtn6); });
  CheckStates(f, kAfterKey, "key");
  ExpectNoWarning([&] { Click(f.Button1); });
  CheckStates(f, kAfterCipher, "cipher");
  // This is the text as the memo shows it, not texts.OutputText; the tests that need the stored
  // text read it from there.
  return f.Memo2->unicodeText();
}

// Umlauts, digits, spaces and punctuation give the clean step something to change, so the tests
// compare with the cleaned text and not with this one. It must still leave more than 40 letters,
// which one of the tests below requires.
const QString kPlain = QStringLiteral(
    "Die Wissenschaft der geheimen Schrift ist älter als das Papier, "
    "auf dem sie steht: 1553 beschrieb Bellaso den Schlüssel.");

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name. Each test builds its own Windows, so no window state passes from
// one to the next.
class ResetAndJourneysTest : public QObject {
  Q_OBJECT

 private slots:
  void directionSwitchesTheFiveCaptions() {
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(Pick(f.RadioGroup2, 1));
    QCOMPARE(f.Label3->caption(),
             QStringLiteral("Ciphertextzeichen auf Zeichenposition"));
    QCOMPARE(f.Label8->caption(),
             QStringLiteral("Plaintextzeichen auf Zeichenposition"));
    QCOMPARE(f.Button1->text(), QStringLiteral("Entschlüsseln"));
    QCOMPARE(Caption(f.GroupBox1), QStringLiteral("Ciphertexteseite"));
    QCOMPARE(Caption(f.GroupBox3), QStringLiteral("Plaintexteseite"));
    QVERIFY(Pick(f.RadioGroup2, 0));
    QCOMPARE(f.Label3->caption(),
             QStringLiteral("Plaintextzeichen auf Zeichenposition"));
    QCOMPARE(f.Label8->caption(),
             QStringLiteral("Ciphertextzeichen auf Zeichenposition"));
    QCOMPARE(f.Button1->text(), QStringLiteral("Verschlüsseln"));
    // From the first click on, the sides carry the longer captions.
    QCOMPARE(Caption(f.GroupBox1), QStringLiteral("Plaintexteseite"));
    QCOMPARE(Caption(f.GroupBox3), QStringLiteral("Ciphertexteseite"));
    // Choosing a direction renames the cipher button but does not open it; the steps before it are
    // still to be done.
    QVERIFY(!f.Button1->isEnabled());
  }

  // Five key modes times two directions give ten rows, from "mode 0 dir 0" to "mode 4 dir 1".
  void resetGreysTheLampsAndSetsTheGroupsWhateverTheKeyMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("direction");
    for (int mode = 0; mode < 5; ++mode) {
      for (int direction = 0; direction < 2; ++direction) {
        QTest::addRow("mode %d dir %d", mode, direction) << mode << direction;
      }
    }
  }
  // The key and cipher clicks run under AnswerWarnings because this test does not care whether a
  // mode can finish with the short text and default choices. The reset has to end in the same
  // state either way.
  void resetGreysTheLampsAndSetsTheGroupsWhateverTheKeyMode() {
    QFETCH(int, mode);
    QFETCH(int, direction);
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(Pick(f.RadioGroup1, mode));
    QVERIFY(Pick(f.RadioGroup2, direction));
    f.Memo1->setPlainText(QStringLiteral("Ein kurzer Text zum Testen"));
    Click(f.BitBtn1);
    Click(f.BitBtn2);
    AnswerWarnings([&] { Click(f.BitBtn6); });
    AnswerWarnings([&] { Click(f.Button1); });
    // A stream key drawn for an encoding that nobody kept is asked for
    // first; "Ja" lets the reset go on.
    const QStringList asked =
        AnswerQuestions(true, [&] { QVERIFY(Click(f.BitBtn3)); });
    // Only a stream key made for encoding is at stake: mode 2 with direction 0 expects one
    // question, while mode 2 with direction 1 and the other modes expect none.
    QCOMPARE(asked.size(), mode == 2 && direction == 0 ? 1 : 0);
    CheckStates(f, kAfterReset, "reset");
    QCOMPARE(f.Shape6->brushColor(), vcl::color::kGray);
    QCOMPARE(f.Shape7->brushColor(), vcl::color::kGray);
    QCOMPARE(f.Shape8->brushColor(), vcl::color::kGray);
    QVERIFY(f.UpDown1->isEnabled());
    // After the reset these three buttons carry the same caption, whatever they showed during the
    // run.
    for (const char* caption_of : {"BitBtn2", "BitBtn12", "BitBtn14"}) {
      QCOMPARE(Caption(f.findChild<QWidget*>(caption_of)),
               QStringLiteral("Fünfer Blöcke generieren"));
    }
    // The reset empties the three memos and sets the counts in the tests panel and the status bar
    // to 0. The stored texts are a separate matter, covered by the next test.
    QVERIFY(f.Memo1->unicodeText().isEmpty());
    QVERIFY(f.Memo2->unicodeText().isEmpty());
    QVERIFY(f.Memo4->unicodeText().isEmpty());
    QCOMPARE(f.Label5->caption(), QStringLiteral("0"));
    QCOMPARE(f.Label6->caption(), QStringLiteral("0"));
    QCOMPARE(f.StatusBar1->panelText(7), QStringLiteral("0"));
    QCOMPARE(f.StatusBar1->panelText(11), QStringLiteral("0"));
    QCOMPARE(f.StatusBar1->panelText(13), QStringLiteral("0"));
    // Picking the mode again restores its groups and lamps.
    QVERIFY(Pick(f.RadioGroup1, (mode + 1) % 5));
    // The detour over a neighbouring mode makes the second pick a real change. For mode 4 it goes
    // to (4 + 1) % 5 = 0 and back to 4.
    QVERIFY(Pick(f.RadioGroup1, mode));
    // These states differ from kAfterReset, where GroupBox5 is open and GroupBox8 closed for each
    // mode. Only picking the mode brings back its own: GroupBox5 for mode 3, GroupBox8 for modes 1
    // and 4.
    QCOMPARE(f.GroupBox5->isEnabled(), mode == 3);
    QCOMPARE(f.GroupBox8->isEnabled(), mode == 1 || mode == 4);
  }

  // The reset clears what the window shows but not the strings in w.texts. The strip shows
  // question marks until the scroll bar moves, and then reads its letters from those strings
  // again.
  void resetKeepsWorkingTextsAndScrollingShowsThemAgain() {
    Windows w;
    MainWindow& f = *w.main_window;
    RunOnce(f, kPlain);
    const std::string input = w.texts.InputText;
    const std::string key = w.texts.KeyText;
    const std::string output = w.texts.OutputText;
    // The text must be clearly longer than the strip's 20 columns, or there would be nothing to
    // scroll.
    QVERIFY(input.size() > 40);
    f.ScrollBar1->setPosition(5);
    // The centre number is the scroll position plus 9: position 5 gives 14, and position 1 after
    // the reset gives 10.
    QCOMPARE(f.Label9->caption(), QStringLiteral("14"));

    Click(f.BitBtn3);
    QCOMPARE(w.texts.InputText, input);
    QCOMPARE(w.texts.KeyText, key);
    QCOMPARE(w.texts.OutputText, output);
    QCOMPARE(f.ScrollBar1->position(), 1);
    QCOMPARE(f.Label9->caption(), QStringLiteral("10"));
    for (auto row : {AnalysisStrip::kInputRow, AnalysisStrip::kKeyRow,
                     AnalysisStrip::kOutputRow}) {
      for (const vcl::Panel* p : f.strip().row(row)) {
        QCOMPARE(p->caption(), QStringLiteral("?"));
      }
    }
    // The position row is not blanked. From position 1 the last of its 20 panels, index 19, shows
    // 20.
    QCOMPARE(f.strip().row(AnalysisStrip::kPositionRow)[19]->caption(),
             QStringLiteral("20"));
    for (vcl::Label* l : {f.Label11, f.Label12, f.Label13}) {
      QCOMPARE(l->caption(), QStringLiteral("?"));
    }
    // One click on the scroll bar's right arrow.
    QTest::mouseClick(f.ScrollBar1, Qt::LeftButton, {},
                      QPoint(f.ScrollBar1->width() - 4, 8));
    // The click moves the bar from position 1 to 2. Positions count from 1 and the strings from 0,
    // so the first column now shows index 1.
    QCOMPARE(f.strip().row(AnalysisStrip::kInputRow)[0]->caption(),
             QString(QChar(input[1])));
    QCOMPARE(f.strip().row(AnalysisStrip::kOutputRow)[0]->caption(),
             QString(QChar(output[1])));
  }

  // Counterpart of the test above: when the cleaned text fits into the strip, the reset moves the
  // bar back to 1 but leaves the centre number as it was.
  void resetWithAShortTextKeepsTheCentreNumber() {
    Windows w;
    MainWindow& f = *w.main_window;
    RunOnce(f, kPlain);
    Click(f.BitBtn3);
    // Scrolled with the long text of the last run, then a short text.
    f.ScrollBar1->setPosition(7);
    // Position 7 plus 9. The same number is expected at the end, where a reset with a long text
    // would show 10.
    QCOMPARE(f.Label9->caption(), QStringLiteral("16"));
    f.Memo1->setPlainText(QStringLiteral("Neun Buchst"));
    // Cleaning closes BitBtn3, see kAfterClean, so the reset cannot follow directly.
    Click(f.BitBtn1);
    QCOMPARE(f.ScrollBar1->position(), 7);
    // The condition this test depends on: no more letters than the strip has columns.
    QVERIFY(w.texts.InputText.size() <= 20);
    Click(f.BitBtn11);  // empties the input side, opens the reset again
    QVERIFY(Click(f.BitBtn3));
    QCOMPARE(f.ScrollBar1->position(), 1);
    QCOMPARE(f.Label9->caption(), QStringLiteral("16"));
  }

  void resetWhileStatisticsAreShownResetsOnlyTheirCount() {
    Windows w;
    MainWindow& f = *w.main_window;
    RunOnce(f, kPlain);
    Click(f.BitBtn10);
    QVERIFY(w.statistics->isVisible());
    Click(w.statistics->BitBtn2);
    const QString count = w.statistics->Edit1->text();
    QCOMPARE(count, QString::number(w.texts.InputCount));
    const QString first_percent = w.statistics->InputPercentEdits[0]->text();
    Click(f.BitBtn3);
    QVERIFY(w.statistics->isVisible());
    QCOMPARE(w.statistics->Edit1->text(), QStringLiteral("???"));
    QCOMPARE(w.statistics->InputPercentEdits[0]->text(), first_percent);
  }

  void aSecondResetChangesNothingFurther() {
    Windows w;
    MainWindow& f = *w.main_window;
    RunOnce(f, kPlain);
    Click(f.BitBtn3);
    // One entry per named widget, its caption followed by + or - for enabled, and then the status
    // bar's texts. Comparing the whole lists also catches controls that kAfterReset does not
    // mention.
    auto snapshot = [&] {
      QStringList s;
      for (QWidget* c : f.findChildren<QWidget*>()) {
        if (c->objectName().isEmpty()) continue;
        s << c->objectName() + QStringLiteral("=") + Caption(c) +
                 (c->isEnabled() ? "+" : "-");
      }
      s << f.StatusBar1->panelTexts();
      return s;
    };
    const QStringList before = snapshot();
    Click(f.BitBtn3);
    QCOMPARE(snapshot(), before);
  }

  // Every encoding combination: each key mode, procedure and matrix entry
  // (and for the stream key, which uses no keyword, both keyword choices).
  // Encode, reset, switch the direction, paste the cipher text back (and
  // for the stream key the key the user saved), decode.
  void encodeThenDecodeBackThroughTheWindow_data() {
    // The values streamed into each row below must follow the order of these columns; the test
    // fetches them by name.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("matrix");
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("insert_clicks");
    QTest::addColumn<int>("blender_clicks");
    QTest::addColumn<int>("encode_branch");
    QTest::addColumn<int>("decode_branch");
    struct Row {
      const char* name;
      int mode, procedure, matrix, usage, insert_clicks, blender_clicks;
      int encode_branch, decode_branch;
    };
    // P in a row's name is insert_clicks plus 1: three clicks give P=4. The last two numbers are
    // the branches expected for encoding and decoding. A branch can serve both ways, such as 1 and
    // 2, which swap roles between the first and third rows. Together the rows reach each branch
    // from 1 to 30, so dropping a row can leave a branch untested.
    const Row kRows[] = {
        {"repeater Vigenere standard", 0, 0, 0, 1, 0, 0, 1, 2},
        {"repeater Vigenere standard P=4", 0, 0, 0, 1, 3, 0, 1, 2},
        {"repeater Vigenere revers", 0, 0, 1, 1, 0, 0, 2, 1},
        {"repeater Beaufort standard P=3", 0, 1, 0, 1, 2, 0, 4, 3},
        {"repeater Beaufort revers", 0, 1, 1, 1, 0, 0, 4, 7},
        {"auto-key Vigenere standard", 1, 0, 0, 1, 0, 0, 1, 5},
        {"auto-key Vigenere revers", 1, 0, 1, 1, 0, 0, 8, 9},
        {"auto-key Beaufort standard", 1, 1, 0, 1, 0, 0, 3, 6},
        {"auto-key Beaufort revers", 1, 1, 1, 1, 0, 0, 3, 10},
        {"stream Vigenere standard", 2, 0, 0, 1, 0, 0, 11, 15},
        {"stream Vigenere revers", 2, 0, 1, 1, 0, 0, 12, 16},
        {"stream Beaufort standard", 2, 1, 0, 1, 0, 0, 13, 17},
        {"stream Beaufort revers", 2, 1, 1, 1, 0, 0, 14, 18},
        {"stream Vigenere standard no keyword", 2, 0, 0, 0, 0, 0, 11, 15},
        {"stream Beaufort revers no keyword", 2, 1, 1, 0, 0, 0, 14, 18},
        {"running key Vigenere standard", 3, 0, 0, 0, 0, 0, 1, 2},
        {"running key Vigenere revers", 3, 0, 1, 0, 0, 0, 19, 21},
        {"running key Beaufort standard", 3, 1, 0, 0, 0, 0, 4, 3},
        {"running key Beaufort revers", 3, 1, 1, 0, 0, 0, 20, 22},
        {"extended Vigenere standard P=1", 4, 0, 0, 1, 0, 0, 23, 27},
        {"extended Vigenere revers P=3", 4, 0, 1, 1, 2, 3, 24, 28},
        {"extended Beaufort standard P=1", 4, 1, 0, 1, 0, 5, 25, 29},
        {"extended Beaufort revers P=5", 4, 1, 1, 1, 4, 0, 26, 30},
    };
    for (const Row& r : kRows) {
      QTest::newRow(r.name)
          << r.mode << r.procedure << r.matrix << r.usage << r.insert_clicks
          << r.blender_clicks << r.encode_branch << r.decode_branch;
    }
  }
  // The choices are made once, before the first run. The second run changes only the direction, so
  // it also proves that the reset keeps mode, procedure, matrix, keyword use and the spinner
  // values; if one were lost, the decoded text or the branch would not match.
  void encodeThenDecodeBackThroughTheWindow() {
    QFETCH(int, mode);
    QFETCH(int, procedure);
    QFETCH(int, matrix);
    QFETCH(int, usage);
    QFETCH(int, insert_clicks);
    QFETCH(int, blender_clicks);
    QFETCH(int, encode_branch);
    QFETCH(int, decode_branch);
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(Pick(f.RadioGroup1, mode));
    QVERIFY(Pick(f.RadioGroup3, procedure));
    QVERIFY(Pick(f.RadioGroup6, matrix));
    // The keyword choice is clicked only if the picks above have not already left it at the row's
    // value.
    if (f.RadioGroup5->itemIndex() != usage) {
      QVERIFY(Pick(f.RadioGroup5, usage));
    }
    for (int i = 0; i < insert_clicks; ++i) {
      QTest::mouseClick(f.UpDown1->upButton(), Qt::LeftButton);
    }
    for (int i = 0; i < blender_clicks; ++i) {
      QTest::mouseClick(f.UpDown2->upButton(), Qt::LeftButton);
    }
    // Only mode 3 needs this. The click is not repeated for decoding, so the cleaned running key
    // has to survive the reset.
    if (mode == 3) Click(f.BitBtn5);  // clean the running key once

    const QString cipher = RunOnce(f, kPlain);
    const std::string cleaned = w.texts.InputText;
    QVERIFY(!cipher.isEmpty());
    // Guards against a cipher step that merely copies its input, which the comparison after
    // decoding would not notice.
    QVERIFY(cipher.toStdString() != cleaned);
    QCOMPARE(int{w.texts.Branch}, encode_branch);
    QCOMPARE(f.Label15->caption(),
             QString::fromUtf8(core::BranchCaption(encode_branch)));
    // What the user keeps of the run: the output, and the key as shown,
    // copied from the key memo (a stream key kept so is not asked for).
    f.Memo4->setFocus();
    // Real key presses are used because the copying itself matters here: it is what counts as
    // keeping the key. The comparison below makes sure that the clipboard holds the whole memo.
    QTest::keyClick(f.Memo4, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.Memo4, Qt::Key_C, Qt::ControlModifier);
    const QString saved_key = QApplication::clipboard()->text();
    QCOMPARE(saved_key, f.Memo4->unicodeText());

    // Statistics of the run, then a new run in the other direction.
    Click(f.BitBtn10);
    Click(w.statistics->BitBtn2);
    QCOMPARE(w.statistics->Edit1->text(), QString::number(cleaned.size()));
    ExpectNoWarning([&] { Click(f.BitBtn3); });
    CheckStates(f, kAfterReset, "reset");
    // The direction is locked from the key step on, so it can be switched only after the reset.
    QVERIFY(Pick(f.RadioGroup2, 1));
    QCOMPARE(f.RadioGroup1->itemIndex(), mode);

    // Only the stream key is handed over. In the other modes the null string makes RunOnce skip
    // the paste, and the key step builds the key again from the unchanged choices.
    const QString plain = RunOnce(f, cipher, mode == 2 ? saved_key : QString());
    QCOMPARE(int{w.texts.Branch}, decode_branch);
    QCOMPARE(f.Label15->caption(),
             QString::fromUtf8(core::BranchCaption(decode_branch)));
    // The way back ends at the cleaned text, since cleaning cannot be undone. Both the memo and
    // the stored output must match it.
    QCOMPARE(plain.toStdString(), cleaned);
    QCOMPARE(w.texts.OutputText, cleaned);
  }

  // The window starts with the key repeater, which needs the keyword, so switching the keyword off
  // gives a combination that cannot run. The key step accepts it without a warning; the cipher
  // step is the one that refuses.
  void aCombinationWithoutABranchWarnsAndLeavesTheWindowUsable() {
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(Pick(f.RadioGroup5, 0));  // "ohne Keyword-Nutzung"
    Paste(f.Memo1, kPlain);
    Click(f.BitBtn1);
    Click(f.BitBtn2);
    ExpectNoWarning([&] { Click(f.BitBtn6); });
    const QStringList warnings = AnswerWarnings([&] { Click(f.Button1); });
    // Exactly one warning with exactly this text; a second message would fail the comparison too.
    QCOMPARE(warnings,
             QStringList({QStringLiteral(
                 "Achtung: Der Key-Repeater wiederholt das Keyword: bitte "
                 "„mit Keyword-Nutzung“ wählen!")}));
    QVERIFY(f.Memo2->unicodeText().isEmpty());
    // The run is not used up by the refusal.
    CheckStates(f, {{"GroupBox6", "Button1"}, {"GroupBox8"}},
                "cipher without branch");
    Click(f.BitBtn3);
    // With the keyword back on, a complete run must succeed in the same window, which shows that
    // the refusal left nothing behind.
    QVERIFY(Pick(f.RadioGroup5, 1));
    const QString cipher = RunOnce(f, kPlain);
    // The memo holds one character for each cleaned letter, with no spaces or line breaks between
    // blocks.
    QCOMPARE(cipher.size(), static_cast<qsizetype>(w.texts.InputText.size()));
  }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ResetAndJourneysTest)
#include "reset_and_journeys_test.moc"
