// The command-line tool against the engine: every command on a table of
// cases, its exit codes and messages, and --help naming every option.
#include "cli/vigenere_cli.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/break_command.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/periodicity.h"
#include "core/blocks.h"
#include "core/branches.h"
#include "core/cipher.h"
#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/random_source.h"
#include "core/text_cleaning.h"
#include "core/text_encoding.h"
#include "tests/core/branch_by_index.h"
#include "tests/core/random_letters.h"

namespace {

namespace fs = std::filesystem;

// Has no default values: RunCli fills it in one go from the exit code and the two streams.
struct Result {
  int code;
  std::string out;
  std::string err;
};

// Calls the tool in this process with string streams in place of the standard ones. Without
// `input`, standard input is at its end from the start.
Result RunCli(const std::vector<std::string>& args,
              const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::Run(args, in, out, err);
  return {code, out.str(), err.str()};
}

// A scratch folder, removed at the end of the test.
class TempDir {
 public:
  // The counter next to the process id keeps folders apart when several are made in one process,
  // one after the other or at the same time.
  TempDir() {
    path_ = fs::temp_directory_path() /
            ("vigenere_cli_test_" + std::to_string(::getpid()) + "_" +
             std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  // Replaces a file of the same name, which some tests use to feed one path with new bytes. The
  // temporary stream closes with its statement, so the file is complete on return.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const fs::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  // Only joins the names. Nothing is created, so it also serves for files that the tool is to
  // write or is to find missing.
  std::string Path(const std::string& name) const {
    return (path_ / name).string();
  }

 private:
  // Shared by all folders of the process and counted up without a lock, so folders must be made
  // from one thread.
  static inline int counter_ = 0;
  fs::path path_;
};

// Gives the empty string for a file that is missing. Where a test expects an empty file, this
// alone does not show that the file was written.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream s;
  s << file.rdbuf();
  return s.str();
}

// A German plain text of a few hundred letters, with umlauts, digits and
// punctuation, in UTF-8.
const std::string kPlain =
    "Wer eine Nachricht vor allen fremden Augen verbirgt, braucht mehr als "
    "ein Alphabet: Geduld, ein gutes Gedächtnis und ein Kennwort, das er nie "
    "aufschreibt. Am 14. März 1987 schrieb die Zeitung über die Kunst, "
    "Geheimnisse zu bewahren, solange Menschen einander Nachrichten "
    "schicken. Größere Texte lassen sich leichter brechen als kurze.\n";

// Cleaned, this key has 316 letters and kPlain has 300, so the key lasts to the end of the text.
const std::string kRunningKey =
    "Von der Kunst, Geheimnisse zu bewahren: Solange Menschen einander "
    "Nachrichten schicken, gibt es auch den Wunsch, dass nicht jeder sie "
    "lesen möge. Ein Feldherr will seine Befehle vor dem Gegner verbergen, "
    "ein Kaufmann seine Preise vor der Konkurrenz und ein Liebender seine "
    "Zeilen vor neugierigen Blicken. Dafür gibt es seit Jahrhunderten "
    "Verfahren, die mit Schlüsseln arbeiten.";

// What the window does for one run: clean, build the key, pick and run the
// branch. Empty when the window would warn.
struct Expected {
  // Stays false when building the key gives a warning or no branch fits; the two texts are then
  // empty and must not be compared.
  bool ok = false;
  std::string output;
  std::string key;
};

// Reaches the result by calling the engine's parts directly, without the tool. The order matters:
// the key is built against the cleaned text, and the branch gets that same text together with the
// built key.
Expected WindowRun(const core::KeySettings& settings, int procedure,
                   int keyword_use, int matrix, const std::string& input_utf8,
                   uint32_t seed) {
  // Must be the number the tool gets as --seed, or the two would draw different stream keys.
  core::SeededRandomSource random(seed);
  const std::string input = core::CleanText(core::DecodeText(input_utf8));
  const core::KeyBuildResult key = core::BuildKeyText(settings, input, random);
  if (key.Warning != core::KeyWarning::kNone) return {};
  const core::BranchChoice choice = testing_core::ChooseBranchByIndex(
      static_cast<int>(settings.KeyMode), static_cast<int>(settings.Direction),
      procedure, keyword_use, matrix);
  // Branch 0 means that the combination has no cipher procedure.
  if (choice.branch == 0) return {};
  const core::CipherResult result =
      core::RunBranch(choice.branch, input, key.KeyText, settings.Keyword,
                      settings.BlenderLetter);
  // The key is the one the branch hands back, which is what --key-out is compared with, not the
  // one that BuildKeyText gave.
  return {true, result.OutputText, result.KeyText};
}

// The order is that of the numbers of core::KeyMode, since the test below casts the same index to
// the enum. Stream, for one, is 2.
const char* const kModeNames[] = {"repeater", "autokey", "stream", "running",
                                  "extended"};

// Every key mode, direction, procedure, keyword use and matrix entry: the
// tool gives what the engine gives, or the window's warning.
TEST(VigenereCliTest, EverySettingMatchesTheEngine) {
  TempDir dir;
  const std::string running = dir.Write("running.txt", kRunningKey);
  // Counts the combinations that gave a cipher text. Without the check at the end, the test would
  // also pass if every one of them ended in a warning.
  int runs = 0;
  // The five loops give 80 combinations. The two skipped cases take out 8 each, which leaves 64.
  for (int mode = 0; mode < 5; ++mode) {
    const auto key_mode = static_cast<core::KeyMode>(mode);
    for (int direction = 0; direction < 2; ++direction) {
      for (int procedure = 0; procedure < 2; ++procedure) {
        for (int use = 0; use < 2; ++use) {
          for (int matrix = 0; matrix < 2; ++matrix) {
            // The window sets "Keyword-Nutzung" itself in these modes.
            if ((key_mode == core::kRunningKey && use == 1) ||
                (key_mode == core::kExtendedAutoKey && use == 0)) {
              continue;
            }
            core::KeySettings settings;
            settings.KeyMode = key_mode;
            settings.Direction = static_cast<core::Direction>(direction);
            // The tool is given "anker" below: it has to turn the keyword into capitals to match.
            settings.Keyword = "ANKER";
            // No --primer is passed, so this expects the tool to take the keyword as the start
            // word.
            settings.PrimerText = "ANKER";
            settings.InsertPosition = 3;
            settings.BlenderLetter = "Q";
            settings.RunningKeyText =
                core::CleanText(core::DecodeText(kRunningKey));
            // Decoding a stream cipher takes its key from a file.
            settings.EnteredKeyText = core::DecodeText(kRunningKey);
            std::vector<std::string> args = {
                direction == 0 ? "encode" : "decode",
                "--key-mode",
                kModeNames[mode],
                "-k",
                "anker",
                "-p",
                "3",
                "--procedure",
                procedure == 0 ? "vigenere" : "beaufort",
                "--matrix",
                matrix == 0 ? "standard" : "revers",
                "--keyword-use",
                use == 0 ? "without" : "with",
                "--key-out",
                dir.Path("key.txt")};
            if (key_mode == core::kExtendedAutoKey) {
              args.insert(args.end(), {"--blender", "Q"});
            }
            if (key_mode == core::kRunningKey) {
              args.insert(args.end(), {"--running-key", running});
            }
            // Each direction gets only the option it accepts: --stream-key is an error when
            // encoding, and --seed is one in every mode but stream. That is why neither stands in
            // the common list.
            if (key_mode == core::kStreamKey) {
              if (direction == 0) {
                args.insert(args.end(), {"--seed", "77"});
              } else {
                args.insert(args.end(), {"--stream-key", running});
              }
            }
            const Expected expected =
                WindowRun(settings, procedure, use, matrix, kPlain, 77);
            // Decoding starts from the plain text as well. Any letters will do, because the two
            // results only have to be equal, not readable.
            const Result result = RunCli(args, kPlain);
            SCOPED_TRACE(testing::PrintToString(args));
            // Where the engine gives no result, the tool must fail, print no text and say
            // something. Which words it uses is left to the error cases further down.
            if (!expected.ok) {
              EXPECT_EQ(result.code, cli::kFailed);
              EXPECT_EQ(result.out, "");
              EXPECT_NE(result.err, "");
              continue;
            }
            ++runs;
            EXPECT_EQ(result.code, cli::kOk) << result.err;
            // The engine works in Windows-1252 and the tool prints UTF-8 with a line end, so the
            // expected text is converted before it is compared.
            EXPECT_EQ(result.out, core::Cp1252ToUtf8(expected.output) + "\n");
            EXPECT_EQ(ReadFile(dir.Path("key.txt")),
                      core::Cp1252ToUtf8(expected.key) + "\n");
          }
        }
      }
    }
  }
  EXPECT_GT(runs, 30);
}

// Encoding cleans the text first, so what comes back is the cleaned text and not the original with
// its spaces and umlauts. The line end of the first output is dropped when the second call cleans
// its input.
TEST(VigenereCliTest, EncodedTextDecodesBack) {
  const Result encoded = RunCli({"encode", "-k", "ANKER"}, kPlain);
  ASSERT_EQ(encoded.code, cli::kOk) << encoded.err;
  const Result decoded = RunCli({"decode", "-k", "ANKER"}, encoded.out);
  ASSERT_EQ(decoded.code, cli::kOk) << decoded.err;
  EXPECT_EQ(decoded.out, core::CleanText(core::DecodeText(kPlain)) + "\n");
}

// One call that must succeed. `name` becomes part of the test's name, so it may hold only letters
// and digits and must be unique in the table.
struct TextCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class VigenereCliTextTest : public testing::TestWithParam<TextCase> {};

// Standard error must stay empty too, so a warning that comes with the right output is still a
// failure.
TEST_P(VigenereCliTextTest, Prints) {
  const Result result = RunCli(GetParam().args, GetParam().input);
  EXPECT_EQ(result.code, cli::kOk) << result.err;
  EXPECT_EQ(result.out, GetParam().expected);
  EXPECT_EQ(result.err, "");
}

// EncodeRepeater by hand: AAAAZZZ under ABCABCA gives A, B, C, A, then Z+B = A, Z+C = B and Z+A =
// Z. In Count, two of three letters are 66,67 percent, with a decimal comma, and letters that do
// not occur are listed as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, VigenereCliTextTest,
    testing::Values(TextCase{"CleanUtf8",
                             {"clean"},
                             "Grüße, 1990!",
                             "GRUESZEEINSNEUNNEUNNULL\n"},
                    TextCase{"CleanUtf8Bom",
                             {"clean"},
                             "\xEF\xBB\xBFGrüße, 1990!",
                             "GRUESZEEINSNEUNNEUNNULL\n"},
                    TextCase{"CleanCp1252",
                             {"clean", "-"},
                             "Gr\xFC\xDF"
                             "e, 1990!",
                             "GRUESZEEINSNEUNNEUNNULL\n"},
                    TextCase{"CleanEmpty", {"clean"}, "", "\n"},
                    TextCase{"CleanBlocks",
                             {"clean", "--blocks"},
                             "abcdefghijk",
                             "ABCDE FGHIJ K\n"},
                    TextCase{"EncodeRepeater",
                             {"encode", "--keyword=ABC"},
                             "aaaa zzz",
                             "ABCAABZ\n"},
                    TextCase{"EncodeBlocks",
                             {"encode", "-k", "B", "--blocks"},
                             "abcdefg",
                             "BCDEF GH\n"},
                    TextCase{"DecodeRepeater",
                             {"decode", "-k", "ABC"},
                             "ABCABCYZ",
                             "AAAAAAYY\n"},
                    TextCase{
                        "Count",
                        {"count"},
                        "Aab",
                        "A\t2\t66,67\nB\t1\t33,33\nC\t0\t0,00\nD\t0\t0,00\n"
                        "E\t0\t0,00\nF\t0\t0,00\nG\t0\t0,00\nH\t0\t0,00\n"
                        "I\t0\t0,00\nJ\t0\t0,00\nK\t0\t0,00\nL\t0\t0,00\n"
                        "M\t0\t0,00\nN\t0\t0,00\nO\t0\t0,00\nP\t0\t0,00\n"
                        "Q\t0\t0,00\nR\t0\t0,00\nS\t0\t0,00\nT\t0\t0,00\n"
                        "U\t0\t0,00\nV\t0\t0,00\nW\t0\t0,00\nX\t0\t0,00\n"
                        "Y\t0\t0,00\nZ\t0\t0,00\nSumme\t3\n"}),
    [](const auto& info) { return info.param.name; });

TEST(VigenereCliTest, AnalyseShowsTheThreeTestsFigures) {
  // The text is doubled to 600 letters, which gives the statistics more to work on than a single
  // copy.
  const Result encoded = RunCli({"encode", "-k", "ANKER"}, kPlain + kPlain);
  ASSERT_EQ(encoded.code, cli::kOk);
  const Result result = RunCli({"analyse", "--lang", "de"}, encoded.out);
  ASSERT_EQ(result.code, cli::kOk) << result.err;
  // The engine's functions get the bare letters, so the line end that the tool prints is cut off.
  const std::string letters = encoded.out.substr(0, encoded.out.size() - 1);
  const auto friedman =
      core::analysis::Friedman(letters, core::analysis::Language::kGerman);
  const auto kappa = core::analysis::Kappa(letters);
  char ic[32];
  std::snprintf(ic, sizeof ic, "%.4f", friedman.index_of_coincidence);
  std::string ic_text = ic;
  // An index of coincidence lies between 0 and 1, so "%.4f" puts the point at place 1, as in
  // 0.0650. The tool writes a comma there.
  ic_text[1] = ',';
  // The expected figures are computed here by the engine, so the test holds the tool to passing
  // them on and not to particular numbers. Each line is looked for by itself, wherever it stands
  // in the output.
  for (const std::string& line :
       {"Buchstaben: " + std::to_string(letters.size()) + "\n",
        "Koinzidenzindex: " + ic_text + "\n",
        "Beste Spaltenlänge: " + std::to_string(friedman.best_length) + "\n",
        "Geschätzte Periode: " + std::to_string(kappa.estimated_period) + "\n",
        "Schlüssellänge aus allen drei Tests: " +
            std::to_string(core::analysis::EstimateKeyLength(
                letters, core::analysis::Language::kGerman)) +
            "\n"}) {
    EXPECT_NE(result.out.find(line), std::string::npos) << line;
  }
}

TEST(VigenereCliTest, BreakFindsKeyVariantAndPlainText) {
  std::string plain;
  // Four copies make 1200 letters, or 240 under each of the five key letters.
  for (int i = 0; i < 4; ++i) plain += kPlain;
  const Result encoded =
      RunCli({"encode", "-k", "ANKER", "--procedure", "beaufort"}, plain);
  ASSERT_EQ(encoded.code, cli::kOk);
  const Result result = RunCli({"break", "--lang", "de"}, encoded.out);
  ASSERT_EQ(result.code, cli::kOk) << result.err;
  // The default options have to mean the same as "--lang de" for this comparison to hold.
  const auto expected =
      core::analysis::BreakCipher(encoded.out, core::analysis::BreakOptions{});
  // Checked against the known key as well, because the tool and the engine could otherwise agree
  // on a wrong one.
  EXPECT_EQ(expected.key, "ANKER");
  EXPECT_EQ(
      result.out,
      "Schlüsselart: Key-Repeater\nSchlüssellänge: 5\nVerfahren: " +
          std::string(core::analysis::VariantName(expected.variant)) +
          "\nSchlüssel: ANKER\nZuverlässigkeit: " +
          [&] {
            // The same exchange of point for comma as for the index above. It relies on a
            // confidence with a single digit before the point.
            char c[16];
            std::snprintf(c, sizeof c, "%.2f", expected.confidence);
            std::string s = c;
            s[1] = ',';
            return s;
          }() +
          "\nKlartext:\n" + expected.plaintext + "\n");
  EXPECT_EQ(expected.plaintext, core::CleanText(core::DecodeText(plain)));
}

// Every key mode the window can encode with, broken without its key: the
// mode recognised (or given) and named as in "Key-Verwendung", its key
// lines, and the plain text.
struct BreakModeCase {
  std::vector<std::string> encode;  // options of encode
  std::vector<std::string> mode;    // options of break
  // The very first line of the output.
  std::string mode_line;
  // Whole lines that must appear somewhere below the first. The list need not be complete: lines
  // left out here are not checked.
  std::vector<std::string> key_lines;
};

void PrintTo(const BreakModeCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.encode) << " "
      << testing::PrintToString(c.mode);
}

