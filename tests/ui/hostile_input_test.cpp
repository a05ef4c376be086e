// Whatever a user pastes and whichever enabled button they press, in any
// order: the window ends every step in its warning or a sound result,
// never in a crash, a read past a text's end or a lost input.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolButton>  // the spinners' arrows are clicked
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/blocks.h"
#include "core/branches.h"
#include "core/cipher.h"
#include "core/strip_window.h"
#include "core/text_cleaning.h"
#include "tests/core/branch_by_index.h"
#include "tests/core/literal_cleaning.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/containers.h"
#include "ui/widgets/cp1252.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/range_controls.h"
#include "ui/widgets/text_controls.h"
#include "window_test_support.h"

using testing_ui::AnswerQuestions;
using testing_ui::AnswerWarnings;
using testing_ui::Choose;
using testing_ui::Click;
using testing_ui::Paste;
using testing_ui::Pick;
using testing_ui::Type;
using testing_ui::Windows;

namespace {

const QString kEmptyInput =
    QStringLiteral("Achtung: Die Eingabeseite darf nicht leer sein!");
const QString kInputShorterThanKey =
    QStringLiteral("Achtung: Der Eingabetext ist kürzer als der Schlüssel!");
const QString kRunningKeyTooShort = QStringLiteral(
    "Achtung: Der Running-Key Text ist kürzer als der Eingabetext!");
const QString kRunningKeyEmpty =
    QStringLiteral("Achtung: Der Running-Key darf nicht leer sein!");
const QString kStreamKeyMissing = QStringLiteral(
    "Achtung: Zum Entschlüsseln der Stromchiffre bitte den Schlüssel der "
    "Verschlüsselung in das Feld „Aktueller Gesamtschlüssel“ einfügen!");
// The question before a stream key of an encoding that nobody saved is
// thrown away, by the step that asks.
QString DropStreamKey(const char* step) {
  return QStringLiteral(
             "Achtung: Der Schlüssel der Stromchiffre im Feld „Aktueller "
             "Gesamtschlüssel“ ist weder gespeichert noch in der "
             "Zwischenablage: ohne ihn "
             "lässt sich der Geheimtext nie mehr entschlüsseln. Trotzdem ") +
         QString::fromUtf8(step) + QStringLiteral("?");
}
const QString kStreamKeyTooShort = QStringLiteral(
    "Achtung: Der eingefügte Schlüssel ist kürzer als der Eingabetext!");

QString Latin1(const std::string& text) { return vcl::FromCp1252(text); }

// A memo shows CR, LF and the other controls of a text the way a memo
// can; an output made with a hostile key may hold any byte.
QString AsMemoShowsIt(const std::string& text) {
  vcl::Memo memo(nullptr);
  memo.setAnsiText(text);
  return memo.unicodeText();
}

// The branch table and its captions are the engine's, held against their
// cases by the engine's tests; here they say what the window must run.
QString ExpectedCaption(int branch) {
  return QString::fromUtf8(core::BranchCaption(branch));
}

// Checks that hold after every step, whatever came before: the strip shows
// one character (or nothing) per panel and sane position numbers, the
// scroll bar stands inside its range, and the cleaned input holds only
// capitals.
void CheckAlwaysSound(MainWindow& f) {
  const core::WorkingTexts& t = f.texts();
  QVERIFY2(testing_core::OnlyCapitals(t.InputText),
           "InputText holds more than A-Z");
  for (int r = AnalysisStrip::kInputRow; r <= AnalysisStrip::kOutputRow; ++r) {
    for (const vcl::Panel* p : f.strip().row(AnalysisStrip::Row(r))) {
      QVERIFY2(p->caption().size() <= 1, qPrintable(p->caption()));
    }
  }
  for (const vcl::Panel* p : f.strip().row(AnalysisStrip::kPositionRow)) {
    bool ok = false;
    QVERIFY2(p->caption().toLongLong(&ok) >= 1 && ok, qPrintable(p->caption()));
  }
  for (vcl::Label* label : {f.Label11, f.Label12, f.Label13}) {
    QVERIFY(label->caption().size() <= 1);
  }
  QVERIFY(f.ScrollBar1->position() >= f.ScrollBar1->minimum());
  QVERIFY(f.ScrollBar1->position() <= f.ScrollBar1->maximum());
  QCOMPARE(f.ScrollBar1->minimum(), 1);
}

// After a move of the scroll bar over an input longer than the strip, the
// strip shows exactly the window of the working texts at that position:
// nothing from beyond the end of any text.
void CheckStripWindow(MainWindow& f) {
  const core::WorkingTexts& t = f.texts();
  if (t.InputText.size() <= 20) return;
  const core::StripWindow expected = core::ComputeStripWindow(
      f.ScrollBar1->position(), t.InputText, t.KeyText, t.OutputText);
  for (int c = 0; c < 20; ++c) {
    const core::StripColumn& column = expected.columns[c];
    QCOMPARE(f.strip().row(AnalysisStrip::kPositionRow)[c]->caption(),
             QString::fromStdString(column.number));
    QCOMPARE(f.strip().row(AnalysisStrip::kInputRow)[c]->caption(),
             Latin1(column.input));
    QCOMPARE(f.strip().row(AnalysisStrip::kKeyRow)[c]->caption(),
             Latin1(column.key));
    QCOMPARE(f.strip().row(AnalysisStrip::kOutputRow)[c]->caption(),
             Latin1(column.output));
  }
  QCOMPARE(f.Label9->caption(), QString::fromStdString(expected.centre.number));
  QCOMPARE(f.Label11->caption(), Latin1(expected.centre.input));
  QCOMPARE(f.Label12->caption(), Latin1(expected.centre.key));
  QCOMPARE(f.Label13->caption(), Latin1(expected.centre.output));
}

// The warning box's text for a combination without a branch.
QString RefusalOf(const core::BranchChoice& choice) {
  return QStringLiteral("Achtung: ") + QString::fromUtf8(choice.reason);
}

// The cipher button's run, checked against the engine on the texts it
// found: output length, memo, status bar and branch caption agree.
void PressCipherAndCheck(MainWindow& f, int expected_branch) {
  core::WorkingTexts& t = f.texts();
  const core::BranchChoice choice = testing_core::ChooseBranchByIndex(
      f.RadioGroup1->itemIndex(), f.RadioGroup2->itemIndex(),
      f.RadioGroup3->itemIndex(), f.RadioGroup5->itemIndex(),
      f.RadioGroup6->itemIndex());
  QCOMPARE(choice.branch, expected_branch);
  const std::string input = t.InputText;
  const std::string key = t.KeyText;
  const std::string keyword = t.Keyword;
  const QString caption_before = f.Label15->caption();
  const QStringList seen = AnswerWarnings([&] { QVERIFY(Click(f.Button1)); });
  QCOMPARE(int(t.Branch), expected_branch);
  QCOMPARE(t.InputCount, int32_t(input.size()));
  if (expected_branch == 0) {
    QCOMPARE(seen, QStringList{RefusalOf(choice)});
    QVERIFY(t.OutputText.empty());
    QCOMPARE(t.KeyText, key);
    QCOMPARE(f.Label15->caption(), caption_before);
    QVERIFY(f.Button1->isEnabled());  // nothing used up
  } else {
    QCOMPARE(seen, QStringList());
    const core::CipherResult expected =
        core::RunBranch(expected_branch, input, key, keyword, t.BlenderLetter);
    QCOMPARE(t.OutputText.size(), input.size());
    QVERIFY(t.OutputText == expected.OutputText);
    QVERIFY(t.KeyText == expected.KeyText);
    QCOMPARE(f.Label15->caption(), ExpectedCaption(expected_branch));
    QVERIFY(!f.Button1->isEnabled());
  }
  QCOMPARE(f.Memo2->unicodeText(), AsMemoShowsIt(t.OutputText));
  QCOMPARE(f.StatusBar1->panelText(13), QString::number(t.OutputText.size()));
  QVERIFY(f.GroupBox6->isEnabled());
}

}  // namespace

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void pastedTextKeepsExactlyTheAllowedCharacters_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("emoji")
        << QStringLiteral(
               "Grüße 😀👍🏽 aus 🇩🇪 Köln, 2 🐈‍⬛!")
        << QStringLiteral("GRUESZEAUSKOELNZWEI");
    QTest::newRow("right_to_left")
        << QStringLiteral("ab שלום مرحبا \u202Ecd\u202C \u200Fef\u200E")
        << QStringLiteral("ABCDEF");
    // A combining mark after a letter is no letter of its own; the letter
    // before it stays.
    QTest::newRow("combining")
        << QStringLiteral("e\u0301a\u0308o\u0308u\u0308n\u0303 Z\u0336")
        << QStringLiteral("EAOUNZ");
    QTest::newRow("controls")
        << (QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(1) +
            QStringLiteral("c\a\b\t\v\f\x1B\x7F") + QChar(0x85) + QChar(0xA0) +
            QStringLiteral("d\r\ne\rf\ng") + QChar(0x2028) +
            QStringLiteral("h") + QChar(0x2029) + QStringLiteral("i") +
            QChar(0xFEFF) + QStringLiteral("7"))
        << QStringLiteral("ABCDEFGHISIEBEN");
    QTest::newRow("lone_surrogates_and_noncharacters")
        << (QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") +
            QChar(0xDC00) + QChar(0xFFFF) + QChar(0xFFFE) + QStringLiteral("z"))
        << QStringLiteral("XYZ");
    QTest::newRow("nothing_allowed")
        << (QStringLiteral("😀 \u202E") + QChar(0) + QStringLiteral("!?"))
        << QString();
  }

  void pastedTextKeepsExactlyTheAllowedCharacters() {
    QFETCH(QString, pasted);
    QFETCH(QString, cleaned);
    Windows w;
    MainWindow& f = *w.main_window;
    Paste(f.Memo1, pasted);
    // The memo may normalise breaks and controls, but the user's letters
    // must all have arrived.
    const std::string before = f.Memo1->ansiText();
    QVERIFY(!before.empty());
    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn1)); }), QStringList());
    const std::string expected = vcl::ToCp1252(cleaned);
    QCOMPARE(f.texts().InputText, expected);
    QCOMPARE(f.Memo1->ansiText(), expected);
    QCOMPARE(f.Label5->caption(), QString::number(before.size()));
    QCOMPARE(f.Label6->caption(), QString::number(expected.size()));
    QCOMPARE(f.Label10->caption(), QString::number(expected.size()));
    QCOMPARE(f.StatusBar1->panelText(7), QString::number(expected.size()));
    CheckAlwaysSound(f);
    if (expected.empty()) return;

    // And the run goes on to a sound output.
    QVERIFY(Click(f.BitBtn2));
    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn6)); }), QStringList());
    PressCipherAndCheck(f, 1);
    CheckAlwaysSound(f);
  }

  // Keyword, primer and running key are pasted as well; none of them is
  // cleaned before the key is built, so whatever they hold goes into the
  // key and the output, one character per position.
  void pastedKeySettingsGiveASoundRun_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("branch");
    QTest::newRow("repeater") << 0 << 1;
    QTest::newRow("classic_auto_key") << 1 << 1;
    QTest::newRow("running_key") << 3 << 1;
  }

  void pastedKeySettingsGiveASoundRun() {
    QFETCH(int, mode);
    QFETCH(int, branch);
    const QString hostile = QStringLiteral("K😀\u202Eש") + QChar(0) +
                            QStringLiteral("e\u0301\t\r\nZ");
    Windows w;
    MainWindow& f = *w.main_window;
    f.Memo1->setPlainText(QStringLiteral("Ein kurzer Klartext"));
    QVERIFY(Click(f.BitBtn1));
    QVERIFY(Click(f.BitBtn2));
    QVERIFY(Pick(f.RadioGroup1, mode));
    f.ComboBox1->lineEdit()->setFocus();
    QApplication::clipboard()->setText(hostile);
    QTest::keyClick(f.ComboBox1->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.ComboBox1->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    f.Edit3->setFocus();
    QTest::keyClick(f.Edit3, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.Edit3, Qt::Key_V, Qt::ControlModifier);
    if (mode == 3) {
      QString running;
      while (running.size() < 40) running += hostile;
      Paste(f.Memo3, running);
    }
    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn6)); }), QStringList());
    QVERIFY(!f.texts().Keyword.empty());
    PressCipherAndCheck(f, branch);
    CheckAlwaysSound(f);
  }

  // Every key mode with an empty input, a one-letter input and an input
  // shorter than the insert position, through key step and cipher run.
  void everyKeyModeWithTooLittleInput_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("insert_position");
    QTest::addColumn<QStringList>("clean_warnings");
    QTest::addColumn<QStringList>("key_warnings");
    QTest::addColumn<int>("branch");
    const QStringList none;
    for (int mode = 0; mode < 5; ++mode) {
      // The start settings: Encode, Vigenère, "Standard"; the running key
      // turns the keyword off.
      constexpr int kBranchOfMode[] = {1, 1, 11, 1, 23};
      const int branch = kBranchOfMode[mode];
      const QStringList short_key =
          mode == 0 ? QStringList{kInputShorterThanKey} : none;
      QTest::addRow("mode%d_empty", mode)
          << mode << QString() << 1 << QStringList{kEmptyInput} << short_key
          << branch;
      QTest::addRow("mode%d_one_letter", mode)
          << mode << QStringLiteral("x") << 1 << none << none << branch;
      QTest::addRow("mode%d_one_letter_position_2", mode)
          << mode << QStringLiteral("x") << 2 << none << short_key << branch;
      QTest::addRow("mode%d_shorter_than_position", mode)
          << mode << QStringLiteral("a-b-c") << 7 << none << short_key
          << branch;
    }
  }

  void everyKeyModeWithTooLittleInput() {
    QFETCH(int, mode);
    QFETCH(QString, input);
    QFETCH(int, insert_position);
    QFETCH(QStringList, clean_warnings);
    QFETCH(QStringList, key_warnings);
    QFETCH(int, branch);
    Windows w;
    MainWindow& f = *w.main_window;
    f.Memo1->setPlainText(input);
    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn1)); }),
             clean_warnings);
    QVERIFY(Click(f.BitBtn2));
    QVERIFY(Pick(f.RadioGroup1, mode));
    for (int i = 1; i < insert_position; ++i) {
      QVERIFY(Click(f.UpDown1->upButton()));
    }
    QCOMPARE(f.Edit1->text(), QString::number(insert_position));
    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn6)); }), key_warnings);
    if (!key_warnings.isEmpty()) {
      QVERIFY(f.texts().KeyText.empty());
      QVERIFY(f.Memo4->ansiText().empty());
    }
    CheckAlwaysSound(f);
    PressCipherAndCheck(f, branch);
    CheckAlwaysSound(f);
    // The next run starts cleanly from the reset, once a stream key drawn
    // for this encoding is let go.
    const QStringList reset_questions =
        mode == 2 && !f.texts().KeyText.empty()
            ? QStringList{DropStreamKey("alles wiederholen")}
            : QStringList();
    QCOMPARE(AnswerQuestions(true, [&] { QVERIFY(Click(f.BitBtn3)); }),
             reset_questions);
    CheckAlwaysSound(f);
  }

  // Each of the 80 combinations of the five settings, pressed after a key
  // built in its key mode.
  void everySettingCombinationAfterEveryKeyMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("matrix");
    for (int mode = 0; mode < 5; ++mode) {
      for (int direction = 0; direction < 2; ++direction) {
        for (int procedure = 0; procedure < 2; ++procedure) {
          for (int usage = 0; usage < 2; ++usage) {
            for (int matrix = 0; matrix < 2; ++matrix) {
              QTest::addRow("m%d_d%d_p%d_u%d_x%d", mode, direction, procedure,
                            usage, matrix)
                  << mode << direction << procedure << usage << matrix;
            }
          }
        }
      }
    }
  }

  void everySettingCombinationAfterEveryKeyMode() {
    QFETCH(int, mode);
    QFETCH(int, direction);
    QFETCH(int, procedure);
    QFETCH(int, usage);
    QFETCH(int, matrix);
    Windows w;
    MainWindow& f = *w.main_window;
    f.Memo1->setPlainText(QStringLiteral("Treffpunkt um 7 Uhr am Südtor!"));
    QVERIFY(Click(f.BitBtn1));
    QVERIFY(Click(f.BitBtn2));
    QVERIFY(Choose(f.RadioGroup1, mode));
    QVERIFY(Choose(f.RadioGroup2, direction));
    QVERIFY(Choose(f.RadioGroup3, procedure));
    // Decoding a stream cipher asks for the key of encoding, which nobody
    // brought back here.
    const QStringList key_warnings = mode == 2 && direction == 1
                                         ? QStringList{kStreamKeyMissing}
                                         : QStringList();
    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn6)); }), key_warnings);
    CheckAlwaysSound(f);
    // Keyword usage and matrix entry stay free after the key step. Modes 3
    // and 4 lock the keyword usage; the locked-out choice is set directly
    // so that those combinations are pressed too.
    if (!Choose(f.RadioGroup5, usage)) f.RadioGroup5->setItemIndex(usage);
    QVERIFY(Choose(f.RadioGroup6, matrix));
    PressCipherAndCheck(f, testing_core::SelectBranchByIndex(
                               mode, direction, procedure, usage, matrix));
    CheckAlwaysSound(f);
  }

  // A seeded walk over every control that is enabled at each step: buttons
  // of both windows, radio items, spinners, the scroll bar, and now and
  // then a new text typed or pasted into a memo or the keyword box.
  void randomClicksOnEnabledControlsStaySound() {
    Windows w;
    MainWindow& f = *w.main_window;
    StatisticsWindow& f2 = *w.statistics;
    std::mt19937 random(20240917);
    auto below = [&](int n) {
      return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    const QStringList pieces = {QStringLiteral("Angriff im Morgengrauen "),
                                QStringLiteral("ÄÖÜäöüß 0123456789 "),
                                QStringLiteral("😀\u202Eשלום\u202C "),
                                QStringLiteral("e\u0301\t\r\n"),
                                QString(QChar(0)) + QStringLiteral("\x01\x1B"),
                                QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
                                QString()};
    auto random_text = [&] {
      QString text;
      const int parts = below(6);
      for (int i = 0; i < parts; ++i) text += pieces[below(pieces.size())];
      return text;
    };
    QStringList known_warnings = {kEmptyInput, kInputShorterThanKey,
                                  kRunningKeyTooShort, kRunningKeyEmpty,
                                  kStreamKeyMissing, kStreamKeyTooShort,
                                  // answered "Nein": the run stays
                                  DropStreamKey("alles wiederholen")};
    for (int mode = 0; mode < 5; ++mode) {
      for (int usage = 0; usage < 2; ++usage) {
        const core::BranchChoice choice =
            testing_core::ChooseBranchByIndex(mode, 0, 0, usage, 0);
        if (choice.branch == 0) known_warnings << RefusalOf(choice);
      }
    }

    // Everything a click can reach; BitBtn4 would close the program.
    std::vector<QAbstractButton*> buttons = {
        f.BitBtn1,  f.BitBtn2,  f.BitBtn3,  f.BitBtn5,  f.BitBtn6,  f.BitBtn7,
        f.BitBtn8,  f.BitBtn9,  f.BitBtn10, f.BitBtn11, f.BitBtn12, f.BitBtn13,
        f.BitBtn14, f.BitBtn15, f.Button1,  f2.BitBtn1, f2.BitBtn2};
    for (vcl::UpDown* spinner : {f.UpDown1, f.UpDown2, f.UpDown3}) {
      buttons.push_back(spinner->upButton());
      buttons.push_back(spinner->downButton());
    }
    std::vector<std::pair<vcl::RadioGroup*, int>> items;
    for (vcl::RadioGroup* group :
         {f.RadioGroup1, f.RadioGroup2, f.RadioGroup3, f.RadioGroup4,
          f.RadioGroup5, f.RadioGroup6, f.RadioGroup7}) {
      for (int i = 0; i < group->count(); ++i) items.push_back({group, i});
    }
    const Qt::Key scroll_keys[] = {Qt::Key_Right,    Qt::Key_Left,
                                   Qt::Key_PageDown, Qt::Key_PageUp,
                                   Qt::Key_End,      Qt::Key_Home};

    int clicks = 0;
    for (int step = 0; step < 400; ++step) {
      std::vector<std::function<void()>> choices;
      for (QAbstractButton* b : buttons) {
        if (b->isEnabled() && b->isVisible()) {
          choices.push_back([&f, b] {
            const std::string input_before = f.texts().InputText;
            QVERIFY(Click(b));
            if (b == f.Button1) {
              const size_t n = f.texts().InputText.size();
              QVERIFY(f.texts().OutputText.size() == n ||
                      f.texts().OutputText.empty());
              QCOMPARE(f.Memo2->unicodeText(),
                       AsMemoShowsIt(f.texts().OutputText));
            }
            if (b == f.BitBtn1) {
              QCOMPARE(f.Memo1->ansiText(), f.texts().InputText);
              QCOMPARE(f.Label6->caption(),
                       QString::number(f.texts().InputText.size()));
            }
          });
        }
      }
      for (const auto& [group, index] : items) {
        QRadioButton* item = group->item(index);
        if (item->isEnabled() && item->isVisible()) {
          choices.push_back(
              [group = group, index = index] { QVERIFY(Pick(group, index)); });
        }
      }
      if (f.ScrollBar1->isEnabled()) {
        choices.push_back([&] {
          QTest::keyClick(f.ScrollBar1, scroll_keys[below(6)]);
          CheckStripWindow(f);
        });
      }
      choices.push_back([&] { Paste(f.Memo1, random_text()); });
      if (f.Memo3->isEnabled()) {
        choices.push_back([&] { Paste(f.Memo3, random_text()); });
      }
      if (f.ComboBox1->isEnabled()) {
        choices.push_back([&] {
          f.ComboBox1->lineEdit()->setFocus();
          Type(f.ComboBox1->lineEdit(),
               QStringLiteral("jxQ1 äß").left(below(8)));
          if (below(3) == 0) {
            QTest::keyClick(f.ComboBox1->lineEdit(), Qt::Key_A,
                            Qt::ControlModifier);
            QTest::keyClick(f.ComboBox1->lineEdit(), Qt::Key_Backspace);
          }
        });
      }

      const QStringList warnings =
          AnswerWarnings([&] { choices[below(int(choices.size()))](); });
      if (QTest::currentTestFailed()) {
        QFAIL(qPrintable(QStringLiteral("at step %1").arg(step)));
      }
      for (const QString& warning : warnings) {
        QVERIFY2(known_warnings.contains(warning), qPrintable(warning));
      }
      QVERIFY2(warnings.size() <= 1, qPrintable(warnings.join(" / ")));
      CheckAlwaysSound(f);
      if (QTest::currentTestFailed()) {
        QFAIL(qPrintable(QStringLiteral("at step %1").arg(step)));
      }
      ++clicks;
    }
    QCOMPARE(clicks, 400);
  }

  // A 20 MiB paste (with line breaks, as a pasted document has them) is
  // cleaned whole; the run goes on over the whole text. Last, because it is
  // by far the slowest.
  void twentyMebibytePasteIsCleanedWhole() {
    const QString line = QStringLiteral(
        "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich, "
        "1234567890 😀\n");
    QString text;
    const qsizetype target = 20 * 1024 * 1024;
    text.reserve(target + line.size());
    std::string expected;
    const std::string cleaned_line = core::CleanText(vcl::ToCp1252(line));
    while (text.size() < target) {
      text += line;
      expected += cleaned_line;
    }
    Windows w;
    MainWindow& f = *w.main_window;
    Paste(f.Memo1, text);
    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn1)); }), QStringList());
    const std::string& input = f.texts().InputText;
    QVERIFY(input == expected);
    QVERIFY(testing_core::OnlyCapitals(input));
    QCOMPARE(f.Label6->caption(), QString::number(input.size()));
    QCOMPARE(f.texts().InputCount, int32_t(input.size()));
    QCOMPARE(f.Memo1->ansiText().size(), input.size());
    QVERIFY(Click(f.BitBtn2));
    QCOMPARE(f.Memo1->ansiText(), core::FormatBlocks(input));
    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn6)); }), QStringList());
    QCOMPARE(f.texts().KeyText.size(), input.size());
    PressCipherAndCheck(f, 1);
    QTest::keyClick(f.ScrollBar1, Qt::Key_End);
    CheckStripWindow(f);
    CheckAlwaysSound(f);
  }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
