// The command-line tool gives what the window gives: the same files run
// through the real window (opened into the memos, the buttons clicked) and
// through `vigenere` with the window's settings, byte for byte.
#include <QTemporaryDir>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "cli/vigenere_cli.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/memo_files.h"
#include "window_test_support.h"

using testing_ui::Choose;
using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::Windows;

namespace {

// A plain text with umlauts, digits and typographic quotes, in Windows-1252
// (the window and the tool both detect it), and a running key in UTF-8.
const QByteArray kPlain(
    "\x84Wer eine Nachricht vor allen fremden Augen verbirgt\x93, braucht "
    "Geduld, ein gutes Ged\xE4"
    "chtnis und ein Kennwort. Am 14. M\xE4rz "
    "1987 schrieb die Zeitung \xFC"
    "ber die Kunst, Geheimnisse zu "
    "bewahren.\r\n");
const QByteArray kRunningKey =
    QStringLiteral(
        "Von der Kunst, Geheimnisse zu bewahren: Solange Menschen einander "
        "Nachrichten schicken, gibt es auch den Wunsch, dass nicht jeder "
        "sie lesen möge. Ein Feldherr will seine Befehle vor dem Gegner "
        "verbergen, ein Kaufmann seine Preise vor der Konkurrenz.")
        .toUtf8();

// Runs the tool in-process with an empty stdin. A failing run only logs its stderr; the caller's
// comparison then fails because the text lacks what the window produced. One trailing newline is
// removed, since the tool ends its text with one and the window's output text has none. A second
// newline would stay and show up as a difference.
std::string RunTool(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::Run(args, in, out, err);
  if (code != cli::kOk) qWarning("vigenere: %s", err.str().c_str());
  std::string text = out.str();
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Goes through the MemoFiles child, so bytes are read and decoded as the window does it. The memo
// must own such a child, because the pointer is used unchecked.
bool Load(vcl::Memo* memo, const QString& path) {
  return memo->findChild<vcl::MemoFiles*>()->load(path);
}

// The numbers are item indices of the window's radio groups. For example, {"stream decode", 2, 1,
// 1, 0} is key mode stream, decoding, Beaufort, standard matrix.
struct Case {
  const char* name;
  int key_mode;
  int direction;
  int procedure;
  int matrix;
};

}  // namespace

class CliMatchesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKeyModeGivesTheWindowsOutput_data() {
    QTest::addColumn<int>("key_mode");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("matrix");
    const Case cases[] = {
        {"repeater", 0, 0, 0, 0},        {"repeater beaufort", 0, 0, 1, 0},
        {"repeater decode", 0, 1, 0, 1}, {"autokey", 1, 0, 0, 0},
        {"autokey decode", 1, 1, 1, 0},  {"stream", 2, 0, 0, 1},
        {"stream decode", 2, 1, 1, 0},   {"running", 3, 0, 1, 0},
        {"extended", 4, 0, 0, 0},        {"extended decode", 4, 1, 0, 1},
    };
    for (const Case& c : cases) {
      QTest::newRow(c.name)
          << c.key_mode << c.direction << c.procedure << c.matrix;
    }
  }

  void everyKeyModeGivesTheWindowsOutput() {
    QFETCH(int, key_mode);
    QFETCH(int, direction);
    QFETCH(int, procedure);
    QFETCH(int, matrix);
    QTemporaryDir dir;
    const QString plain = dir.filePath("klartext.txt");
    const QString running = dir.filePath("running.txt");
    // Raw bytes are written without text translation, so the CR LF in the plain text survives on
    // every platform. Each QFile closes at the end of its pass, which flushes the data before the
    // window or the tool reads it.
    for (const auto& [path, bytes] :
         {std::pair{plain, kPlain}, std::pair{running, kRunningKey}}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    // Nothing creates this file here; the tool writes it through --key-out.
    const std::string key_file = dir.filePath("schluessel.txt").toStdString();

    Windows w;
    MainWindow& f = *w.main_window;
    ExpectNoWarning([&] {
      // The direction is set before any text is loaded. Encoding is the start setting and needs no
      // click.
      if (direction == 1) QVERIFY(Choose(f.RadioGroup2, 1));
      QVERIFY(Load(f.Memo1, plain));
      QVERIFY(Click(f.BitBtn1));
      QVERIFY(Click(f.BitBtn2));
      QVERIFY(Choose(f.RadioGroup1, key_mode));
      QVERIFY(Choose(f.RadioGroup3, procedure));
      QVERIFY(Choose(f.RadioGroup6, matrix));
      // Mode 3 needs its key text in Memo3 before the key step on BitBtn6, which builds the key
      // that Button1 then uses.
      if (key_mode == 3) {
        QVERIFY(Load(f.Memo3, running));
        QVERIFY(Click(f.BitBtn5));
      }
      // Decoding a stream cipher takes the key from a file in the key
      // memo; the running-key text serves as one.
      if (key_mode == 2 && direction == 1) QVERIFY(Load(f.Memo4, running));
      QVERIFY(Click(f.BitBtn6));
      QVERIFY(Click(f.Button1));
    });

    // The order must follow the items of RadioGroup1, because key_mode indexes both: 3 picks
    // "running" here and the fourth item there.
    const char* const modes[] = {"repeater", "autokey", "stream", "running",
                                 "extended"};
    std::vector<std::string> args = {direction == 0 ? "encode" : "decode",
                                     "--key-mode",
                                     modes[key_mode],
                                     "--procedure",
                                     procedure == 0 ? "vigenere" : "beaufort",
                                     "--matrix",
                                     matrix == 0 ? "standard" : "revers",
                                     "--key-out",
                                     key_file,
                                     plain.toStdString()};
    // The keyword is read from the window, not repeated as a literal, so both sides use the same
    // one even if the start setting changes. Stream and running key take their key from elsewhere.
    if (key_mode != 2 && key_mode != 3) {
      args.insert(args.end(), {"--keyword", f.ComboBox1->ansiText()});
    }
    if (key_mode == 4) {
      args.insert(args.end(), {"--blender", f.Edit2->ansiText()});
    }
    if (key_mode == 3) {
      args.insert(args.end(), {"--running-key", running.toStdString()});
    }
    // Encoding draws the key at random, so the outputs agree only with equal seeds. Decoding gets
    // no seed but the same file that was loaded into Memo4.
    if (key_mode == 2) {
      // The test windows draw their stream from this seed.
      if (direction == 0) args.insert(args.end(), {"--seed", "2024"});
      if (direction == 1) {
        args.insert(args.end(), {"--stream-key", running.toStdString()});
      }
    }
    // RunTool runs inside this comparison and also writes the key file, so the file can be opened
    // only afterwards.
    QCOMPARE(QByteArray::fromStdString(RunTool(args)),
             QByteArray::fromStdString(f.texts().OutputText));
    // Two empty outputs would also compare equal; this rules that out.
    QVERIFY(!f.texts().OutputText.empty());
    QFile key(QString::fromStdString(key_file));
    QVERIFY(key.open(QIODevice::ReadOnly));
    // The key file is UTF-8 and ends in a newline that the memo's text does not have.
    QCOMPARE(key.readAll(), f.Memo4->unicodeText().toUtf8() + "\n");
  }
};

QTEST_MAIN(CliMatchesWindowTest)
#include "cli_matches_window_test.moc"
