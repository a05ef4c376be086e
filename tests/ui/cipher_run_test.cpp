// The cipher run through the main window: a run prepared with the real
// buttons (clean, blocks, key), the cipher button, and what the output
// memo, key memo, strip, centre labels, tests panel and status bar show.
#include <QTest>
#include <string>

#include "core/branches.h"
#include "ui/widgets/own_enabled.h"
#include "window_test_support.h"

using testing_ui::AnswerWarnings;
using testing_ui::Choose;
using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::Paste;
using testing_ui::Pick;
using testing_ui::ReplaceByTyping;
using testing_ui::RowCaptions;
using testing_ui::StartOf;
using testing_ui::Windows;

namespace {

const QString kRepeaterNeedsKeyword = QStringLiteral(
    "Achtung: Der Key-Repeater wiederholt das Keyword: bitte „mit "
    "Keyword-Nutzung“ wählen!");

// The tenth character sits at index 9, so the size is checked before it is read. A shorter text
// gives an empty string, which is also what a centre label must show when there is no tenth
// letter. For the key LEMONLEMONLE the result is N.
QString CharacterTen(const QString& text) {
  return text.size() >= 10 ? QString(text[9]) : QString();
}

}  // namespace

// Every test slot builds its own Windows, and Qt Test calls a slot with a _data partner once per
// row, so no run inherits text, key or settings from another row or test. The helpers are plain
// private functions, not slots, and are therefore not run as tests themselves.
class CipherRunTest : public QObject {
  Q_OBJECT

 private:
  // The settings a run needs before its key is built (the key step freezes
  // key mode, direction and procedure).
  static void ChooseSettings(MainWindow& f, int key_mode, int direction,
                             int procedure, int matrix_entry) {
    // Indices as the tests use them: key mode 0 is the repeated keyword, 1 auto-key, 2 stream;
    // direction 0 encodes, 1 decodes; procedure 0 is Vigenère, 1 Beaufort; matrix entry 0 is
    // standard, 1 reversed.
    QVERIFY(Choose(f.RadioGroup1, key_mode));
    QVERIFY(Choose(f.RadioGroup2, direction));
    QVERIFY(Choose(f.RadioGroup3, procedure));
    QVERIFY(Choose(f.RadioGroup6, matrix_entry));
    // All four groups are read back only after the last choice, so a choice that moved another
    // group's selection would be caught here and not as a puzzling output later.
    QCOMPARE(f.RadioGroup1->itemIndex(), key_mode);
    QCOMPARE(f.RadioGroup2->itemIndex(), direction);
    QCOMPARE(f.RadioGroup3->itemIndex(), procedure);
    QCOMPARE(f.RadioGroup6->itemIndex(), matrix_entry);
  }