class BreakModeTest : public ::testing::TestWithParam<BreakModeCase> {};

// Encodes kPlain with the case's options, gives the cipher text to break without the key, and
// checks the output from top to bottom: the mode, the key lines, then the text.
TEST_P(BreakModeTest, NamesTheModeItsKeyAndThePlainText) {
  const BreakModeCase& c = GetParam();
  std::vector<std::string> encode = {"encode"};
  encode.insert(encode.end(), c.encode.begin(), c.encode.end());
  const Result encoded = RunCli(encode, kPlain);
  ASSERT_EQ(encoded.code, cli::kOk) << encoded.err;
  std::vector<std::string> args = {"break"};
  args.insert(args.end(), c.mode.begin(), c.mode.end());
  const Result result = RunCli(args, encoded.out);
  ASSERT_EQ(result.code, cli::kOk) << result.err;
  EXPECT_EQ(result.err, "");
  // rfind with position 0 can match only at the start, so this asks whether the output begins with
  // the line.
  EXPECT_EQ(result.out.rfind(c.mode_line + "\n", 0), 0u) << result.out;
  // The line ends on both sides make the match cover a whole line: "Schlüssel: ANKER" is not found
  // in a line with a longer key.
  for (const std::string& line : c.key_lines) {
    EXPECT_NE(result.out.find("\n" + line + "\n"), std::string::npos) << line;
  }
  const size_t plain_at = result.out.find("\nKlartext:\n");
  ASSERT_NE(plain_at, std::string::npos);
  // 11 is the length of the heading searched for: nine characters of "Klartext:" and a line end on
  // either side.
  const std::string plain = result.out.substr(plain_at + 11);
  const std::string expected = core::CleanText(core::DecodeText(kPlain)) + "\n";
  ASSERT_EQ(plain.size(), expected.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    // A "?" marks a letter that break does not claim to know. Every letter it does give must be
    // the right one, and the equal sizes above keep the two texts in step.
    if (plain[i] != '?') {
      EXPECT_EQ(plain[i], expected[i]) << i;
    }
  }
}

