// The key settings and the key step through the real main window: the key
// mode's groups, locked keyword choice and lamps, the keyword filter of the
// keyword fields, the keyword mirrors, the two spinners, and building the
// key text in all five key modes.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <string>

#include "ui/widgets/cp1252.h"
#include "ui/widgets/look.h"
#include "ui/widgets/range_controls.h"
#include "ui/widgets/text_controls.h"
#include "window_test_support.h"

using testing_ui::AnswerWarnings;
using testing_ui::Click;
using testing_ui::Repeat;
using testing_ui::RowCaptions;
using testing_ui::StartOf;
using testing_ui::Type;
using testing_ui::Windows;

namespace {

// Lamp colours top to bottom, by name, so that a failure reads well.
using Lamps = QStringList;

// QColor::name() writes #rrggbb without alpha, so colours that differ only in transparency compare
// equal here.
Lamps Named(const QColor& top, const QColor& middle, const QColor& bottom) {
  return {top.name(), middle.name(), bottom.name()};
}

namespace color = vcl::color;

// Lamps of a chosen key mode.
Lamps ModeLamps(int mode) {
  // Modes 2, 3 and 4 share the default branch, so a new mode would be expected to show green until
  // it gets its own case. Mode 3 goes from green here to the yellow of BuiltYellow() once its key
  // is built.
  switch (mode) {
    case 0:
      return Named(color::kRed, color::kGray, color::kGray);
    case 1:
      return Named(color::kGray, color::kYellow, color::kGray);
    default:
      return Named(color::kGray, color::kGray, color::kGreen);
  }
}

// Lamps of a built key text.
Lamps BuiltRed() { return Named(color::kRed, color::kBlack, color::kBlack); }
// The unlit lamps tell the two states apart: gray while a mode is merely chosen, black once a key
// is built. The lit red and yellow are the same colour in both; only the bottom lamp also changes,
// from kGreen to kLime.
Lamps BuiltYellow() {
  return Named(color::kBlack, color::kYellow, color::kBlack);
}
Lamps BuiltLime() { return Named(color::kBlack, color::kBlack, color::kLime); }

// Shape6, Shape7 and Shape8 must be read in this order, top to bottom, to line up with the lists
// that Named() makes.
Lamps LampsOf(const MainWindow& f) {
  return {f.Shape6->brushColor().name(), f.Shape7->brushColor().name(),
          f.Shape8->brushColor().name()};
}

QStringList KeyRow(MainWindow& f) {
  return RowCaptions(f.strip(), AnalysisStrip::kKeyRow);
}

// The tests read these panels: 1 the keyword, 3 its length, 5 the preset index, 7 the input
// length, 9 the insert position and 11 the key length.
QString Panel(const MainWindow& f, int index) {
  return f.StatusBar1->panelText(index);
}

// A failing QVERIFY returns from this helper alone. The test is marked as failed, but its caller
// still runs on with the old mode. The same holds for the other helpers here that verify.
void PickKeyMode(MainWindow& f, int mode) {
  QVERIFY(Click(f.RadioGroup1->item(mode)));
}

// Replaces the keyword box's text by typing, as the user does.
void TypeKeyword(MainWindow& f, const QString& keys) {
  // The window starts with a preset in the box, so the text is selected and deleted first. With
  // empty keys the box simply stays empty. Small letters may be passed, because the filter raises
  // them to capitals.
  f.ComboBox1->setFocus();
  QTest::keyClick(f.ComboBox1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(f.ComboBox1, Qt::Key_Backspace);
  QTest::keyClicks(f.ComboBox1, keys);
}

// Zero times is valid and touches nothing, which lets callers pass "position - 1" or a click count
// for a locked spinner. Each click must land, so the buttons have to stay clickable even when the
// spinner is at its end.
void ClickSpinner(vcl::UpDown* spinner, bool up, int times) {
  for (int i = 0; i < times; ++i) {
    QVERIFY(Click(up ? spinner->upButton() : spinner->downButton()));
  }
}

// Cleans the input memo's text and shows it in blocks, which unlocks the
// key step.
void PrepareInput(MainWindow& f, const QString& text) {
  f.Memo1->setPlainText(text);
  QVERIFY(Click(f.BitBtn1));
  QVERIFY(Click(f.BitBtn2));
  // Checked here so that a key button that stayed locked shows up as a failed preparation, not as
  // a puzzling result later.
  QVERIFY(f.BitBtn6->isEnabled());
}

// Picks the list entry as the user does: open the list, click the entry.
void PickPreset(vcl::ComboBox* box, int index) {
  // The popup has to be exposed before its view can take a real mouse click at a sensible place.
  box->showPopup();
  QAbstractItemView* view = box->view();
  QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  const QModelIndex item = view->model()->index(index, 0);
  // An entry outside the visible part has a rectangle outside the viewport, and a click at its
  // centre would miss it.
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(item).center());
  // Waits for the list to close, so that the caller's checks do not run while the choice is still
  // being made.
  QTRY_VERIFY(!view->isVisible());
}

}  // namespace

// How a build row expects the key row of the strip.
enum class KeyRowAfter { kFromKeyText, kEmpty, kUntouched };

struct BuildCase {
  // Settings, made through the controls.
  int mode = 0;
  int direction = 0;
  QString input;          // typed into Memo1, then cleaned
  QString keyword;        // typed into ComboBox1
  QString primer_suffix;  // typed behind the copy in Edit3
  int insert_position = 1;
  int blender_clicks = 0;  // up-clicks of UpDown2 (from K)
  QString running_key;     // Memo3; null keeps the default
  // Expected.
  QString key;  // Memo4; null for the random stream
  QString warning;
  QString panel7;
  QString panel11;
  KeyRowAfter key_row = KeyRowAfter::kFromKeyText;
  Lamps lamps;
  int placeholders = 0;
};
Q_DECLARE_METATYPE(BuildCase)

class KeySettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- Key mode

  void keyModeSetsGroupsKeywordChoiceAndLamps_data() {
    // The mode to pass through first. 0 is the mode the window starts in and causes no click,
    // which is why the plain Key-Repeater row goes through 2: picking mode 0 is then a real
    // change.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("running_key_box");
    QTest::addColumn<bool>("blender_box");
    QTest::addColumn<int>("keyword_use");
    QTest::addColumn<bool>("keyword_use_enabled");
    // The window starts with "mit Keyword-Nutzung" (item 1) selected.
    QTest::newRow("Key-Repeater") << 2 << 0 << false << false << 1 << true;
    QTest::newRow("Auto-Key - Klassisch")
        << 0 << 1 << false << true << 1 << true;
    QTest::newRow("Stromchiffre") << 0 << 2 << false << false << 1 << true;
    QTest::newRow("Running-Key") << 0 << 3 << true << false << 0 << false;
    QTest::newRow("Auto-Key - Erweitert")
        << 0 << 4 << false << true << 1 << false;
    // Running-Key forces the keyword choice to item 0. Leaving it for Key-Repeater unlocks the
    // choice but does not bring item 1 back.
    QTest::newRow("Key-Repeater after Running-Key")
        << 3 << 0 << false << false << 0 << true;
    // Here the forced item 0 has to turn into the forced item 1, which a row starting from mode 0
    // could not show because item 1 is already selected there.
    QTest::newRow("Auto-Key - Erweitert after Running-Key")
        << 3 << 4 << false << true << 1 << false;
  }

  void keyModeSetsGroupsKeywordChoiceAndLamps() {
    QFETCH(int, before);
    QFETCH(int, mode);
    QFETCH(bool, running_key_box);
    QFETCH(bool, blender_box);
    QFETCH(int, keyword_use);
    QFETCH(bool, keyword_use_enabled);
    Windows w;
    MainWindow& f = *w.main_window;
    if (before != 0) PickKeyMode(f, before);
    PickKeyMode(f, mode);
    QCOMPARE(f.RadioGroup1->itemIndex(), mode);
    QCOMPARE(f.GroupBox5->isEnabled(), running_key_box);
    QCOMPARE(f.Memo3->isEnabled(), running_key_box);
    QCOMPARE(f.BitBtn5->isEnabled(), running_key_box);
    QCOMPARE(f.GroupBox8->isEnabled(), blender_box);
    QCOMPARE(f.UpDown2->isEnabled(), blender_box);
    QCOMPARE(f.RadioGroup5->itemIndex(), keyword_use);
    QCOMPARE(f.RadioGroup5->isEnabled(), keyword_use_enabled);
    // A locked choice cannot be changed by a click either.
    const bool other_clicked = Click(f.RadioGroup5->item(1 - keyword_use));
    // The choice has items 0 and 1, so 1 - keyword_use names the other one. Click() reports
    // whether the control took the click, which must agree with its enabled state.
    QCOMPARE(other_clicked, keyword_use_enabled);
    // Read after the click on the keyword choice, so this also shows that changing that choice
    // leaves the lamps alone.
    QCOMPARE(LampsOf(f), ModeLamps(mode));
    // The insert position is no business of the key mode.
    QVERIFY(f.UpDown1->isEnabled());
    QCOMPARE(f.Edit1->text(), QStringLiteral("1"));
  }

  // ---- Keyword filter and mirrors

  void typedKeywordCharactersAreFiltered_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    for (const char* field : {"ComboBox1", "Edit3"}) {
      const QByteArray name(field);
      QTest::newRow((name + ": small letters become capitals").constData())
          << field << "xaz"
          << "XAZ";
      QTest::newRow((name + ": j and J are dropped").constData())
          << field << "jAJb"
          << "AB";
      QTest::newRow(
          (name + ": digits, blanks, punctuation dropped").constData())
          << field << "K0 1,.-!?9Y"
          << "KY";
      // The empty result matters most for the sharp s: its Unicode upper case is the two letters
      // SS, which would pass a filter that raises the text to capitals before it checks the
      // letters.
      QTest::newRow((name + ": umlauts and sharp s dropped").constData())
          << field << QStringLiteral("äÄöüßé") << "";
    }
  }

  void typedKeywordCharactersAreFiltered() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Windows w;
    MainWindow& f = *w.main_window;
    // The column holds the widget's object name, so renaming the widget makes this lookup return
    // null.
    auto* target = f.findChild<QWidget*>(field);
    QVERIFY(target != nullptr);
    auto text = [&] {
      return field == "Edit3" ? f.Edit3->text() : f.ComboBox1->currentText();
    };
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Backspace);
    // QString treats null and empty as equal in comparisons, so QString() stands for an empty
    // field here and in the other tests.
    QCOMPARE(text(), QString());
    Type(target, typed);
    QCOMPARE(text(), shown);
  }

  // Text that comes in without a key press passes the same filter as a
  // typed character, character by character: paste and drop (and undo,
  // below).
  void enteredKeywordTextIsFilteredAsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("shown");
    for (const char* field : {"ComboBox1", "Edit3"}) {
      // A middle click inserts the selection as a paste does; the offscreen
      // platform has no selection to test it with.
      for (const char* how : {"paste", "drop"}) {
        // From "Brücke" the ü falls out and the other five letters arrive as capitals; one bad
        // character does not reject the whole text.
        QTest::addRow("%s, %s", field, how)
            << field << how << QStringLiteral("Brücke") << "BRCKE";
        QTest::addRow("%s, %s, nothing passes", field, how)
            << field << how << QStringLiteral("ä 7 ß\t!") << "";
      }
      // Of this text j, ä, the backspace character, the blank, the 1, the line break and the
      // degree sign fall out, which leaves g, e and r.
      QTest::addRow("%s, paste, J and controls", field)
          << field << "paste" << QStringLiteral("jäger\b 1\n°") << "GER";
    }
  }

  void enteredKeywordTextIsFilteredAsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, how);
    QFETCH(QString, entered);
    QFETCH(QString, shown);
    Windows w;
    MainWindow& f = *w.main_window;
    const bool box = field == "ComboBox1";
    // Keys go to the widget that the user focuses, which is the combo box itself. The text is
    // checked, and the drop delivered, at its inner line edit, because sendEvent() hands an event
    // to exactly the object it is given.
    QLineEdit* edit = box ? f.ComboBox1->lineEdit() : f.Edit3;
    QWidget* target = box ? static_cast<QWidget*>(f.ComboBox1) : f.Edit3;
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString());
    if (how == "paste") {
      QApplication::clipboard()->setText(entered);
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "drop") {
      // The drag and drop events only point to this object. It can live on the stack because
      // sendEvent() has finished handling them when it returns.
      QMimeData data;
      data.setText(entered);
      const QPointF at(5, 5);
      // A drop is preceded by an enter, as in a real drag, so that the edit can accept the data
      // first.
      QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
      QApplication::sendEvent(edit, &enter);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton,
                      Qt::NoModifier);
      QApplication::sendEvent(edit, &drop);
    }
    QCOMPARE(edit->text(), shown);
    if (box) {
      // The mirrors show what the box holds.
      QCOMPARE(f.Edit3->text(), shown);
      // The length counts what passed the filter: "Brücke" gives 5, not 6.
      QCOMPARE(f.Label1->caption(), QString::number(shown.size()));
    }
  }

  // Undo brings back only what the filter let in: a paste the filter
  // changed is not undone into its unfiltered form.
  void undoBringsBackNoUnfilteredText_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("ComboBox1") << "ComboBox1";
    QTest::newRow("Edit3") << "Edit3";
  }

  void undoBringsBackNoUnfilteredText() {
    QFETCH(QString, field);
    Windows w;
    MainWindow& f = *w.main_window;
    const bool box = field == "ComboBox1";
    QLineEdit* edit = box ? f.ComboBox1->lineEdit() : f.Edit3;
    QWidget* target = box ? static_cast<QWidget*>(f.ComboBox1) : f.Edit3;
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Backspace);
    // Gives "AB". The paste of "üx" below loses its ü and makes it "ABX", so undo has a filtered
    // step to take back.
    QTest::keyClicks(target, "ab");
    QApplication::clipboard()->setText(QStringLiteral("üx"));
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("ABX"));
    // The filtered paste is one step to undo, as a paste the filter left
    // alone; redo brings back the filtered one.
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("AB"));
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), QStringLiteral("ABX"));
    // A paste of which nothing passes, then back and forth through the
    // whole history: only filtered text, whichever way.
    QApplication::clipboard()->setText(QStringLiteral("ä 7 ß"));
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("ABX"));
    // Four steps back and then four forward, checked after each one. Steps past the end of the
    // history change nothing, and an empty text passes because the loop over its characters has
    // nothing to test.
    for (const Qt::KeyboardModifiers step :
         {Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::ControlModifier | Qt::ShiftModifier}) {
      for (int i = 0; i < 4; ++i) {
        QTest::keyClick(target, Qt::Key_Z, step);
        for (const QChar c : edit->text()) {
          QVERIFY2(c >= u'A' && c <= u'Z' && c != u'J',
                   qPrintable(edit->text()));
        }
      }
    }
    // Typing behind a preset with a J keeps the J: only what comes in is
    // filtered.
    if (box) {
      // The preset is found by its content, not by a fixed index, so the order of the list may
      // change.
      int with_j = -1;
      for (int i = 0; i < f.ComboBox1->count() && with_j < 0; ++i) {
        if (f.ComboBox1->itemText(i).contains(u'J')) with_j = i;
      }
      PickPreset(f.ComboBox1, with_j);
      const QString preset = f.ComboBox1->itemText(with_j);
      target->setFocus();
      // End drops any selection and puts the cursor behind the preset, so the paste adds to it
      // instead of replacing it. Of "ö-q" only the q gets in, as Q.
      QTest::keyClick(target, Qt::Key_End);
      QApplication::clipboard()->setText(QStringLiteral("ö-q"));
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(edit->text(), preset + "Q");
    }
  }

  void editingAndNavigationKeysWorkAsUsual_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("ComboBox1") << "ComboBox1";
    QTest::newRow("Edit3") << "Edit3";
  }

  void editingAndNavigationKeysWorkAsUsual() {
    QFETCH(QString, field);
    Windows w;
    MainWindow& f = *w.main_window;
    auto* target = f.findChild<QWidget*>(field);
    auto text = [&] {
      return field == "Edit3" ? f.Edit3->text() : f.ComboBox1->currentText();
    };
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    // The first letter replaces the selected preset, so no Backspace is needed before it. The text
    // then runs ABCD, ABC after Backspace, AC after two steps left and Delete, ZAC after Home and
    // z, and ZACY after End and y.
    QTest::keyClicks(target, "abcd");
    QTest::keyClick(target, Qt::Key_Backspace);
    QCOMPARE(text(), QStringLiteral("ABC"));
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_Left);
    // Delete as X11 sends it, with DEL as its text.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Delete,
                        QString(QChar(0x7F)), Qt::NoModifier);
    // If the filter took the DEL character for typed text and dropped it with its key press, the B
    // would still be here.
    QCOMPARE(text(), QStringLiteral("AC"));
    QTest::keyClick(target, Qt::Key_Home);
    QTest::keyClicks(target, "z");
    QTest::keyClick(target, Qt::Key_End);
    QTest::keyClicks(target, "y");
    QCOMPARE(text(), QStringLiteral("ZACY"));
    // Tab still leaves the field.
    QCOMPARE(QApplication::focusWidget(), target);
    // A filter that swallowed every key without a letter would trap the focus in the field.
    QTest::keyClick(target, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != target);
    QCOMPARE(text(), QStringLiteral("ZACY"));
  }

  void typingAKeywordMirrorsItEverywhere() {
    Windows w;
    MainWindow& f = *w.main_window;
    TypeKeyword(f, "mond");
    QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("MOND"));
    QCOMPARE(f.Label1->caption(), QStringLiteral("4"));
    // -1 stands for a text that was typed and not picked from the list; a picked preset shows its
    // index, counted from 0.
    QCOMPARE(f.Label4->caption(), QStringLiteral("-1"));
    QCOMPARE(Panel(f, 1), QStringLiteral("MOND"));
    QCOMPARE(Panel(f, 3), QStringLiteral("4"));
    QCOMPARE(Panel(f, 5), QStringLiteral("-1"));
    QCOMPARE(f.Edit3->text(), QStringLiteral("MOND"));

    // Deleting the keyword down to nothing.
    for (int i = 0; i < 4; ++i) QTest::keyClick(f.ComboBox1, Qt::Key_Backspace);
    // Deleting has to update the mirrors just as typing does, down to a length of 0 and an empty
    // copy.
    QCOMPARE(f.Label1->caption(), QStringLiteral("0"));
    QCOMPARE(Panel(f, 3), QStringLiteral("0"));
    QCOMPARE(Panel(f, 1), QString());
    QCOMPARE(f.Edit3->text(), QString());
  }

  void typingInTheCopyChangesNothingElseUntilTheKeywordChanges() {
    Windows w;
    MainWindow& f = *w.main_window;
    const QString keyword = f.ComboBox1->currentText();
    // Taken before the copy is edited, so that one comparison covers all the panels at once.
    const QStringList panels = f.StatusBar1->panelTexts();
    f.Edit3->setFocus();
    QTest::keyClick(f.Edit3, Qt::Key_End);
    QTest::keyClicks(f.Edit3, "xy");
    QCOMPARE(f.Edit3->text(), keyword + "XY");
    QCOMPARE(f.ComboBox1->currentText(), keyword);
    QCOMPARE(f.Label1->caption(), QString::number(keyword.size()));
    QCOMPARE(f.Label4->caption(), QStringLiteral("0"));
    QCOMPARE(f.StatusBar1->panelTexts(), panels);

    f.ComboBox1->setFocus();
    QTest::keyClick(f.ComboBox1, Qt::Key_End);
    QTest::keyClicks(f.ComboBox1, "q");
    // The copy runs one way and replaces the whole text: the XY typed above is lost and not merged
    // with the Q. Anything typed behind the copy must therefore come after the last change to the
    // keyword.
    QCOMPARE(f.Edit3->text(), keyword + "Q");
  }

  void pickingAPresetMirrorsItsTextAndIndex() {
    Windows w;
    MainWindow& f = *w.main_window;
    // A typed keyword first sets the index to -1, so the 5 below can only come from the pick.
    TypeKeyword(f, "abc");
    QCOMPARE(f.Label4->caption(), QStringLiteral("-1"));

    PickPreset(f.ComboBox1, 5);
    const QString sixth = f.ComboBox1->itemText(5);
    QCOMPARE(f.ComboBox1->currentText(), sixth);
    QCOMPARE(f.Label1->caption(), QString::number(sixth.size()));
    QCOMPARE(f.Label4->caption(), QStringLiteral("5"));
    QCOMPARE(Panel(f, 1), sixth);
    QCOMPARE(Panel(f, 3), QString::number(sixth.size()));
    QCOMPARE(Panel(f, 5), QStringLiteral("5"));
    QCOMPARE(f.Edit3->text(), sixth);

    // Index 0 is a valid preset and must be shown as 0, not be mistaken for "nothing picked".
    PickPreset(f.ComboBox1, 0);
    const QString first = f.ComboBox1->itemText(0);
    QCOMPARE(f.Label4->caption(), QStringLiteral("0"));
    QCOMPARE(Panel(f, 5), QStringLiteral("0"));
    QCOMPARE(Panel(f, 1), first);
    QCOMPARE(f.Edit3->text(), first);
  }

  void aPresetWithJEntersWhole() {
    Windows w;
    MainWindow& f = *w.main_window;
    int with_j = -1;
    for (int i = 0; i < f.ComboBox1->count() && with_j < 0; ++i) {
      if (f.ComboBox1->itemText(i).contains(u'J')) with_j = i;
    }
    // Without a preset that holds a J this test would prove nothing, so the list has to contain
    // one.
    QVERIFY(with_j >= 0);
    PickPreset(f.ComboBox1, with_j);
    QCOMPARE(f.ComboBox1->currentText(), f.ComboBox1->itemText(with_j));
    QCOMPARE(f.Edit3->text(), f.ComboBox1->itemText(with_j));
  }

  // ---- Spinners

  void spinnersStopAtTheirEnds_data() {
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    // For UpDown2 the position is the character code of the letter shown: 75 is K, so 15 clicks up
    // reach 90, Z, and 10 clicks down reach 65, A.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::newRow("insert position down at 1")
        << "UpDown1" << false << 1 << 1 << "1";
    QTest::newRow("insert position one up")
        << "UpDown1" << true << 1 << 2 << "2";
    // The spinner starts at 1, so 99 clicks reach 100 exactly; the next row goes on clicking and
    // must stay there.
    QTest::newRow("insert position up to 100")
        << "UpDown1" << true << 99 << 100 << "100";
    QTest::newRow("insert position up beyond 100")
        << "UpDown1" << true << 103 << 100 << "100";
    // The blender spinner starts at K while its edit shows another letter.
    QTest::newRow("blender first click up")
        << "UpDown2" << true << 1 << 76 << "L";
    // The blender does offer J, although the keyword fields drop it when it is typed.
    QTest::newRow("blender first click down")
        << "UpDown2" << false << 1 << 74 << "J";
    QTest::newRow("blender up to Z") << "UpDown2" << true << 15 << 90 << "Z";
    QTest::newRow("blender up beyond Z")
        << "UpDown2" << true << 18 << 90 << "Z";
    QTest::newRow("blender down to A") << "UpDown2" << false << 10 << 65 << "A";
    QTest::newRow("blender down beyond A")
        << "UpDown2" << false << 12 << 65 << "A";
  }

  void spinnersStopAtTheirEnds() {
    QFETCH(QString, spinner);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(int, position);
    QFETCH(QString, shown);
    Windows w;
    MainWindow& f = *w.main_window;
    const bool insert = spinner == "UpDown1";
    vcl::UpDown* updown = insert ? f.UpDown1 : f.UpDown2;
    if (!insert) PickKeyMode(f, 4);  // unlocks the blender box
    ClickSpinner(updown, up, clicks);
    QCOMPARE(updown->position(), position);
    if (insert) {
      QCOMPARE(f.Edit1->text(), shown);
      // The insert position is mirrored in the status bar as well as in its edit.
      QCOMPARE(Panel(f, 9), shown);
    } else {
      QCOMPARE(f.Edit2->text(), shown);
    }
  }

  void theUnusedFrequencySpinnerChangesNothing() {
    Windows w;
    MainWindow& f = *w.main_window;
    PickKeyMode(f, 4);
    // ClickSpinner() verifies that both clicks land, so the spinner is enabled and Edit4 still
    // keeps its 7.
    ClickSpinner(f.UpDown3, true, 2);
    QCOMPARE(f.Edit4->text(), QStringLiteral("7"));
  }

  // ---- Building the key text

  // An encoding classic auto-key without a primer is refused before the
  // key step freezes anything: the user fills in the primer and presses
  // again.
  void anAutoKeyEncodingWithoutPrimerIsRefused() {
    Windows w;
    MainWindow& f = *w.main_window;
    PickKeyMode(f, 1);
    // The key button is locked until the input is prepared, so this has to come before the refusal
    // can be provoked.
    PrepareInput(f, QStringLiteral("Angriff im Morgengrauen"));
    f.Edit3->setFocus();
    QTest::keyClick(f.Edit3, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.Edit3, Qt::Key_Backspace);
    QCOMPARE(f.Edit3->text(), QString());
    const std::string output_before = w.texts.OutputText;

    // The click runs inside AnswerWarnings(), which deals with the warning and returns the texts
    // it met. Comparing the whole list also rules out a second warning.
    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn6)); }),
             QStringList{QStringLiteral(
                 "Achtung: Das Startwort darf nicht leer sein!")});
    QVERIFY(w.texts.KeyText.empty());
    QCOMPARE(w.texts.OutputText, output_before);
    QCOMPARE(f.Memo4->unicodeText(), QString());
    QVERIFY(f.BitBtn6->isEnabled());
    QVERIFY(f.RadioGroup1->isEnabled());
    QVERIFY(f.ComboBox1->isEnabled());
    // Button1 and BitBtn3 become enabled by a finished build, so while they are disabled the key
    // step has not gone through.
    QVERIFY(!f.Button1->isEnabled());
    QVERIFY(!f.BitBtn3->isEnabled());

    // The input is not prepared again: the refusal must have left it usable. ANKER is then
    // followed directly by the cleaned input, ANGRIFF and so on.
    QTest::keyClicks(f.Edit3, "anker");
    testing_ui::ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn6)); });
    QVERIFY(f.Memo4->unicodeText().startsWith(QStringLiteral("ANKERANGRIFF")));
    QVERIFY(f.Button1->isEnabled());
  }

  void buildingShowsTheKeyOfEachMode_data() {
    QTest::addColumn<BuildCase>("c");
    const QString kNotice = QStringLiteral(
        "... der Restschlüssel wird während des Dechiffrierens gewonnen!");
    const QString kShortInput = QStringLiteral(
        "Achtung: Der Eingabetext ist kürzer als der Schlüssel!");
    const QString kShortRunningKey = QStringLiteral(
        "Achtung: Der Running-Key Text ist kürzer als der Eingabetext!");
    // One object is carried through the whole table. "c = {}" starts over; a row without it
    // inherits every field it does not set from the row above, so inserting or moving a row can
    // change what later rows expect.
    BuildCase c;

    c = {};
    c.mode = 0;
    c.input = "abcdefg";
    c.keyword = "key";
    c.insert_position = 3;
    // The repetition starts at position 3 and wraps round: K, E, Y, K, E fill positions 3 to 7,
    // then Y and K fill positions 1 and 2.
    c.key = "YKKEYKE";
    c.panel7 = "7";
    c.panel11 = "7";
    c.lamps = BuiltRed();
    c.placeholders = 7;
    QTest::newRow("Key-Repeater from position 3") << c;

    c.input = "abcde";
    c.insert_position = 5;
    // Only the K fits at position 5; E, Y, K, E go on from position 1.
    c.key = "EYKEK";
    c.panel7 = "5";
    c.panel11 = "5";
    c.placeholders = 5;
    QTest::newRow("Key-Repeater from the last position") << c;

    // Position 6 lies behind the five letters. The result is a warning, an empty key and no
    // placeholders, while the red lamps inherited from the rows above are still expected.
    c.insert_position = 6;
    // Empty but not null: null would select the check for a random stream key.
    c.key = "";
    c.warning = kShortInput;
    c.panel7 = "5";  // from the cleaning
    c.panel11 = "0";
    c.key_row = KeyRowAfter::kUntouched;
    c.placeholders = 0;
    QTest::newRow("Key-Repeater behind the input") << c;

    c = {};
    c.mode = 0;
    c.input = "abcde";
    c.keyword = "";
    // Two question marks, whatever the input length. Panel 11 counts these two, while the output
    // still gets one placeholder for each of the five letters.
    c.key = "??";
    c.panel7 = "5";
    c.panel11 = "2";
    c.lamps = BuiltRed();
    c.placeholders = 5;
    QTest::newRow("Key-Repeater with an empty keyword") << c;

    c = {};
    c.mode = 1;
    c.input = "abcdefghiklm";
    c.keyword = "key";
    c.primer_suffix = "pr";
    c.insert_position = 3;
    // The primer KEYPR, 5 letters, is followed by the 12 letters of the input, which makes the 17
    // in panel 11. The insert position 3 does not shift it.
    c.key = "KEYPRABCDEFGHIKLM";
    c.panel7 = "12";
    c.panel11 = "17";
    c.key_row = KeyRowAfter::kEmpty;  // the key text before this build
    c.lamps = BuiltYellow();
    QTest::newRow("Auto-Key - Klassisch, encode") << c;

    c.direction = 1;
    c.primer_suffix = "";
    // Only the primer is known when decoding. The notice is part of the key text and is counted
    // with it: 3 + 63 = 66.
    c.key = "KEY" + kNotice;
    c.panel11 = "66";
    QTest::newRow("Auto-Key - Klassisch, decode") << c;

    c = {};
    c.mode = 2;
    c.input = "abcdefghiklmnopqrstuvwxyz";
    c.keyword = "key";
    c.key = QString();
    c.panel7 = "25";  // from the cleaning
    c.panel11 = "0";  // untouched
    c.key_row = KeyRowAfter::kUntouched;
    c.lamps = ModeLamps(2);  // untouched
    QTest::newRow("Stromchiffre") << c;

    c = {};
    c.mode = 3;
    c.input = "abcdefghikl";
    // Twelve letters for an input of eleven; the last one, O, is cut off.
    c.running_key = "ZYXWVUTSRQPO";
    c.key = "ZYXWVUTSRQP";
    c.panel7 = "11";
    c.panel11 = "11";
    c.lamps = BuiltYellow();
    QTest::newRow("Running-Key one longer than the input") << c;

    c.running_key = "ZYXWVUTSRQP";
    QTest::newRow("Running-Key as long as the input") << c;

    c.running_key = "ABCDE\nFGHIJ";
    // With the line break as two characters the key has 5 + 2 + 4 = 11, the input length, so the J
    // no longer fits.
    c.key = "ABCDE\nFGHI";  // CR LF are two key characters
    QTest::newRow("Running-Key of two lines") << c;

    // Ten letters for eleven of input. The yellow lamps are inherited and still expected, although
    // no key text comes out.
    c.running_key = "ZYXWVUTSRQ";
    c.key = "";
    c.warning = kShortRunningKey;
    c.panel11 = "0";
    c.key_row = KeyRowAfter::kEmpty;
    QTest::newRow("Running-Key shorter than the input") << c;

    c = {};
    c.mode = 4;
    c.direction = 1;
    c.input = "abcdefgh";
    c.keyword = "key";
    c.insert_position = 3;
    // The question marks hold positions 1 and 2, so that KEY starts at the insert position 3.
    c.key = "??KEY";
    c.panel7 = "8";   // from the cleaning
    c.panel11 = "0";  // untouched
    c.key_row = KeyRowAfter::kUntouched;
    c.lamps = BuiltLime();
    QTest::newRow("Auto-Key - Erweitert, decode") << c;

    c.direction = 0;
    c.blender_clicks = 1;  // L
    // The input moved on by one place, with its last letter in front, is HABCDEFG. KEY covers
    // positions 3 to 5, and the blender letter L takes position 6, right behind it: HAKEYLFG.
    c.key = "HAKEYLFG";
    c.panel11 = "8";
    c.key_row = KeyRowAfter::kFromKeyText;
    QTest::newRow("Auto-Key - Erweitert, encode from position 3") << c;

    c.insert_position = 1;
    c.key = "HEYLDEFG";
    c.lamps = ModeLamps(4);  // position 1 leaves the lamps
    QTest::newRow("Auto-Key - Erweitert, encode from position 1") << c;

    c.input = "abcd";
    c.insert_position = 2;
    c.key = "KEYL";
    c.panel7 = "4";
    c.panel11 = "4";
    c.lamps = BuiltLime();
    QTest::newRow("Auto-Key - Erweitert, input shorter than the key") << c;
  }

  void buildingShowsTheKeyOfEachMode() {
    QFETCH(BuildCase, c);
    Windows w;
    MainWindow& f = *w.main_window;
    // The spinner starts at 1, so position 3 takes two clicks.
    ClickSpinner(f.UpDown1, true, c.insert_position - 1);
    if (c.direction != 0) QVERIFY(Click(f.RadioGroup2->item(c.direction)));
    if (c.mode != 0) PickKeyMode(f, c.mode);
    TypeKeyword(f, c.keyword);
    // Has to come after TypeKeyword(), since each change of the keyword overwrites the copy in
    // Edit3.
    if (!c.primer_suffix.isEmpty()) {
      f.Edit3->setFocus();
      QTest::keyClick(f.Edit3, Qt::Key_End);
      QTest::keyClicks(f.Edit3, c.primer_suffix);
    }
    // Clicks land only while the blender box is unlocked, in modes 1 and 4, so a row of another
    // mode must leave the count at 0, and the mode must already be chosen.
    ClickSpinner(f.UpDown2, true, c.blender_clicks);
    if (!c.running_key.isNull()) f.Memo3->setPlainText(c.running_key);
    PrepareInput(f, c.input);
    // What a previous cipher run left; mode 0 appends its placeholders.
    w.texts.OutputText = "VORHER";
    // Read after the preparation, so that a later difference can only come from the key step.
    const int maximum_before = f.ScrollBar1->maximum();

    const QStringList warnings = AnswerWarnings([&] { Click(f.BitBtn6); });

    QCOMPARE(warnings,
             c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
    // The key text is held as Windows-1252 bytes. Decoding it makes the umlauts of the notice one
    // character each, so that sizes and positions below count letters.
    const QString key = vcl::FromCp1252(w.texts.KeyText);
    if (c.key.isNull()) {
      // The stream key: one letter B..Z per input character.
      QCOMPARE(key.size(), c.input.size());
      for (QChar ch : key) QVERIFY2(ch >= u'B' && ch <= u'Z', qPrintable(key));
    } else {
      // The table writes a line break as \n while the stored key uses CR LF. The memo hands back
      // \n again, hence the opposite replacement in the check that follows.
      QCOMPARE(key, QString(c.key).replace("\n", "\r\n"));
    }
    QCOMPARE(f.Memo4->unicodeText(), QString(key).replace("\r\n", "\n"));
    QCOMPARE(Panel(f, 7), c.panel7);
    QCOMPARE(Panel(f, 11), c.panel11);
    switch (c.key_row) {
      case KeyRowAfter::kFromKeyText:
        QCOMPARE(KeyRow(f), StartOf(key));
        break;
      case KeyRowAfter::kEmpty:
        QCOMPARE(KeyRow(f), Repeat("", 20));
        break;
      case KeyRowAfter::kUntouched:
        QCOMPARE(KeyRow(f), Repeat("?", 20));
        break;
    }
    QCOMPARE(LampsOf(f), c.lamps);
    // Just the Key-Repeater rows that build a key expect placeholders, one for each input
    // character, behind what was already there.
    QCOMPARE(QString::fromStdString(w.texts.OutputText),
             "VORHER" + QString(c.placeholders, u'?'));

    // Recorded for the cipher run.
    QCOMPARE(QString::fromStdString(w.texts.Keyword), c.keyword.toUpper());
    QCOMPARE(w.texts.KeywordLength, static_cast<int32_t>(c.keyword.size()));
    QCOMPARE(w.texts.InputLength, static_cast<int32_t>(c.input.size()));
    // In mode 1 too this is the position the user chose, although the spinner itself goes back to
    // 1.
    QCOMPARE(w.texts.InsertPosition, c.insert_position);
    if (c.mode == 3) {
      // The length of the whole memo, not of the part that became the key: 12 in the row whose key
      // has 11 letters.
      QCOMPARE(w.texts.RunningKeyLength,
               static_cast<int32_t>(f.Memo3->ansiText().size()));
    }

    // Centre labels; short texts leave the scroll range alone.
    QCOMPARE(f.Label11->caption(),
             c.input.size() >= 10 ? c.input.mid(9, 1).toUpper() : QString());
    QCOMPARE(f.Label12->caption(),
             key.size() >= 10 ? key.mid(9, 1) : QString());
    if (c.input.size() <= 10) {
      QCOMPARE(f.ScrollBar1->maximum(), maximum_before);
      QCOMPARE(f.ScrollBar1->largeChange(), 1);
    }

    // Frozen until the reset, ready for the cipher run.
    for (QWidget* off : std::initializer_list<QWidget*>{
             f.GroupBox5, f.ComboBox1, f.RadioGroup1, f.RadioGroup2,
             f.RadioGroup3, f.BitBtn2, f.BitBtn6, f.BitBtn11}) {
      // This holds for the rows with a warning as well: a text that is too short still ends in the
      // frozen state, unlike the missing primer, which is refused before anything is locked.
      QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    }
    for (QWidget* on :
         std::initializer_list<QWidget*>{f.BitBtn3, f.BitBtn12, f.Button1}) {
      QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
    }
    QCOMPARE(f.BitBtn12->text(), QStringLiteral("Fünfer Blöcke generieren"));
    QCOMPARE(f.UpDown1->isEnabled(), c.mode != 1);
    if (c.mode == 1) {
      // The classic auto-key starts over at position 1; panel 9 keeps the
      // position the user chose.
      QCOMPARE(f.UpDown1->position(), 1);
      QCOMPARE(f.Edit1->text(), QStringLiteral("1"));
      QCOMPARE(Panel(f, 9), QString::number(c.insert_position));
    }
    // Not frozen: the keyword choice and the copy of the keyword.
    QCOMPARE(f.RadioGroup5->isEnabled(), c.mode < 3);
    QVERIFY(f.Edit3->isEnabled());
  }

  void theScrollRangeFollowsTheInputLength_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("large_change");
    // The expected maximum is n - 9, because the centre shows character position + 9. For n = 25
    // that is 16, where the centre reaches character 25.
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("centre_input");
    // -1: not touched by the key step.
    QTest::newRow("10") << 10 << -1 << -1 << "K";
    // The first length above ten and so the first that sets a range: positions 1 and 2 show
    // characters 10 and 11 in the centre.
    QTest::newRow("11") << 11 << 1 << 2 << "K";
    QTest::newRow("15") << 15 << 2 << 6 << "K";
    QTest::newRow("25") << 25 << 2 << 16 << "K";
    QTest::newRow("35") << 35 << 4 << 26 << "K";
  }

  void theScrollRangeFollowsTheInputLength() {
    QFETCH(int, n);
    QFETCH(int, large_change);
    QFETCH(int, maximum);
    QFETCH(QString, centre_input);
    Windows w;
    MainWindow& f = *w.main_window;
    TypeKeyword(f, "zeb");
    // A..Z without J, repeated.
    const QString alphabet = QStringLiteral("ABCDEFGHIKLMNOPQRSTUVWXYZ");
    QString input;
    for (int i = 0; i < n; ++i) input += alphabet[i % alphabet.size()];
    PrepareInput(f, input);
    const int maximum_before = f.ScrollBar1->maximum();
    // Read after the preparation, because the -1 row compares against these two values.
    const int step_before = f.ScrollBar1->largeChange();
    testing_ui::ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn6)); });
    QCOMPARE(f.ScrollBar1->largeChange(),
             large_change < 0 ? step_before : large_change);
    QCOMPARE(f.ScrollBar1->maximum(), maximum < 0 ? maximum_before : maximum);
    QCOMPARE(f.ScrollBar1->position(), 1);
    QCOMPARE(f.Label11->caption(), centre_input);
    // With the keyword inserted at position 1, the tenth key letter has index 9 % 3 = 0, which is
    // Z.
    QCOMPARE(f.Label12->caption(),
             QString(QStringLiteral("ZEB")[(10 - 1) % 3]));
    if (n > 20) {
      // At the maximum the centre column shows the last character (the
      // strip only scrolls texts longer than itself).
      QTest::keyClick(f.ScrollBar1, Qt::Key_End);
      // For n = 25 this is position 16 with character 25, Z; for n = 35 it is position 26 with
      // character 35, which is K on the second round of the alphabet.
      QCOMPARE(f.ScrollBar1->position(), maximum);
      QCOMPARE(f.Label11->caption(), input.right(1));
    }
  }

  void buildingMovesTheStripBackToItsStart() {
    Windows w;
    MainWindow& f = *w.main_window;
    TypeKeyword(f, "zeb");
    PrepareInput(f, QString(30, u'A'));
    // The preparation alone already gives 30 letters a scroll range, so the strip can be moved
    // before the key is built.
    QTest::keyClick(f.ScrollBar1, Qt::Key_PageDown);
    // Makes sure the strip really left its start; otherwise the checks after the build would pass
    // without proving anything.
    QVERIFY(f.ScrollBar1->position() > 1);
    QVERIFY(f.strip().row(AnalysisStrip::kPositionRow)[0]->caption() !=
            QStringLiteral("1"));
    QVERIFY(Click(f.BitBtn6));
    QCOMPARE(f.ScrollBar1->position(), 1);
    QCOMPARE(f.strip().row(AnalysisStrip::kPositionRow)[0]->caption(),
             QStringLiteral("1"));
    QCOMPARE(f.Label9->caption(), QStringLiteral("10"));
    // The strip shows 20 columns: ZEB six times and then Z and E.
    QCOMPARE(KeyRow(f), StartOf(QStringLiteral("ZEBZEBZEBZEBZEBZEBZE")));
  }

  void streamKeysDifferFromBuildToBuild() {
    // Two windows over one seeded source would repeat; the stream differs
    // between two builds of one program run.
    Windows w;
    MainWindow& f = *w.main_window;
    PickKeyMode(f, 2);
    PrepareInput(f, QString(40, u'A'));
    QVERIFY(Click(f.BitBtn6));
    const std::string first = w.texts.KeyText;
    // A finished build freezes the settings, and this button frees them again for the second
    // round.
    QVERIFY(Click(f.BitBtn3));
    // Going through mode 0 makes the second pick of mode 2 a real change.
    PickKeyMode(f, 0);
    PickKeyMode(f, 2);
    PrepareInput(f, QString(40, u'A'));
    QVERIFY(Click(f.BitBtn6));
    // Equal lengths come first, so that the difference below lies in the letters. With 40 of them
    // a chance repeat is practically impossible.
    QCOMPARE(w.texts.KeyText.size(), first.size());
    QVERIFY(w.texts.KeyText != first);
  }
};

// Creates the application object and runs the private slots, feeding each from the _data slot of
// the same name if there is one. The .moc include has to follow because a class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(KeySettingsTest)
#include "key_settings_test.moc"
