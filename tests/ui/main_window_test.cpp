// The main window as the start-up builds it: controls, start state, the
// analysis strip driven through its scroll bar, the keyboard roles of the
// buttons, the memo boundary and closing the program.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ui/main_window/main_window_layout.h"
#include "ui/widgets/containers.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/own_enabled.h"
#include "ui/widgets/text_controls.h"
#include "window_test_support.h"

using testing_ui::Caption;
using testing_ui::Repeat;
using testing_ui::RowCaptions;
using testing_ui::Windows;

// Drives the main window with key events, scroll changes and property calls, then compares what
// the controls show. Each test builds its own Windows, so nothing carries over from one to the
// next and their order does not matter. Some tests put text straight into w.texts; the strip shows
// it when the scroll bar next changes its position. Results are read back from captions, enabled
// states and click counts. A failed QCOMPARE or QVERIFY returns from the function it stands in, so
// null and size checks must come before the lines that rely on them.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Both ends are included, so Numbers(12, 31) gives twenty entries, one for each column of the
  // strip. Standing outside the slots section, it is not run as a test.
  static QStringList Numbers(int from, int to) {
    QStringList list;
    for (int i = from; i <= to; ++i) list << QString::number(i);
    return list;
  }

 private slots:
  void windowHasItsTitleSizeAndEveryControlOfTheTable() {
    Windows w;
    QCOMPARE(w.main_window->windowTitle(),
             QStringLiteral("Vigenère- und Beaufort-Verschlüsselung"));
    QCOMPARE(w.main_window->size(), QSize(1247, 878));
    QCOMPARE(w.main_window->frameGeometry().topLeft(), QPoint(236, 62));
    // The expected values come from the layout table itself, so a control moved there needs no
    // change here; only the title, the window's own geometry and the status bar are fixed numbers.
    for (const vcl::ControlSpec& spec : MainWindowControls()) {
      auto* control = w.main_window->findChild<QWidget*>(spec.name);
      QVERIFY2(control != nullptr, spec.name);
      // A null parent in the table becomes an empty string, and the parent check is then skipped.
      const QString parent = spec.parent ? spec.parent : QString();
      if (!parent.isEmpty()) {
        QCOMPARE(control->parentWidget()->objectName(), parent);
      }
      QCOMPARE(control->pos(), QPoint(spec.left, spec.top));
      // Labels are held to their position only; their size is not compared with the table.
      if (qobject_cast<vcl::Label*>(control) == nullptr) {
        QCOMPARE(control->size(), QSize(spec.width, spec.height));
      }
    }
    auto* status = w.main_window->findChild<vcl::StatusBar*>("StatusBar1");
    QVERIFY(status != nullptr);
    // The bar fills the bottom edge over the full width: 859 + 19 = 878, the window height checked
    // above.
    QCOMPARE(status->geometry(), QRect(0, 859, 1247, 19));
  }

  void startStateEnablesOnlyTheFirstSteps() {
    Windows w;
    const char* usable[] = {"Memo1",       "ComboBox1",   "Edit3",
                            "UpDown1",     "RadioGroup1", "RadioGroup2",
                            "RadioGroup3", "RadioGroup5", "RadioGroup6",
                            "ScrollBar1",  "Memo2",       "Memo4",
                            "BitBtn1",     "BitBtn11",    "BitBtn4"};
    for (const char* name : usable) {
      auto* c = w.main_window->findChild<QWidget*>(name);
      // The null test comes first, so a misspelt or missing name fails with that name as message
      // instead of crashing.
      QVERIFY2(c && c->isEnabled(), name);
    }
    // isEnabled() also reports false when a parent is disabled, so this list mixes controls
    // switched off themselves with controls that only sit in a disabled group.
    const char* disabled[] = {
        "Edit1",    "BitBtn2",    "BitBtn6",   "BitBtn3",   "Button1",
        "BitBtn12", "GroupBox5",  "GroupBox6", "GroupBox8", "Memo3",
        "BitBtn5",  "BitBtn13",   "Edit2",     "UpDown2",   "BitBtn14",
        "BitBtn10", "RadioGroup4"};
    for (const char* name : disabled) {
      auto* c = w.main_window->findChild<QWidget*>(name);
      QVERIFY2(c && !c->isEnabled(), name);
    }
    // A control inside a disabled group keeps its own enabled state.
    QVERIFY(vcl::OwnEnabled(w.main_window->BitBtn14));
    QVERIFY(vcl::OwnEnabled(w.main_window->UpDown2));
    // Edit2 is switched off in its own right, so enabling the group around it would not be enough
    // to make it usable.
    QVERIFY(!vcl::OwnEnabled(w.main_window->Edit2));
    // focusWidget() is null while no window of the program is active, so this also needs the main
    // window to be active.
    QCOMPARE(QApplication::focusWidget(), w.main_window->Memo1);
  }

  void startShowsTheDesignTimeValues() {
    Windows w;
    MainWindow& f = *w.main_window;
    QCOMPARE(f.Label5->caption(), QStringLiteral("212"));
    QCOMPARE(f.Label6->caption(), QStringLiteral("0"));
    QCOMPARE(f.Label9->caption(), QStringLiteral("10"));
    QCOMPARE(f.Label10->caption(), QStringLiteral("0"));
    QCOMPARE(f.Label11->caption(), QStringLiteral("A"));
    QCOMPARE(f.Label12->caption(), QStringLiteral("?"));
    QCOMPARE(f.Label13->caption(), QStringLiteral("?"));
    QCOMPARE(f.Label14->caption(), QStringLiteral("6369"));
    QCOMPARE(f.Label15->caption(), QStringLiteral("Zweig 1"));
    QCOMPARE(f.Label1->caption(), QStringLiteral("5"));
    QCOMPARE(f.Label4->caption(), QStringLiteral("0"));
    QCOMPARE(Caption(f.GroupBox1), QStringLiteral("Plaintextseite"));
    QCOMPARE(Caption(f.GroupBox3), QStringLiteral("Ciphertextseite"));
    QCOMPARE(f.BitBtn4->text(), QStringLiteral("S&chließen"));
    QCOMPARE(f.Button1->text(), QStringLiteral("Verschlüsseln"));
    QCOMPARE(f.Edit1->text(), QStringLiteral("1"));
    QCOMPARE(f.Edit4->text(), QStringLiteral("7"));
    QCOMPARE(f.RadioGroup1->itemIndex(), 0);
    QCOMPARE(f.RadioGroup5->itemIndex(), 1);
    QCOMPARE(f.RadioGroup7->itemIndex(), 1);
    QCOMPARE(f.Shape6->brushColor(), vcl::color::kRed);
    QCOMPARE(f.Shape7->brushColor(), vcl::color::kGray);
    QCOMPARE(f.Shape8->brushColor(), vcl::color::kGray);
    QCOMPARE(f.ScrollBar1->minimum(), 1);
    QCOMPARE(f.ScrollBar1->maximum(), 32767);
    QCOMPARE(f.ScrollBar1->position(), 1);
    QCOMPARE(f.ScrollBar1->largeChange(), 1);

    // The keyword is read from the list instead of being spelt out: any word of five letters may
    // stand first, but Edit3 and the status bar must repeat it.
    const QString keyword = f.ComboBox1->currentText();
    QCOMPARE(keyword.size(), 5);
    QCOMPARE(f.ComboBox1->itemIndex(), 0);
    QCOMPARE(f.Edit3->text(), keyword);
    // clang-format off
    QCOMPARE(f.StatusBar1->panelTexts(),
             QStringList({"Aktuelles Keyword:", keyword,
                          "Länge Keyword:", "5",
                          "Key-Nummer:", "0",
                          "Zeichenzahl Eingabetext:", "212",
                          "Einfügeposition ab:", "1",
                          "Anzahl Keytext-Zeichen:", "0",
                          "Anzahl Ciphertext-Zeichen", "0"}));
    // clang-format on

    const AnalysisStrip& strip = f.strip();
    QCOMPARE(RowCaptions(strip, AnalysisStrip::kPositionRow), Numbers(1, 20));
    // These start captions are what the twenty-character test later looks for again as the sign
    // that scrolling redrew nothing.
    QCOMPARE(RowCaptions(strip, AnalysisStrip::kInputRow), Repeat("A", 20));
    QCOMPARE(RowCaptions(strip, AnalysisStrip::kKeyRow), Repeat("?", 20));
    QCOMPARE(RowCaptions(strip, AnalysisStrip::kOutputRow), Repeat("?", 20));
    // Panels sit in their columns, on top of the labels and shapes.
    const vcl::Panel* last = strip.row(AnalysisStrip::kOutputRow)[19];
    // geometry() is relative to the parent, so 580, 290 counts from the corner of GroupBox4, not
    // of the window.
    QCOMPARE(last->geometry(), QRect(580, 290, 25, 20));
    QCOMPARE(last->parentWidget(), f.GroupBox4);
  }

  void defaultContentsHaveTheirFixedForm() {
    Windows w;
    MainWindow& f = *w.main_window;
    const std::string input = f.Memo1->ansiText();
    // The same 212 appears in Label5 and the status bar. Each line break counts as two bytes here:
    // six breaks take 12, which leaves 200 other characters.
    QCOMPARE(input.size(), size_t{212});
    QCOMPARE(std::count(input.begin(), input.end(), '\n'), 6);
    QVERIFY(input.find("\r\n\r\n") != std::string::npos);

    QCOMPARE(f.ComboBox1->count(), 75);
    QSet<QString> distinct;
    int with_j = 0;
    for (int i = 0; i < f.ComboBox1->count(); ++i) {
      const QString k = f.ComboBox1->itemText(i);
      QVERIFY2(k.size() >= 5 && k.size() <= 15, qPrintable(k));
      for (QChar c : k) QVERIFY2(c >= u'A' && c <= u'Z', qPrintable(k));
      if (k.contains(u'J')) ++with_j;
      distinct.insert(k);
    }
    // A set drops duplicates, so reaching the full count of 75 proves that no keyword occurs
    // twice.
    QCOMPARE(distinct.size(), 75);
    QVERIFY(with_j > 0);

    const QString running = f.Memo3->unicodeText();
    const QStringList lines = running.split(u'\n');
    // This check must precede the indexing below, since a wrong count ends the test before
    // lines[191] is read. The lines hold 190 * 32 + 2 + 18 = 6100 characters without their breaks.
    QCOMPARE(lines.size(), 192);
    for (int i = 0; i < 190; ++i) QCOMPARE(lines[i].size(), 32);
    QCOMPARE(lines[190].size(), 2);
    QCOMPARE(lines[191].size(), 18);
    // QChar(position) is the character whose code is the position of UpDown2; at the start Edit2
    // must not show that character.
    QVERIFY(f.Edit2->text() != QString(QChar(f.UpDown2->position())));
  }

  void memoBoundaryCountsLineBreaksAsTwoAndUnknownCharactersAsOne() {
    Windows w;
    vcl::Memo* memo = w.main_window->Memo2;
    // CR LF, a lone CR and a lone LF each make one break, and all are read back as CR LF: 9 bytes
    // go in and 11 come out.
    memo->setAnsiText("AB\r\nC\rD\nE");
    QCOMPARE(memo->unicodeText(), QStringLiteral("AB\nC\nD\nE"));
    QCOMPARE(QByteArray::fromStdString(memo->ansiText()),
             QByteArray("AB\r\nC\r\nD\r\nE"));
    // The emoji takes two UTF-16 units but must yield a single question mark, so six characters
    // give six bytes. The low quote and the é have codes in Windows-1252, 0x84 and 0xE9, and
    // survive.
    memo->setPlainText(QStringLiteral("a😀中ж\u201Eé"));
    QCOMPARE(QByteArray::fromStdString(memo->ansiText()),
             QByteArray("a???\x84\xE9"));
    // Windows-1252 and Latin-1 differ for 0x80 and 0x9F, which Latin-1 treats as control
    // characters; this pins the Windows-1252 reading.
    memo->setAnsiText(std::string("\x80\x9F\xFF", 3));
    QCOMPARE(memo->unicodeText(), QStringLiteral("€Ÿÿ"));
  }

  void scrollingATextOfTwentyCharactersChangesNoCaption() {
    Windows w;
    MainWindow& f = *w.main_window;
    w.texts.InputText = std::string(20, 'X');
    w.texts.KeyText = std::string(20, 'K');
    f.ScrollBar1->setMaximum(40);
    f.ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The bar itself does move, to 11, yet the captions stay as they were: twenty characters fit
    // the strip, and only a longer text is redrawn, as the next test shows with twenty-one.
    f.ScrollBar1->setPosition(11);
    QCOMPARE(f.ScrollBar1->position(), 11);
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kPositionRow),
             Numbers(1, 20));
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kInputRow), Repeat("A", 20));
    QCOMPARE(f.Label9->caption(), QStringLiteral("10"));
  }

  void scrollingTwentyOneCharactersShowsTheLastInTheCentre() {
    Windows w;
    MainWindow& f = *w.main_window;
    w.texts.InputText = "ABCDEFGHIJKLMNOPQRSTU";
    w.texts.KeyText = "abcdefghijklmnopqrstu";
    w.texts.OutputText = "0123456789";
    // The centre is the tenth column, so it shows character position + 9. With 21 characters the
    // last one reaches it at 21 - 9 = 12.
    f.ScrollBar1->setMaximum(12);
    // Drag to the end as a user would: every step updates the strip.
    QTest::keyClick(f.ScrollBar1, Qt::Key_End);
    QCOMPARE(f.ScrollBar1->position(), 12);
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kPositionRow),
             Numbers(12, 31));
    QStringList input = Repeat("", 20);
    QStringList key = Repeat("", 20);
    // Position 12 puts the 12th character, L, in the first column and the 21st, U, in the tenth.
    // The other ten columns lie past the end of the text and must be empty.
    for (int c = 0; c < 10; ++c) {
      input[c] = QString(QChar(u'L' + c));
      key[c] = QString(QChar(u'l' + c));
    }
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kInputRow), input);
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kKeyRow), key);
    // The output has only ten characters and the window begins at the 12th, so the whole row is
    // empty, and so is Label13 below.
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kOutputRow), Repeat("", 20));
    QCOMPARE(f.Label9->caption(), QStringLiteral("21"));
    QCOMPARE(f.Label11->caption(), QStringLiteral("U"));
    QCOMPARE(f.Label12->caption(), QStringLiteral("u"));
    QCOMPARE(f.Label13->caption(), QString());
    // The arrow keys step the window back and forth.
    QTest::keyClick(f.ScrollBar1, Qt::Key_Left);
    QCOMPARE(f.Label9->caption(), QStringLiteral("20"));
    QCOMPARE(f.Label11->caption(), QStringLiteral("T"));
    QTest::keyClick(f.ScrollBar1, Qt::Key_Right);
    QCOMPARE(f.Label9->caption(), QStringLiteral("21"));
  }

  void aSmallerMaximumPullsThePositionDownAndRedraws() {
    Windows w;
    MainWindow& f = *w.main_window;
    w.texts.InputText = std::string(60, 'M');
    f.ScrollBar1->setPosition(40);
    QCOMPARE(f.Label9->caption(), QStringLiteral("49"));
    // The spy is made after the move to 40, so it counts only changes caused by the new maximums.
    QSignalSpy changes(f.ScrollBar1, &QScrollBar::valueChanged);
    f.ScrollBar1->setMaximum(50);  // above the position: nothing runs
    QCOMPARE(changes.count(), 0);
    // 25 lies below the position 40, so the bar is pulled down to 25 with one valueChanged; that
    // redraw puts 25 + 9 = 34 in the centre.
    f.ScrollBar1->setMaximum(25);
    QCOMPARE(f.ScrollBar1->position(), 25);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(f.Label9->caption(), QStringLiteral("34"));
    QCOMPARE(f.strip().row(AnalysisStrip::kPositionRow)[0]->caption(),
             QStringLiteral("25"));
  }

  void enterAndEscapeGoToTheFirstEnabledButtonOfTheirRole() {
    Windows w;
    MainWindow& f = *w.main_window;
    QSignalSpy clean(f.BitBtn1, &QPushButton::clicked);
    QSignalSpy erase(f.BitBtn11, &QPushButton::clicked);
    QSignalSpy erase_running(f.BitBtn13, &QPushButton::clicked);
    f.Edit3->setFocus();
    QTest::keyClick(f.Edit3, Qt::Key_Return);
    QCOMPARE(clean.count(), 1);
    QTest::keyClick(f.Edit3, Qt::Key_Escape);
    QCOMPARE(erase.count(), 1);
    // The running-key box comes first in creation order.
    f.GroupBox5->setEnabled(true);
    QTest::keyClick(f.Edit3, Qt::Key_Escape);
    QCOMPARE(erase_running.count(), 1);
    QCOMPARE(erase.count(), 1);
    // A memo keeps Enter and Esc for itself.
    f.Memo1->setFocus();
    const int lines = f.Memo1->blockCount();
    QTest::keyClick(f.Memo1, Qt::Key_Return);
    QTest::keyClick(f.Memo1, Qt::Key_Escape);
    QCOMPARE(clean.count(), 1);
    QCOMPARE(erase_running.count(), 1);
    // Exactly one line more shows that Enter was typed into the text and that Esc changed nothing
    // there.
    QCOMPARE(f.Memo1->blockCount(), lines + 1);
  }

  void enterOnAFocusedButtonClicksThatButton() {
    Windows w;
    MainWindow& f = *w.main_window;
    QSignalSpy clean(f.BitBtn1, &QPushButton::clicked);
    QSignalSpy erase(f.BitBtn11, &QPushButton::clicked);
    // BitBtn11 is the button Esc would choose and BitBtn1 the one for Enter, so this shows that
    // focus outranks the Enter role.
    f.BitBtn11->setFocus();
    QTest::keyClick(f.BitBtn11, Qt::Key_Return);
    QCOMPARE(erase.count(), 1);
    QCOMPARE(clean.count(), 0);
  }

  void altLetterGoesToTheFirstEnabledButtonWithThatAccelerator() {
    Windows w;
    MainWindow& f = *w.main_window;
    QSignalSpy build(f.BitBtn6, &QPushButton::clicked);
    QSignalSpy repeat(f.BitBtn3, &QPushButton::clicked);
    // BitBtn3 and BitBtn6 share the letter A and both start disabled. With only BitBtn3 enabled it
    // gets the key; once both are enabled, BitBtn6 wins.
    f.BitBtn3->setEnabled(true);
    f.ComboBox1->setFocus();
    QTest::keyClick(f.ComboBox1, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(repeat.count(), 1);  // the key button is still disabled
    f.BitBtn6->setEnabled(true);
    // Nothing was cleaned, so the key step warns about the empty input.
    testing_ui::AnswerWarnings(
        [&] { QTest::keyClick(f.ComboBox1, Qt::Key_A, Qt::AltModifier); });
    QCOMPARE(build.count(), 1);
    QCOMPARE(repeat.count(), 1);
    QCOMPARE(f.BitBtn6->accelerator(), QChar(u'A'));
    // The accelerator is the letter after the ampersand in upper case: "S&chließen" gives C.
    QCOMPARE(f.BitBtn4->accelerator(), QChar(u'C'));
  }

  void closingTheMainWindowEndsTheProgramWhileStatisticsAreShown() {
    Windows w;
    w.statistics->show();
    // The statistics window must really be on screen, or the test would only show that closing a
    // single window ends the program.
    QVERIFY(QTest::qWaitForWindowExposed(w.statistics.get()));
    // The click is queued so that it runs inside exec(); a request to quit made before the loop
    // starts has no effect.
    QTimer::singleShot(0, w.main_window.get(), [&] {
      QVERIFY(testing_ui::Click(w.main_window->BitBtn4));
    });
    // If closing did not end the loop, the guard fails the test.
    QTimer guard;
    guard.setSingleShot(true);
    // Exit code 7 makes exec() return something other than 0, so a loop that hangs fails the
    // comparison below after five seconds instead of blocking the run.
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!w.main_window->isVisible());
    QVERIFY(!w.statistics->isVisible());
  }
};

// Supplies main(), which creates the application object and runs the private slots in turn. The
// moc include has to follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