// A case with an empty second list leaves it to break to recognise the mode; the others name it.
// Both ways of writing an option, "--mode autokey" and "--mode=autokey", are covered.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakModeTest,
    ::testing::Values(
        BreakModeCase{{"-k", "ANKER"},
                      {},
                      "Schlüsselart: Key-Repeater",
                      {"Schlüssel: ANKER", "Verfahren: Vigenère"}},
        // A keyword set in from a later position (300 letters, which the
        // keyword length does not divide): where it starts.
        BreakModeCase{{"-k", "ZEITUNG", "-p", "40"},
                      {},
                      "Schlüsselart: Key-Repeater",
                      {"Schlüssel: ZEITUNG", "Einfügeposition: 40"}},
        BreakModeCase{{"-k", "GEHEIMNIS", "-p", "12", "-v", "beaufort"},
                      {"--mode", "repeater"},
                      "Schlüsselart: Key-Repeater",
                      {"Verfahren: Beaufort", "Schlüssel: GEHEIMNIS",
                       "Einfügeposition: 12"}},
        BreakModeCase{{"-m", "autokey", "-k", "PRIMER"},
                      {},
                      "Schlüsselart: Auto-Key - Klassisch",
                      {"Startwort: PRIMER", "Länge des Startworts: 6",
                       "Verfahren: Vigenère"}},
        BreakModeCase{{"-m", "autokey", "-k", "QUEENLY", "-x", "revers"},
                      {"--mode", "autokey"},
                      "Schlüsselart: Auto-Key - Klassisch",
                      {"Startwort: QUEENLY", "Verfahren: Vigenère revers"}},
        BreakModeCase{{"-m", "autokey", "-k", "XYZ", "-v", "beaufort"},
                      {"--mode=autokey", "--variant", "beaufort"},
                      "Schlüsselart: Auto-Key - Klassisch",
                      {"Startwort: XYZ", "Verfahren: Beaufort"}},
        BreakModeCase{
            {"-m", "extended", "-k", "GEHEIMNIS", "-b", "K", "-p", "30"},
            {},
            "Schlüsselart: Auto-Key - Erweitert",
            {"Verfahren: Vigenère", "Keyword: ?????????"}},
        BreakModeCase{{"-m", "extended", "-k", "WORT", "-b", "Q", "-p", "2",
                       "-v", "beaufort"},
                      {"--mode", "extended"},
                      "Schlüsselart: Auto-Key - Erweitert",
                      {"Verfahren: Beaufort"}}));