  // "Text bereinigen", "Fünfer Blöcke generieren", "&Alle Eingaben
  // gültig???": afterwards the cipher button is the next step.
  static void PrepareRun(MainWindow& f) {
    // The order matters: the key is fitted to the length of the text, so the text must be cleaned
    // before BitBtn6 is clicked. A QVERIFY that fails inside a lambda leaves only that lambda, so
    // the next click still happens and callers have to ask whether the test has failed.
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn6)); });
    QVERIFY(f.Button1->isEnabled());
  }

  static void TypeRun(MainWindow& f, const QString& input,
                      const QString& keyword) {
    ReplaceByTyping(f.Memo1, input);
    // The keyword is read back after typing because the key and output that the tests expect are
    // worked out from exactly these letters.
    ReplaceByTyping(f.ComboBox1->lineEdit(), keyword);
    QCOMPARE(f.ComboBox1->currentText(), keyword);
  }

  static void ExpectRunState(MainWindow& f) {
    // Qt's isEnabled() is also false when only a parent widget is disabled, so the button is asked
    // through OwnEnabled instead. Together the three checks describe the window after a finished
    // run, and a refused run must differ from it in the button.
    QVERIFY(!vcl::OwnEnabled(f.Button1));
    QVERIFY(f.GroupBox6->isEnabled());
    QVERIFY(!f.GroupBox8->isEnabled());
  }

 private slots:
  void freshStartSettingsRunBranchOne() {
    Windows w;
    MainWindow& f = *w.main_window;
    QCOMPARE(f.Label15->caption(), QStringLiteral("Zweig 1"));
    // Nothing is typed or chosen first, so the text, keyword and settings the windows start with
    // must already pass all three steps without a warning.
    PrepareRun(f);
    // QVERIFY and QCOMPARE return only from the function they stand in. After a failed helper the
    // slot would carry on with a half-prepared window, hence this check after the helpers that
    // prepare a run.
    if (QTest::currentTestFailed()) return;
    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
    // Only the exclamation mark tells the caption of a finished run from the one shown at the
    // start.
    QCOMPARE(f.Label15->caption(), QStringLiteral("Zweig 1!"));
    QCOMPARE(int{w.texts.Branch}, 1);
    QCOMPARE(w.texts.InputCount, static_cast<int>(w.texts.InputText.size()));
    QCOMPARE(w.texts.OutputText.size(), w.texts.InputText.size());
    // A question mark in the output stands for a letter that could not be worked out for want of a
    // key, as the stream decoding test expects.
    QVERIFY(w.texts.OutputText.find('?') == std::string::npos);
    ExpectRunState(f);
  }

  void fullRunShowsItsResult_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("matrix_entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("output");

    const QString typed =
        QStringLiteral("Angriff im Morgengrauen, Treffpunkt an der Bruecke!");
    const QString plain =
        QStringLiteral("ANGRIFFIMMORGENGRAUENTREFFPUNKTANDERBRUECKE");
    // With A as 0, branch 1 adds key and text: N (13) plus E (4) gives R (17).
    QTest::newRow("encode Vigenère")
        << 0 << 0 << 0 << typed << plain << QStringLiteral("Zweig 1!")
        << QStringLiteral("LRSFVQJUAZZVSSARVMIRYXDSSQTGBXEEZRRCFDIRNOQ");
    // The reversed matrix entry subtracts the key when encoding: A (0) minus L (11) is -11, which
    // wraps to 15, P. That is the arithmetic of standard decoding, so both rows expect branch 2.
    QTest::newRow("encode Vigenère reversed")
        << 0 << 0 << 1 << typed << plain << QStringLiteral("Zweig 2!")
        << QStringLiteral("PJUDVUBWYZDNUQAVNOGRCPFQSULIZXIWBPRGXFGRRGS");
    // Beaufort takes the text from the key: E (4) minus N (13) is -9, which wraps to 17, R.
    QTest::newRow("encode Beaufort")
        << 0 << 1 << 0 << typed << plain
        << QStringLiteral("Dechiffrieren Beaufort mit Keyword Standard")
        << QStringLiteral("LRGXFGZECBXNGKAFNMUJYLVKIGPSBDSEZLJUDVUJJUI");
    // Shorter than the strip: the columns beyond the text stay empty.
    QTest::newRow("decode Vigenère")
        << 1 << 0 << 0 << QStringLiteral("lxfo pvef rnhr")
        << QStringLiteral("LXFOPVEFRNHR") << QStringLiteral("Zweig 2!")
        << QStringLiteral("ATTACKATDAWN");
    // Undoing the reversed entry means adding the key, so branch 1 serves here: P (15) plus L (11)
    // is 26, which wraps to 0, A.
    QTest::newRow("decode Vigenère reversed")
        << 1 << 0 << 1 << QStringLiteral("PPHMPZWHPNLJ")
        << QStringLiteral("PPHMPZWHPNLJ") << QStringLiteral("Zweig 1!")
        << QStringLiteral("ATTACKATDAWN");
    // The same subtraction as in Beaufort encoding brings the text back: E (4) minus L (11) is -7,
    // which wraps to 19, T.
    QTest::newRow("decode Beaufort")
        << 1 << 1 << 0 << QStringLiteral("LLTOLBETLNPR")
        << QStringLiteral("LLTOLBETLNPR") << QStringLiteral("Zweig 3!")
        << QStringLiteral("ATTACKATDAWN");
  }

  void fullRunShowsItsResult() {
    QFETCH(int, direction);
    QFETCH(int, procedure);
    QFETCH(int, matrix_entry);
    QFETCH(QString, typed);
    QFETCH(QString, input);
    QFETCH(QString, caption);
    QFETCH(QString, output);
    Windows w;
    MainWindow& f = *w.main_window;
    ChooseSettings(f, 0, direction, procedure, matrix_entry);
    if (QTest::currentTestFailed()) return;
    TypeRun(f, typed, QStringLiteral("LEMON"));
    if (QTest::currentTestFailed()) return;
    PrepareRun(f);
    if (QTest::currentTestFailed()) return;
    // The cleaned text is checked before the run, so a fault in cleaning is not mistaken for one
    // in the cipher. Spaces and punctuation are gone and small letters have become capitals.
    QCOMPARE(QString::fromStdString(w.texts.InputText), input);

    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });

    QString key;
    // The expected key is the keyword repeated and cut to the text's length: 43 letters need LEMON
    // eight times and then LEM.
    for (int i = 0; i < input.size(); ++i)
      key += QStringLiteral("LEMON")[i % 5];
    QCOMPARE(f.Label15->caption(), caption);
    QCOMPARE(QString::fromStdString(w.texts.OutputText), output);
    QCOMPARE(QString::fromStdString(w.texts.KeyText), key);
    QCOMPARE(w.texts.InputCount, static_cast<int>(input.size()));
    QCOMPARE(f.Memo2->unicodeText(), output);
    QCOMPARE(f.Memo4->unicodeText(), key);
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kKeyRow), StartOf(key));
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kOutputRow),
             StartOf(output));
    QCOMPARE(f.Label12->caption(), CharacterTen(key));
    QCOMPARE(f.Label13->caption(), CharacterTen(output));
    QCOMPARE(f.StatusBar1->panelText(13), QString::number(output.size()));
    ExpectRunState(f);
  }

  void refusedCombinationSaysWhatToChangeAndKeepsTheRun() {
    Windows w;
    MainWindow& f = *w.main_window;
    PrepareRun(f);
    if (QTest::currentTestFailed()) return;
    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
    QCOMPARE(f.Label15->caption(), QStringLiteral("Zweig 1!"));
    QVERIFY(!f.Memo2->unicodeText().isEmpty());

    // A new run of the Key-Repeater "ohne Keyword-Nutzung", which cannot
    // work: the key step builds its key all the same.
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
    // Entry 0 of this group is the choice without the keyword, entry 1 the one with it. The key
    // step accepts either, so the conflict comes to light only at the cipher button.
    QVERIFY(Pick(f.RadioGroup5, 0));
    ReplaceByTyping(f.Memo1,
                    QStringLiteral("Ein Text mit mehr als zwanzig Zeichen"));
    PrepareRun(f);
    if (QTest::currentTestFailed()) return;
    // The key is kept for comparison, to prove that neither the refusal nor the later change of
    // setting rebuilds it.
    const std::string key_text = w.texts.KeyText;
    QCOMPARE(key_text.size(), w.texts.InputText.size());

    const QStringList warnings =
        AnswerWarnings([&] { QVERIFY(Click(f.Button1)); });
    QCOMPARE(warnings, QStringList{kRepeaterNeedsKeyword});
    // Branch 0 means that no branch ran. The caption below still names the earlier run, so the
    // caption alone does not show whether the latest attempt succeeded.
    QCOMPARE(int{w.texts.Branch}, 0);
    QCOMPARE(f.Label15->caption(), QStringLiteral("Zweig 1!"));
    QVERIFY(w.texts.OutputText.empty());
    QCOMPARE(w.texts.KeyText, key_text);
    QCOMPARE(w.texts.InputCount, static_cast<int>(w.texts.InputText.size()));
    QCOMPARE(f.Memo2->unicodeText(), QString());
    const QString key = QString::fromStdString(key_text);
    QCOMPARE(f.Memo4->unicodeText(), key);
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kKeyRow), StartOf(key));
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kOutputRow),
             StartOf(QString()));
    QCOMPARE(f.Label12->caption(), CharacterTen(key));
    QCOMPARE(f.Label13->caption(), QString());
    QCOMPARE(f.StatusBar1->panelText(13), QStringLiteral("0"));
    QVERIFY(f.GroupBox6->isEnabled());
    QVERIFY(!f.GroupBox8->isEnabled());

    // Nothing was used up: the setting the warning names is changed and the
    // same key runs.
    QVERIFY(f.Button1->isEnabled());
    QVERIFY(Pick(f.RadioGroup5, 1));
    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
    QCOMPARE(int{w.texts.Branch}, 1);
    QCOMPARE(f.Label15->caption(), QStringLiteral("Zweig 1!"));
    QCOMPARE(w.texts.KeyText, key_text);
    QCOMPARE(w.texts.OutputText.size(), w.texts.InputText.size());
    QCOMPARE(f.Memo2->unicodeText(),
             QString::fromStdString(w.texts.OutputText));
    ExpectRunState(f);
  }

  // The longest captions name procedure, direction, matrix entry and key
  // mode; each one ends before the buttons of the tests panel.
  void everyBranchCaptionFitsBesideTheButtons() {
    Windows w;
    MainWindow& f = *w.main_window;
    // Branches count from 1, since 0 stands for no run. QRect's right() is left plus width minus
    // one, so the strict comparison rules out any shared pixel column: a label at 10 with width 20
    // ends at 29, and a button starting at 30 passes.
    for (int branch = 1; branch <= core::kLastBranch; ++branch) {
      f.Label15->setCaption(QString::fromUtf8(core::BranchCaption(branch)));
      QVERIFY2(f.Label15->geometry().right() < f.BitBtn7->geometry().left(),
               qPrintable(f.Label15->caption()));
    }
  }

  void keyMemoAsksForTheKeyOnlyWhenDecodingAStream() {
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(f.Memo4->placeholderText().isEmpty());
    for (int mode = 0; mode < 5; ++mode) {
      for (int direction = 0; direction < 2; ++direction) {
        // Either order of picking gives the same.
        if (mode % 2 == 0) QVERIFY(Pick(f.RadioGroup2, direction));
        QVERIFY(Pick(f.RadioGroup1, mode));
        if (mode % 2 == 1) QVERIFY(Pick(f.RadioGroup2, direction));
        // The hint may be missing in every combination except mode 2 with direction 1.
        QCOMPARE(f.Memo4->placeholderText().isEmpty(),
                 mode != 2 || direction != 1);
      }
    }
    QVERIFY(Pick(f.RadioGroup1, 2));
    QVERIFY(Pick(f.RadioGroup2, 1));
    QCOMPARE(f.Memo4->placeholderText(),
             QStringLiteral("Stromchiffre entschlüsseln: hier den Schlüssel "
                            "der Verschlüsselung einfügen (Strg+V), dann "
                            "„Alle Eingaben gültig???“ drücken."));
  }

  // Decoding a stream cipher takes the key of its encoding from the key
  // memo, where the user pasted it, instead of drawing a new one.
  void streamDecodingTakesTheKeyBroughtBack_data() {
    // Null and empty differ here: the test pastes nothing only when the value is null.
    QTest::addColumn<QString>("pasted");  // into the key memo; null: nothing
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("output");
    const QString plain = QStringLiteral("ATTACKATDAWN");
    // One question mark for each of the twelve letters of the input. An unusable key does not stop
    // the run, it only leaves every letter unknown.
    const QString unknown(12, u'?');
    const QStringList none;
    QTest::newRow("as shown after encoding")
        << QStringLiteral("LEMONLEMONLE") << QStringLiteral("LEMONLEMONLE")
        << none << plain;
    // Spaces and the line break are dropped and the letters become capitals: 5 + 5 + 2 letters
    // make the twelve that are needed.
    QTest::newRow("in blocks, two lines, small letters")
        << QStringLiteral("lemon lemon\nle") << QStringLiteral("LEMONLEMONLE")
        << none << plain;
    // Of fifteen pasted letters the first twelve are used and the rest are cut off.
    QTest::newRow("longer than the text")
        << QStringLiteral("LEMONLEMONLEMON") << QStringLiteral("LEMONLEMONLE")
        << none << plain;
    QTest::newRow("shorter than the text")
        << QStringLiteral("LEMONLEMON") << QString()
        << QStringList{QStringLiteral(
               "Achtung: Der eingefügte Schlüssel ist kürzer als der "
               "Eingabetext!")}
        << unknown;
    QTest::newRow("nothing pasted")
        << QString() << QString()
        << QStringList{QStringLiteral(
               "Achtung: Zum Entschlüsseln der Stromchiffre bitte den "
               "Schlüssel der Verschlüsselung in das Feld „Aktueller "
               "Gesamtschlüssel“ einfügen!")}
        << unknown;
  }

  void streamDecodingTakesTheKeyBroughtBack() {
    QFETCH(QString, pasted);
    QFETCH(QString, key);
    QFETCH(QStringList, warnings);
    QFETCH(QString, output);
    Windows w;
    MainWindow& f = *w.main_window;
    ChooseSettings(f, 2, 1, 0, 0);
    if (QTest::currentTestFailed()) return;
    ReplaceByTyping(f.Memo1, QStringLiteral("LXFOPVEFRNHR"));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    // The paste has to come before BitBtn6, because that click is what reads the key memo and
    // turns its content into the key.
    if (!pasted.isNull()) Paste(f.Memo4, pasted);

    QCOMPARE(AnswerWarnings([&] { QVERIFY(Click(f.BitBtn6)); }), warnings);
    QCOMPARE(QString::fromStdString(w.texts.KeyText), key);
    // A key that cannot be used stays in view as it was pasted.
    QCOMPARE(f.Memo4->unicodeText(), warnings.isEmpty() ? key : pasted);
    QVERIFY(f.Button1->isEnabled());

    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
    // The branch follows from the settings alone, so it is the same with a usable key and without
    // one.
    QCOMPARE(int{w.texts.Branch}, 15);
    QCOMPARE(
        f.Label15->caption(),
        QStringLiteral("Dechiffrieren Vigenère Standard mit Stromchiffre"));
    QCOMPARE(QString::fromStdString(w.texts.OutputText), output);
    QCOMPARE(f.Memo2->unicodeText(), output);
    ExpectRunState(f);
  }

  void autoKeyDecodingGrowsItsKeyFromTheKeyword_data() {
    QTest::addColumn<int>("procedure");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Vigenère")
        << 0 << QStringLiteral("QNXEPVYTWTWP")
        << QStringLiteral("Dechiffrieren Vigenère Standard mit Auto-Key");
    QTest::newRow("Beaufort")
        << 1 << QStringLiteral("QBLELBYHQTEP")
        << QStringLiteral("Dechiffrieren Beaufort Standard mit Auto-Key");
  }

  void autoKeyDecodingGrowsItsKeyFromTheKeyword() {
    QFETCH(int, procedure);
    QFETCH(QString, input);
    QFETCH(QString, caption);
    Windows w;
    MainWindow& f = *w.main_window;
    ChooseSettings(f, 1, 1, procedure, 0);
    if (QTest::currentTestFailed()) return;
    TypeRun(f, input, QStringLiteral("QUEENLY"));
    if (QTest::currentTestFailed()) return;
    PrepareRun(f);
    if (QTest::currentTestFailed()) return;
    // The key step left primer and notice; the blender group is open.
    QVERIFY(w.texts.KeyText.size() > 7 + 12);
    QVERIFY(f.GroupBox8->isEnabled());

    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });

    const QString plain = QStringLiteral("ATTACKATDAWN");
    // The first seven letters are decoded with QUEENLY and yield ATTACKA, whose first five letters
    // then serve as the key for the remaining five. In the Vigenère row the eighth letter is T
    // (19) minus A (0), which gives T.
    const QString key = QStringLiteral("QUEENLYATTAC");
    QCOMPARE(f.Label15->caption(), caption);
    QCOMPARE(QString::fromStdString(w.texts.OutputText), plain);
    QCOMPARE(QString::fromStdString(w.texts.KeyText), key);
    QCOMPARE(f.Memo2->unicodeText(), plain);
    QCOMPARE(f.Memo4->unicodeText(), key);
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kKeyRow), StartOf(key));
    QCOMPARE(RowCaptions(f.strip(), AnalysisStrip::kOutputRow), StartOf(plain));
    QCOMPARE(f.Label12->caption(), QStringLiteral("T"));
    QCOMPARE(f.Label13->caption(), QStringLiteral("A"));
    QCOMPARE(f.StatusBar1->panelText(13), QStringLiteral("12"));
    ExpectRunState(f);
  }
};

// This supplies main() with an application object, which widgets need, and runs the private slots.
// The moc file is included below because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_MAIN(CipherRunTest)
#include "cipher_run_test.moc"