// Under the keyword of the extended auto-key nothing can be known: those
// letters are "?", and the output says why.
TEST(VigenereCliTest, BreakMarksWhatTheExtendedAutoKeyHides) {
  const Result encoded = RunCli(
      {"encode", "-m", "extended", "-k", "GEHEIMNIS", "-b", "K", "-p", "30"},
      kPlain);
  ASSERT_EQ(encoded.code, cli::kOk);
  const Result result = RunCli({"break", "--mode", "extended"}, encoded.out);
  ASSERT_EQ(result.code, cli::kOk) << result.err;
  const std::string plain =
      result.out.substr(result.out.find("\nKlartext:\n") + 11);
  // Positions count from 1, so a keyword put in at 30 begins at index 29. GEHEIMNIS has nine
  // letters and so hides nine.
  EXPECT_EQ(plain.substr(29, 9), "?????????");
  EXPECT_NE(result.out.find("Unbekannt: Positionen "), std::string::npos);
  EXPECT_NE(result.out.find("unter dem Keyword"), std::string::npos);
}

// The running key: both streams are language, so the output offers both,
// the plain text and the key text, side by side.
TEST(VigenereCliTest, BreakGivesBothStreamsOfARunningKey) {
  TempDir dir;
  // Cleaned here as well, because the key is cut from these letters and both streams are compared
  // with them below.
  const std::string cleaned = core::CleanText(core::DecodeText(kPlain));
  // The key: the same prose from its middle on, then its start.
  const std::string key = cleaned.substr(cleaned.size() / 2) +
                          cleaned.substr(0, cleaned.size() / 2);
  // The key has exactly as many letters as the message, 300, so it never runs out.
  const std::string key_file = dir.Write("key.txt", key);
  const Result encoded =
      RunCli({"encode", "-m", "running", "--running-key", key_file}, kPlain);
  ASSERT_EQ(encoded.code, cli::kOk) << encoded.err;
  const Result result = RunCli({"break", "--mode", "running"}, encoded.out);
  ASSERT_EQ(result.code, cli::kOk) << result.err;
  EXPECT_EQ(result.out.rfind("Schlüsselart: Running-Key\n", 0), 0u);
  const size_t plain_at = result.out.find("\nKlartext:\n");
  const size_t key_at = result.out.find("\nSchlüsseltext:\n");
  ASSERT_NE(plain_at, std::string::npos);
  ASSERT_NE(key_at, std::string::npos);
  // From behind the plain text's heading up to the line end that opens the next heading.
  const std::string first =
      result.out.substr(plain_at + 11, key_at - plain_at - 11);
  // The heading is 17 bytes long, since ü takes two in UTF-8. The length takes off one more for
  // the line end that closes the output.
  const std::string second =
      result.out.substr(key_at + 17, result.out.size() - key_at - 18);
  ASSERT_EQ(first.size(), cleaned.size());
  ASSERT_EQ(second.size(), cleaned.size());
  // Whichever stream fits the message better holds a good part of its
  // letters (how many is the attack's business, see bench/running_eval).
  size_t right = 0;
  // Vigenère adds two letters and the order of a sum does not matter, so the cipher text cannot
  // tell message from key. The streams may come out exchanged, and both are counted.
  size_t swapped = 0;
  for (size_t i = 0; i < cleaned.size(); ++i) {
    right += first[i] == cleaned[i];
    swapped += second[i] == cleaned[i];
  }
  // At least a quarter of the letters, 75 of 300, in the better of the two streams. Chance alone
  // would give about one in 26.
  EXPECT_GE(4 * std::max(right, swapped), cleaned.size())
      << right << " " << swapped;
}

using ::testing_support::RandomLetters;

// Noise gets no key and no plain text, whatever mode is asked for: the
// output names the mode (a stream when recognised, with its evidence), and
// one German line on standard error says that nothing was found.
TEST(VigenereCliTest, BreakFindsNoPlainTextInNoise) {
  // Three copies make 900 letters of real text under a random key, next to two texts that are
  // random from the start.
  const Result stream = RunCli({"encode", "-m", "stream", "--seed", "7"},
                               kPlain + kPlain + kPlain);
  ASSERT_EQ(stream.code, cli::kOk);
  for (const std::string& noise :
       {stream.out, RandomLetters(3000, 1), RandomLetters(80, 2)}) {
    const Result result = RunCli({"break"}, noise);
    EXPECT_EQ(result.code, cli::kFailed);
    EXPECT_EQ(result.out.rfind("Schlüsselart: Stromchiffre\n", 0), 0u);
    // An index below 0,1. Evenly spread letters come to about 1/26, or 0,038.
    EXPECT_NE(result.out.find("Koinzidenzindex: 0,0"), std::string::npos);
    EXPECT_EQ(result.out.find("Klartext"), std::string::npos);
    // With the colon, so that the line naming the mode, "Schlüsselart:", is not taken for a key.
    EXPECT_EQ(result.out.find("Schlüssel:"), std::string::npos);
    EXPECT_EQ(result.err.rfind("vigenere: kein Klartext gefunden", 0), 0u)
        << result.err;
    // Exactly one line end, so the message is a single line.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    // Each mode forced, on the short noise (the long one takes long).
    if (noise.size() > 100) continue;
    // Only the text of 80 letters gets this far. Naming a mode must not make break give out a text
    // that it did not find.
    for (const char* mode :
         {"repeater", "autokey", "extended", "running", "stream"}) {
      const Result forced = RunCli({"break", "--mode", mode}, noise);
      EXPECT_EQ(forced.code, cli::kFailed) << mode;
      EXPECT_EQ(forced.out.find("Klartext"), std::string::npos) << mode;
      EXPECT_EQ(forced.out.rfind("Schlüsselart: ", 0), 0u) << mode;
      EXPECT_EQ(forced.err.rfind("vigenere: kein Klartext gefunden", 0), 0u)
          << mode;
    }
  }
}

// Two ways to be wrong: a value that break does not know, and --mode given to a command that does
// not take it.
TEST(VigenereCliTest, BreakTakesOnlyKnownModes) {
  const Result result = RunCli({"break", "--mode", "keyword"}, "ABC");
  EXPECT_EQ(result.code, cli::kUsage);
  EXPECT_NE(result.err.find("--mode"), std::string::npos);
  EXPECT_EQ(RunCli({"encode", "--mode", "auto"}, "ABC").code, cli::kUsage);
}

// The expected order AE, UE, OE is that of the words in the call, with standard input where the
// "-" stands. Joined before decoding, the lone byte \xF6 would make the whole no valid UTF-8 and
// spoil the other two umlauts.
TEST(VigenereCliTest, FilesAreReadInOrderEachInItsEncoding) {
  TempDir dir;
  const std::string a = dir.Write("a.txt", "\xEF\xBB\xBF\xC3\xA4");
  const std::string b = dir.Write("b.txt", "\xF6");
  const Result result = RunCli({"clean", a, "-", b}, "\xC3\xBC");
  EXPECT_EQ(result.code, cli::kOk);
  EXPECT_EQ(result.out, "AEUEOE\n");
}

// One call that must fail. Wrong calls end with kUsage, whereas kFailed stands for a correct call
// that its file or text defeats.
struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
  int code;
  std::string message;  // the start of the first line on stderr
  // Most cases fail over their arguments, so the usual text will do; a case that depends on the
  // input gives its own.
  std::string input = kPlain;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class VigenereCliErrorTest : public testing::TestWithParam<ErrorCase> {};

// A call that fails must print nothing on standard output, where a following program would take it
// for the result. The message is compared only at its start, so what comes after it may change
// freely.
TEST_P(VigenereCliErrorTest, SaysWhatIsWrong) {
  const Result result = RunCli(GetParam().args, GetParam().input);
  EXPECT_EQ(result.code, GetParam().code);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("vigenere: " + GetParam().message, 0), 0u)
      << result.err;
}

// The values sit close to the limits where there are any: position 101 is one above the highest
// allowed. KeyLongerThanText asks for position 100, which is allowed, in a text of six letters,
// and so fails later and with the other exit code.
INSTANTIATE_TEST_SUITE_P(
    Cases, VigenereCliErrorTest,
    testing::Values(
        ErrorCase{"NoCommand", {}, cli::kUsage, "es fehlt der Befehl"},
        ErrorCase{"UnknownCommand", {"mix"}, cli::kUsage, "unbekannter Befehl"},
        ErrorCase{"UnknownOption",
                  {"clean", "--frob"},
                  cli::kUsage,
                  "unbekannte Option „--frob“"},
        ErrorCase{"MissingValue",
                  {"encode", "-k"},
                  cli::kUsage,
                  "der Option „-k“ fehlt ihr Wert"},
        ErrorCase{"OptionOfOtherCommand",
                  {"clean", "-k", "A"},
                  cli::kUsage,
                  "--keyword gilt nicht für clean"},
        ErrorCase{"NoKeyword",
                  {"encode"},
                  cli::kUsage,
                  "dieser Schlüsselmodus braucht --keyword"},
        ErrorCase{"BadKeyword",
                  {"encode", "-k", "AB1"},
                  cli::kUsage,
                  "--keyword nimmt nur die Buchstaben A–Z"},
        ErrorCase{"BadMode",
                  {"encode", "-m", "7", "-k", "A"},
                  cli::kUsage,
                  "„7“ ist kein Wert für --key-mode"},
        ErrorCase{"BadPosition",
                  {"encode", "-k", "A", "-p", "101"},
                  cli::kUsage,
                  "„101“ ist für --insert-position keine Zahl"},
        ErrorCase{
            "ForcedKeywordUse",
            {"encode", "-m", "extended", "-k", "A", "-b", "Q", "-u", "without"},
            cli::kUsage,
            "dieser Schlüsselmodus verlangt --keyword-use"},
        ErrorCase{"SeedWithoutStream",
                  {"encode", "-k", "A", "--seed", "1"},
                  cli::kUsage,
                  "--seed gilt nur mit --key-mode stream"},
        ErrorCase{"NoBlender",
                  {"encode", "-m", "extended", "-k", "A"},
                  cli::kUsage,
                  "der erweiterte Auto-Key braucht --blender"},
        ErrorCase{"MissingFile",
                  {"clean", "/nonexistent/x.txt"},
                  cli::kFailed,
                  "Die Datei „/nonexistent/x.txt“ lässt sich nicht öffnen."},
        ErrorCase{"KeyLongerThanText",
                  {"encode", "-k", "A", "-p", "100"},
                  cli::kFailed,
                  "Der Eingabetext ist kürzer als der Schlüssel!",
                  "Zu kurz"},
        ErrorCase{"StreamDecodeWithoutKey",
                  {"decode", "-m", "stream"},
                  cli::kUsage,
                  "die Stromchiffre entschlüsselt nur mit"},
        ErrorCase{"StreamKeyWhenEncoding",
                  {"encode", "-m", "stream", "--stream-key", "k.txt"},
                  cli::kUsage,
                  "--stream-key gilt nicht für encode"},
        // Beaufort would turn every letter into A, Vigenère into 2p mod 26.
        ErrorCase{"EmptyPrimer",
                  {"encode", "-m", "autokey", "-k", "ANKER", "--primer", ""},
                  cli::kUsage,
                  "der klassische Auto-Key braucht ein Startwort"},
        ErrorCase{"EmptyPrimerBeaufort",
                  {"encode", "-m", "autokey", "-k", "ANKER", "--primer=", "-v",
                   "beaufort"},
                  cli::kUsage,
                  "der klassische Auto-Key braucht ein Startwort"},
        // Decoding has no start word to undo either ("AAA" and exit 0
        // before).
        ErrorCase{"EmptyPrimerDecoding",
                  {"decode", "-m", "autokey", "-k", "ANKER", "--primer", ""},
                  cli::kUsage,
                  "der klassische Auto-Key braucht ein Startwort"},
        // Without a keyword the start word is missing only because the
        // keyword is.
        ErrorCase{"AutoKeyWithoutKeyword",
                  {"encode", "-m", "autokey"},
                  cli::kUsage,
                  "dieser Schlüsselmodus braucht --keyword"},
        // Standard input is read once: the key would get all of it and the
        // text nothing (an empty line and exit 0 before).
        ErrorCase{"RunningKeyAndInputBothStandardInput",
                  {"encode", "-m", "running", "--running-key", "-"},
                  cli::kUsage,
                  "--running-key - und die Eingabe lesen beide die "
                  "Standardeingabe"},
        ErrorCase{"StreamKeyAndInputBothStandardInput",
                  {"decode", "-m", "stream", "--stream-key", "-", "-"},
                  cli::kUsage,
                  "--stream-key - und die Eingabe lesen beide die "
                  "Standardeingabe"},
        // An empty word is not passed over: it was the command, or a file.
        ErrorCase{"EmptyCommandWord",
                  {"", "clean"},
                  cli::kUsage,
                  "ein leeres Wort ist kein Befehl"},
        ErrorCase{"EmptyFileWord",
                  {"clean", "--", ""},
                  cli::kUsage,
                  "ein leeres Wort ist kein Dateiname"},
        ErrorCase{"EmptyKeyOut",
                  {"encode", "-k", "A", "--key-out", ""},
                  cli::kUsage,
                  "--key-out: ein leeres Wort ist kein Dateiname"},
        // "-" is standard output, which carries the text already (a file
        // named "-" before).
        ErrorCase{"KeyOutDash",
                  {"encode", "-m", "stream", "--key-out", "-"},
                  cli::kUsage,
                  "--key-out - ginge auf die Standardausgabe"}),
    [](const auto& info) { return info.param.name; });

// A rejected value of 128 KiB is quoted to its first 60 characters, cut at
// a character, not a byte.
TEST(VigenereCliTest, RejectedValueIsQuotedShort) {
  // The first character takes two bytes, so a cut after 60 bytes would show one x too few.
  const std::string value = "ä" + std::string(128 << 10, 'x');
  // One ä and 59 x are 60 characters; the dots show that something was cut off.
  const std::string shown = "ä" + std::string(59, 'x') + "…";
  // For the unknown option the two dashes count as well: "--", ä and 57 x again make 60. The first
  // message stops at "möglich: " because the list of values follows.
  for (const auto& [args, message] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"encode", "-m", value},
            "„" + shown + "“ ist kein Wert für --key-mode (möglich: "},
           {{"encode", "-k", "A", "-p", value},
            "„" + shown +
                "“ ist für --insert-position keine Zahl von 1 bis "
                "100\n"},
           {{"clean", "--" + value},
            "unbekannte Option „--ä" + std::string(57, 'x') + "…“\n"},
           {{value}, "unbekannter Befehl „" + shown + "“\n"}}) {
    const Result result = RunCli(args, "abc");
    EXPECT_EQ(result.code, cli::kUsage);
    EXPECT_EQ(result.err.rfind("vigenere: " + message, 0), 0u) << result.err;
    // Bounds the whole message, so that the long value cannot turn up a second time further on.
    EXPECT_LT(result.err.size(), 300u);
  }
  // Exactly 60 characters are quoted whole.
  const Result whole = RunCli({"encode", "-m", std::string(60, 'y')}, "abc");
  EXPECT_EQ(whole.err.rfind("vigenere: „" + std::string(60, 'y') + "“ ist", 0),
            0u)
      << whole.err;
}

// An input without letters (empty, NUL bytes, punctuation only) gives an
// empty line, an empty key and exit 0 in every key mode and direction, as a
// filter does; the key repeater said "Der Eingabetext ist kürzer als der
// Schlüssel!" before. The program (in blocks, from a file and from a pipe)
// and the tool reading everything first alike.
TEST(VigenereCliTest, InputWithoutLettersGivesAnEmptyLine) {
  TempDir dir;
  const std::string running = dir.Write("running.txt", kRunningKey);
  const std::string key = dir.Path("key.txt");
  // Eleven calls on three inputs, each run once in this process and twice as the program, make 99
  // runs.
  const std::vector<std::vector<std::string>> calls = {
      {"encode", "-k", "ANKER"},
      {"decode", "-k", "ANKER", "-p", "3"},
      {"encode", "-k", "ANKER", "-p", "3", "-v", "beaufort"},
      {"encode", "-m", "autokey", "-k", "ANKER"},
      {"decode", "-m", "autokey", "-k", "ANKER"},
      {"encode", "-m", "stream", "--seed", "3"},
      {"decode", "-m", "stream", "--stream-key", running},
      {"encode", "-m", "running", "--running-key", running},
      {"decode", "-m", "running", "--running-key", running},
      {"encode", "-m", "extended", "-k", "ANKER", "-b", "Q", "-p", "3"},
      {"decode", "-m", "extended", "-k", "ANKER", "-b", "Q"},
  };
  // The NUL bytes need the constructor with a count, as a literal would end at the first of them.
  // The last input closes with a paragraph sign, two bytes in UTF-8 and no letter.
  const std::vector<std::string> inputs = {"", std::string(4096, '\0'),
                                           " .,;!?\r\n\t\xC2\xA7"};
  const std::string input_file = dir.Path("input.txt");
  // Taken by copy, because the key file's option is added to each call.
  for (std::vector<std::string> args : calls) {
    args.insert(args.end(), {"--key-out", key});
    std::string quoted = "'" + std::string(VIGENERE_PROGRAM) + "'";
    for (const std::string& arg : args) quoted += " '" + arg + "'";
    for (const std::string& input : inputs) {
      SCOPED_TRACE(testing::PrintToString(args) + " on " +
                   std::to_string(input.size()) + " bytes");
      // Removed before each run, so that a line end left by the run before cannot stand in for a
      // key that was not written.
      fs::remove(key);
      const Result result = RunCli(args, input);
      EXPECT_EQ(result.code, cli::kOk) << result.err;
      EXPECT_EQ(result.out, "\n");
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(ReadFile(key), "\n");
      dir.Write("input.txt", input);
      // The same shell command with the file named as its last word, and with the file piped into
      // standard input.
      for (const std::string& how : {quoted + " '" + input_file + "'",
                                     "cat '" + input_file + "' | " + quoted}) {
        fs::remove(key);
        const std::string command =
            how + " >'" + dir.Path("out") + "' 2>'" + dir.Path("err") + "'";
        const int status = std::system(command.c_str());
        // The status is asked for only after a normal exit; a program that was killed counts as a
        // failure.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << how;
        EXPECT_EQ(ReadFile(dir.Path("out")), "\n") << how;
        EXPECT_EQ(ReadFile(dir.Path("err")), "") << how;
        EXPECT_EQ(ReadFile(key), "\n") << how;
      }
    }
  }
  // A call without a cipher branch stays wrong on an empty input.
  const Result no_branch = RunCli({"encode", "-k", "A", "-u", "without"}, "");
  // This call is wrong because of its options and not because of its text, so an empty input must
  // not hide it.
  EXPECT_EQ(no_branch.code, cli::kFailed);
  EXPECT_EQ(no_branch.out, "");
}

// A combination without a branch says what to change, as the window does.
TEST(VigenereCliTest, CombinationWithoutBranchGivesTheWindowsReason) {
  // All zeros stand for repeater, encoding, Vigenère, no keyword use and the standard matrix, the
  // same settings as in the call below.
  const core::BranchChoice choice =
      testing_core::ChooseBranchByIndex(0, 0, 0, 0, 0);
  ASSERT_EQ(choice.branch, 0);
  const Result result = RunCli({"encode", "-k", "A", "-u", "without"}, kPlain);
  EXPECT_EQ(result.code, cli::kFailed);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, std::string("vigenere: ") + choice.reason + "\n");
}

TEST(VigenereCliTest, StreamCipherDecodesWithTheSavedKey) {
  TempDir dir;
  const std::string key = dir.Path("key.txt");
  // No --seed is given, so the key is a new one each time and the written file is the only way
  // back to the text.
  const Result encoded = RunCli(
      {"encode", "-m", "stream", "-v", "beaufort", "--key-out", key}, kPlain);
  ASSERT_EQ(encoded.code, cli::kOk) << encoded.err;
  // The procedure has to be named again: the key file holds only the key, and the default would
  // decode with another one.
  const Result decoded =
      RunCli({"decode", "-m", "stream", "-v", "beaufort", "--stream-key", key},
             encoded.out);
  ASSERT_EQ(decoded.code, cli::kOk) << decoded.err;
  EXPECT_EQ(decoded.out, core::CleanText(core::DecodeText(kPlain)) + "\n");
}

TEST(VigenereCliTest, HelpNamesEveryOption) {
  const Result result = RunCli({"--help"});
  EXPECT_EQ(result.code, cli::kOk);
  EXPECT_EQ(result.out, cli::HelpText());
  // The space behind the name makes sure that an option is not found merely as the beginning of a
  // longer one.
  for (const std::string_view option : cli::KnownOptions()) {
    EXPECT_NE(result.out.find(std::string(option) + " "), std::string::npos)
        << option;
  }
  // Commands are looked for with the two spaces that indent them in the list, so that a mention in
  // running text does not count.
  for (const char* command :
       {"clean", "encode", "decode", "count", "analyse", "break"}) {
    EXPECT_NE(result.out.find(std::string("  ") + command + " "),
              std::string::npos)
        << command;
  }
}

// The bash completion (dist/completion/vigenere) is a script of its own:
// it offers as values of --key-mode the names of the key mode table and as
// values of --mode those break takes, so a key mode added to the table or
// an attack added to break is offered there too, in the same order.
TEST(VigenereCliTest, CompletionOffersTheModesOfTheTable) {
  const std::string script = ReadFile(COMPLETION_SCRIPT);
  // ReadFile gives an empty string for a missing file, so this is where a wrong path shows.
  ASSERT_FALSE(script.empty()) << COMPLETION_SCRIPT;
  // The words of `compgen -W "..."` in the case arm for `pattern`.
  auto offered = [&script](const std::string& pattern) {
    // The list stays empty when the arm or its word list is not found. The comparisons below then
    // fail, as the tables are not empty.
    std::vector<std::string> words;
    // Matches the arm as a whole line with its indent of four spaces, so the pattern has to be
    // spelled exactly as in the script.
    const size_t arm = script.find("\n    " + pattern + ")\n");
    if (arm == std::string::npos) return words;
    const size_t from = script.find("compgen -W \"", arm);
    if (from == std::string::npos) return words;
    const size_t begin = from + std::string("compgen -W \"").size();
    // Takes what lies between the quotes; reading word by word then drops the spaces around each
    // name.
    std::istringstream list(
        script.substr(begin, script.find('"', begin) - begin));
    for (std::string word; list >> word;) words.push_back(word);
    return words;
  };
  std::vector<std::string> key_modes;
  for (const core::KeyModeRow& row : core::KeyModes()) {
    key_modes.emplace_back(row.command_name);
  }
  // Vectors are equal only with the same names in the same order, so a name that is added, missing
  // or moved in either place is caught.
  EXPECT_EQ(offered("-m | --key-mode"), key_modes);
  const std::vector<std::string> break_modes(cli::BreakModes().begin(),
                                             cli::BreakModes().end());
  EXPECT_EQ(offered("--mode"), break_modes);
}

TEST(VigenereCliTest, VersionIsTheProjects) {
  const Result result = RunCli({"--version"});
  EXPECT_EQ(result.code, cli::kOk);
  EXPECT_EQ(result.out, std::string("vigenere ") + VIGENERE_VERSION + "\n");
  EXPECT_EQ(result.err, "");
  // --version takes no value, so giving it one is a wrong call.
  EXPECT_EQ(RunCli({"encode", "--version=1"}).code, cli::kUsage);
}

// A stream key exists only where --key-out writes it: without that option
// the run still succeeds, and says on standard error, in one line, that
// its cipher text cannot be decoded.
TEST(VigenereCliTest, StreamKeyWithoutKeyOutIsNamedLost) {
  const std::string lost =
      "vigenere: Ohne --key-out DATEI geht der Schlüssel der Stromchiffre "
      "verloren; ohne ihn lässt sich der Geheimtext nie mehr "
      "entschlüsseln.\n";
  // With --seed the same call draws the same key again.
  const std::string again =
      "vigenere: Ohne --key-out DATEI wird der Schlüssel der Stromchiffre "
      "nicht gespeichert; derselbe Aufruf mit --seed 7 und --key-out DATEI "
      "erzeugt ihn wieder.\n";
  TempDir dir;
  const std::string key = dir.Path("key.txt");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The order matters for the last two uses of key.txt: the third call writes a stream key there,
  // and the running key then takes the same path.
  for (const Case& c : std::vector<Case>{
           {{"encode", "-m", "stream"}, lost},
           {{"encode", "--key-mode=2", "--seed", "7"}, again},
           {{"encode", "-m", "stream", "--key-out", key}, ""},
           {{"encode", "-k", "ANKER"}, ""},
           {{"encode", "-m", "running", "--running-key", key}, ""},
       }) {
    // Puts 40 letters in place of the stream key written before, more than the 15 of the message.
    if (c.args[2] == "running") dir.Write("key.txt", std::string(40, 'K'));
    const Result result = RunCli(c.args, "Treffpunkt am Tor");
    EXPECT_EQ(result.code, cli::kOk) << c.args[2] << result.err;
    EXPECT_EQ(result.err, c.err) << c.args[2];
    // 15 letters and the line end. The length is the same in every mode, while the letters depend
    // on a key that may be random.
    EXPECT_EQ(result.out.size(), std::string("TREFFPUNKTAMTOR\n").size());
  }
  // No letters, no key and nothing to decode: an empty line and no word
  // on standard error, as a filter has it (the warning spoke of a cipher
  // text that could never be decoded before), from the tool reading
  // everything first and from the program, on a file and on a pipe.
  const std::string input_file = dir.Path("input.txt");
  for (const std::string& input :
       {std::string(), std::string(4096, '\0'), std::string(" .,;!?\n")}) {
    SCOPED_TRACE(std::to_string(input.size()) + " bytes");
    const Result none = RunCli({"encode", "-m", "stream"}, input);
    EXPECT_EQ(none.code, cli::kOk);
    EXPECT_EQ(none.out, "\n");
    EXPECT_EQ(none.err, "");
    dir.Write("input.txt", input);
    const std::string program =
        "'" + std::string(VIGENERE_PROGRAM) + "' encode -m stream";
    for (const std::string& how : {program + " '" + input_file + "'",
                                   "cat '" + input_file + "' | " + program}) {
      const std::string command =
          how + " >'" + dir.Path("out") + "' 2>'" + dir.Path("err") + "'";
      const int status = std::system(command.c_str());
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << how;
      EXPECT_EQ(ReadFile(dir.Path("out")), "\n") << how;
      EXPECT_EQ(ReadFile(dir.Path("err")), "") << how;
    }
  }
  // What the message promises: the call again with --key-out gives the key
  // that decodes the first cipher text.
  const Result first =
      RunCli({"encode", "-m", "stream", "--seed", "7"}, "Treffpunkt am Tor");
  // The same call as the first except for --key-out, which must change neither the key drawn nor
  // the text.
  const Result second =
      RunCli({"encode", "-m", "stream", "--seed", "7", "--key-out", key},
             "Treffpunkt am Tor");
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(
      RunCli({"decode", "-m", "stream", "--stream-key", key}, first.out).out,
      "TREFFPUNKTAMTOR\n");
}

// The installed program itself: a file argument, standard input, exit
// codes and the streams the messages go to.
TEST(VigenereCliTest, ProgramIsAFilter) {
  TempDir dir;
  // The literal is split before the e, a hex digit that would otherwise be read as part of the
  // escape \xDF.
  const std::string in = dir.Write("in.txt",
                                   "Gr\xFC\xDF"
                                   "e");
  const std::string out = dir.Path("out.txt");
  const std::string err = dir.Path("err.txt");
  const std::string program = VIGENERE_PROGRAM;
  // Gives the exit code, or -1 without a normal exit. Each call overwrites both output files, so
  // they have to be read before the next one.
  auto run = [&](const std::string& arguments) {
    const std::string command =
        "'" + program + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run("clean '" + in + "'"), 0);
  EXPECT_EQ(ReadFile(out), "GRUESZE\n");
  // One step on for every letter: GRUESZE becomes HSVFTAF, with Z going round to A. The input
  // comes by redirection this time, not as a file name.
  EXPECT_EQ(run("encode -k B < '" + in + "'"), 0);
  EXPECT_EQ(ReadFile(out), "HSVFTAF\n");
  // A file that is missing gives 1, the code of a failed run, and a wrong option below gives 2.
  EXPECT_EQ(run("clean '" + dir.Path("fehlt.txt") + "'"), 1);
  EXPECT_EQ(ReadFile(out), "");
  EXPECT_NE(ReadFile(err).find("lässt sich nicht öffnen"), std::string::npos);
  EXPECT_EQ(run("--frob"), 2);
  EXPECT_EQ(run("--help"), 0);
  EXPECT_EQ(ReadFile(out), cli::HelpText());
}

}  // namespace
