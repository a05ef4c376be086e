// analyse and break read a cipher text's letters A-Z and nothing else, say
// what they passed over and what part of a long text they looked at, and
// name a text that cannot be broken at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/break_command.h"
#include "cli/cipher_input.h"
#include "cli/vigenere_cli.h"
#include "core/analysis/key_mode_recognition.h"
#include "core/cipher_letters.h"
#include "core/text_cleaning.h"
#include "core/text_encoding.h"
#include "tests/core/random_letters.h"

namespace {

struct Result {
  int code;
  std::string out;
  std::string err;
};

Result RunCli(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::Run(args, in, out, err);
  return {code, out.str(), err.str()};
}

const std::string kPlain =
    "Wer eine Nachricht vor allen fremden Augen verbirgt, braucht mehr als "
    "ein Alphabet: Geduld, ein gutes Gedaechtnis und ein Kennwort, das er "
    "nie aufschreibt. Die Zeitung schrieb ueber die Kunst, Geheimnisse zu "
    "bewahren, solange Menschen einander Nachrichten schicken. Groessere "
    "Texte lassen sich leichter brechen als kurze, und ein langer Brief "
    "verraet seinen Schluessel eher als eine kurze Notiz.\n";

std::string PlainLetters() { return core::CleanText(core::DecodeText(kPlain)); }

// The plain text's lines of break's output.
std::string PlainOf(const std::string& out) {
  const size_t at = out.find("\nKlartext:\n");
  if (at == std::string::npos) return "";
  return out.substr(at + 11, out.find('\n', at + 11) - at - 11);
}

// A published cipher text: the letters enciphered, the figures and marks
// around them as they were, some letters small. "Text bereinigen" would
// spell the figures out, and the number words would be read as cipher
// letters.
std::string Published(const std::string& cipher) {
  std::string letters = cipher;
  for (size_t i = 0; i < 40; i += 2) {
    letters[i] = static_cast<char>(letters[i] - 'A' + 'a');
  }
  return "1) " + letters.substr(0, 150) + " \xE2\x80\x93 42 \xE2\x80\x93\n" +
         letters.substr(150) + " [7]\n";
}
// "1)" 2, the dashes 2, "42" 2, "[7]" 3.
constexpr int kOthers = 9;

TEST(CipherTextTest, BreakReadsOnlyTheLettersAndSaysWhatItPassedOver) {
  const Result encoded = RunCli({"encode", "-k", "ANKER"}, kPlain);
  ASSERT_EQ(encoded.code, cli::kOk);
  const std::string cipher = encoded.out.substr(0, encoded.out.size() - 1);
  const Result broken = RunCli({"break"}, Published(cipher));
  ASSERT_EQ(broken.code, cli::kOk) << broken.err;
  EXPECT_NE(broken.out.find("\nSchlüssel: ANKER\n"), std::string::npos)
      << broken.out;
  EXPECT_EQ(PlainOf(broken.out), PlainLetters());
  EXPECT_EQ(broken.err.rfind("vigenere: " + std::to_string(kOthers) +
                                 " Zeichen, die keine Buchstaben A–Z sind",
                             0),
            0u)
      << broken.err;
}

TEST(CipherTextTest, AnalyseCountsOnlyTheLetters) {
  const Result encoded = RunCli({"encode", "-k", "ANKER"}, kPlain);
  ASSERT_EQ(encoded.code, cli::kOk);
  const std::string cipher = encoded.out.substr(0, encoded.out.size() - 1);
  const Result analysed = RunCli({"analyse"}, Published(cipher));
  ASSERT_EQ(analysed.code, cli::kOk) << analysed.err;
  EXPECT_EQ(analysed.out.rfind(
                "Buchstaben: " + std::to_string(cipher.size()) + "\n", 0),
            0u)
      << analysed.out;
  EXPECT_NE(analysed.err.find(std::to_string(kOthers) + " Zeichen"),
            std::string::npos);
  // A text of letters alone has nothing to say.
  EXPECT_EQ(RunCli({"analyse"}, cipher + "\n").err, "");
}

// What a text is that no attack can read.
struct UnbreakableCase {
  const char* name;
  std::string text;
  std::string message;
};

void PrintTo(const UnbreakableCase& c, std::ostream* os) { *os << c.name; }

class UnbreakableTest : public ::testing::TestWithParam<UnbreakableCase> {};

TEST_P(UnbreakableTest, SaysWhatTheTextIs) {
  const UnbreakableCase& c = GetParam();
  for (const char* mode : {"auto", "repeater", "running"}) {
    const Result result = RunCli({"break", "--mode", mode}, c.text);
    EXPECT_EQ(result.code, cli::kFailed) << mode;
    EXPECT_EQ(result.out, "") << mode;
    EXPECT_EQ(result.err,
              "vigenere: kein Klartext gefunden: " + c.message + "\n")
        << mode;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnbreakableTest,
    ::testing::Values(
        UnbreakableCase{"Empty", "", "der Text hat keinen Buchstaben A–Z."},
        UnbreakableCase{"Blanks", " \n\n",
                        "der Text hat keinen Buchstaben A–Z."},
        UnbreakableCase{"OneLetter", "q\n",
                        "zu wenige Buchstaben zum Brechen: der Text hat "
                        "einen Buchstaben A–Z, es braucht mindestens 20."},
        UnbreakableCase{"NineteenLetters", "ABCDE FGHIJ KLMNO PQRS\n",
                        "zu wenige Buchstaben zum Brechen: der Text hat 19 "
                        "Buchstaben A–Z, es braucht mindestens 20."},
        UnbreakableCase{"OneLetterRepeated", std::string(100000, 'A'),
                        "der Text ist ein einziger Buchstabe („A“), "
                        "100.000-mal wiederholt; jeder Schlüssel, der ihn "
                        "ergibt, ist gleich gut."}),
    [](const auto& info) { return std::string(info.param.name); });

// A text longer than what analyse looks at: the count is the whole text's,
// and a line says which letters the tests looked at.
TEST(CipherTextTest, AnalyseSaysWhatPartOfALongTextItLookedAt) {
  const std::string letters =
      ::testing_support::RandomLetters((size_t{1} << 20) + 1000, 3);
  const Result analysed = RunCli({"analyse"}, letters);
  ASSERT_EQ(analysed.code, cli::kOk);
  EXPECT_EQ(analysed.out.rfind("Buchstaben: 1049576\nAusgewertet: die ersten "
                               "1.048.576 von 1.049.576 Buchstaben\n",
                               0),
            0u)
      << analysed.out.substr(0, 200);
}

// A running key is searched on its first letters only; the output says so.
TEST(CipherTextTest, BreakSaysWhatPartOfARunningKeyItSearched) {
  const std::string letters = PlainLetters();
  std::string plain;
  std::string key;
  while (plain.size() < 3000) {
    plain += letters;
    key += letters.substr(100) + letters.substr(0, 100);
  }
  plain.resize(3000);
  key.resize(3000);
  std::string cipher;
  for (size_t i = 0; i < plain.size(); ++i) {
    cipher += static_cast<char>('A' + (plain[i] + key[i] - 2 * 'A') % 26);
  }
  const Result broken = RunCli({"break", "--mode", "running"}, cipher);
  ASSERT_EQ(broken.code, cli::kOk) << broken.err;
  EXPECT_NE(broken.out.find("\nGesucht: die ersten 2.000 von 3.000 "
                            "Buchstaben"),
            std::string::npos)
      << broken.out.substr(0, 300);
  EXPECT_EQ(PlainOf(broken.out).size(), 2000u);
}

// A plain text with a layout: case, blanks, line breaks, marks, figures,
// umlauts. Its cipher text as the layout keeps it: the letters A-Z and a-z
// enciphered (the umlauts and figures are no cipher letters and stay as
// they were), each in its case.
struct LayoutCase {
  const char* name;
  std::vector<std::string> settings;  // of encode and decode
  std::string plain;                  // UTF-8
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

std::string AsciiLetters(const std::string& text) {
  std::string letters;
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') letters += c;
    if (c >= 'a' && c <= 'z') letters += static_cast<char>(c - 'a' + 'A');
  }
  return letters;
}

// The cipher text with the plain text's layout, enciphered by the tool.
std::string LaidOutCipher(const LayoutCase& c) {
  std::vector<std::string> args = {"encode"};
  args.insert(args.end(), c.settings.begin(), c.settings.end());
  const Result encoded = RunCli(args, AsciiLetters(c.plain));
  EXPECT_EQ(encoded.code, cli::kOk) << encoded.err;
  std::string letters = encoded.out.substr(0, encoded.out.size() - 1);
  for (char& letter : letters) {
    letter = static_cast<char>(letter - 'A' + 'a');
  }
  // KeepLayout puts letters in the case of what they replace.
  std::string laid_out = c.plain;
  size_t next = 0;
  for (char& ch : laid_out) {
    const bool small = ch >= 'a' && ch <= 'z';
    if (!small && !(ch >= 'A' && ch <= 'Z')) continue;
    const char letter = letters[next++];
    ch = small ? letter : static_cast<char>(letter - 'a' + 'A');
  }
  return laid_out;
}

const std::string kLaidOut =
    "Am 14. März 1987 schrieb die Zeitung:\n\n  »Wer eine Nachricht vor "
    "allen fremden Augen verbirgt, braucht mehr als ein Alphabet.«\r\n"
    "Größere Texte lassen sich leichter brechen als kurze – "
    "sagt Prof. Dr. K. Müller (S. 12).\n";

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Every character that is no cipher letter stays where it was, each
// letter keeps its case; only letters move the key on.
TEST_P(LayoutTest, DecodeGivesThePlainTextInTheCipherTextsLayout) {
  const LayoutCase& c = GetParam();
  std::vector<std::string> args = {"decode"};
  args.insert(args.end(), c.settings.begin(), c.settings.end());
  args.push_back("--layout");
  const Result decoded = RunCli(args, LaidOutCipher(c));
  ASSERT_EQ(decoded.code, cli::kOk) << decoded.err;
  EXPECT_EQ(decoded.out, c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(LayoutCase{"KeyRepeater", {"-k", "ANKER"}, kLaidOut},
                      LayoutCase{"KeyRepeaterFromPosition",
                                 {"-k", "ZEITUNG", "-p", "7", "-v", "beaufort"},
                                 kLaidOut},
                      LayoutCase{"ClassicAutoKey",
                                 {"-m", "autokey", "-k", "PRIMER"},
                                 kLaidOut},
                      LayoutCase{"ShortText", {"-k", "B"}, "Ab, c!\n"},
                      LayoutCase{"NoLetters", {"-k", "B"}, "12 – 3\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that is not UTF-8 is read as Windows-1252 and comes out as UTF-8,
// in its layout.
TEST(LayoutTest, Windows1252ComesOutAsUtf8) {
  const Result decoded =
      RunCli({"decode", "-k", "B", "--layout"}, "Bc \xE4 D\xDF!\n");
  ASSERT_EQ(decoded.code, cli::kOk) << decoded.err;
  EXPECT_EQ(decoded.out, "Ab \xC3\xA4 C\xC3\x9F!\n");
}

TEST(LayoutTest, BreakShowsThePlainTextInTheCipherTextsLayout) {
  const LayoutCase c{"Break", {"-k", "ANKER"}, kLaidOut + kPlain};
  const Result broken = RunCli({"break", "--layout"}, LaidOutCipher(c));
  ASSERT_EQ(broken.code, cli::kOk) << broken.err;
  EXPECT_NE(broken.out.find("\nSchlüssel: ANKER\n"), std::string::npos);
  const size_t at = broken.out.find("\nKlartext:\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(broken.out.substr(at + 11), c.plain);
}

TEST(LayoutTest, NotWithBlocksNorForEncoding) {
  EXPECT_EQ(RunCli({"decode", "-k", "B", "--layout", "--blocks"}, "ab").code,
            cli::kUsage);
  EXPECT_EQ(RunCli({"encode", "-k", "B", "--layout"}, "ab").code, cli::kUsage);
  EXPECT_EQ(RunCli({"break", "--layout", "--blocks"}, "ab").code, cli::kUsage);
}

// The program on its own descriptors, where decode streams otherwise.
TEST(LayoutTest, TheProgramKeepsTheLayoutToo) {
  const LayoutCase c{"Program", {"-k", "ANKER"}, kLaidOut};
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("cipher_text_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string in = (dir / "in.txt").string();
  const std::string out = (dir / "out.txt").string();
  std::ofstream(in, std::ios::binary) << LaidOutCipher(c);
  const std::string command = std::string("'") + VIGENERE_PROGRAM +
                              "' decode -k ANKER --layout < '" + in + "' > '" +
                              out + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream file(out, std::ios::binary);
  std::stringstream got;
  got << file.rdbuf();
  EXPECT_EQ(got.str(), c.plain);
  std::filesystem::remove_all(dir);
}

// The progress line: nothing in the first second or when standard error
// is no terminal; redrawn in place, and wiped at the end.
TEST(ProgressLineTest, DrawsInPlaceOnlyWhenShownAndWipesItself) {
  std::ostringstream quiet;
  {
    cli::ProgressLine line(quiet, true, "break");
    EXPECT_TRUE(static_cast<bool>(line.Callback()));
    line.Show(0.5);
  }
  EXPECT_EQ(quiet.str(), "");
  std::ostringstream no_terminal;
  {
    cli::ProgressLine line(no_terminal, false, "break",
                           std::chrono::milliseconds(0));
    EXPECT_FALSE(static_cast<bool>(line.Callback()));
    line.Show(0.5);
  }
  EXPECT_EQ(no_terminal.str(), "");
  std::ostringstream terminal;
  {
    cli::ProgressLine line(terminal, true, "break",
                           std::chrono::milliseconds(0));
    EXPECT_TRUE(line.Callback()(0.371));
    line.Show(0.374);  // the same percentage: not drawn again
    line.Show(1.0);
  }
  EXPECT_EQ(terminal.str(),
            "\rvigenere: break … 37 %\x1b[K\rvigenere: break … 100 %\x1b[K"
            "\r\x1b[K");
  // The tool's runs in-process never draw it.
  const Result result = RunCli({"break"}, PlainLetters());
  EXPECT_EQ(result.err.find('\r'), std::string::npos);
}

TEST(CipherTextTest, CountsAreGroupedAsGermanWritesThem) {
  EXPECT_EQ(cli::Grouped(0), "0");
  EXPECT_EQ(cli::Grouped(999), "999");
  EXPECT_EQ(cli::Grouped(1000), "1.000");
  EXPECT_EQ(cli::Grouped(10485760), "10.485.760");
  EXPECT_EQ(cli::Grouped(-1234567), "-1.234.567");
}

}  // namespace

namespace {

// A text longer than break searches on: its plain text comes from a second
// reading, decoded block by block, and has to be what decode gives with
// the key found, in every form and from every source.
struct LongTextCase {
  const char* name;
  std::vector<std::string> flags;  // of break and decode alike
  bool two_files;                  // else standard input
  bool windows1252;                // the second part not UTF-8
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.name; }

class LongTextTest : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongTextTest, BreakDecodesTheWholeTextAsDecodeDoes) {
  const LongTextCase& c = GetParam();
  // About 1.2 million letters, with blanks, line breaks, marks and small
  // letters in the layout case.
  std::string plain;
  while (plain.size() < 1'500'000) plain += kPlain;
  const Result encoded =
      RunCli({"encode", "-k", "GEHEIMNIS", "-p", "40"}, plain);
  ASSERT_EQ(encoded.code, cli::kOk);
  const std::string letters = encoded.out.substr(0, encoded.out.size() - 1);
  ASSERT_GT(letters.size(), cli::kBreakSearchLetters);
  const bool layout =
      std::find(c.flags.begin(), c.flags.end(), "--layout") != c.flags.end();
  std::string cipher = layout ? core::KeepLayout(plain, letters) : letters;
  if (c.windows1252) cipher += "\xE4";  // "ä": the part is no UTF-8

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("cipher_text_long_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<std::string> files;
  std::string input;
  if (c.two_files) {
    const size_t half = cipher.size() / 2;
    for (const std::string& part :
         {cipher.substr(0, half), cipher.substr(half)}) {
      files.push_back((dir / std::to_string(files.size())).string());
      std::ofstream(files.back(), std::ios::binary) << part;
    }
  } else {
    input = cipher;
  }
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    args.insert(args.end(), files.begin(), files.end());
    return RunCli(args, input);
  };
  const Result broken = run({"break", "--mode", "repeater"});
  const Result decoded = run({"decode", "-k", "GEHEIMNIS", "-p", "40"});
  std::filesystem::remove_all(dir);
  ASSERT_EQ(broken.code, cli::kOk) << broken.err;
  ASSERT_EQ(decoded.code, cli::kOk) << decoded.err;
  const size_t at = broken.out.find("\nKlartext:\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(broken.out.rfind("Schlüsselart: Key-Repeater\n", 0), 0u)
      << broken.out.substr(0, at);
  EXPECT_TRUE(broken.out.substr(at + 11) == decoded.out)
      << broken.out.size() << " " << decoded.out.size();
}

// The running key is searched on its first letters only; in the layout
// of a long text both streams show them and "?" for every letter beyond,
// as the lines without the layout show them.
TEST(LongTextTest, RunningKeyInTheLayoutOfTheWholeText) {
  std::string plain;
  while (plain.size() < 1'500'000) plain += kPlain;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("cipher_text_running_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string key = (dir / "key.txt").string();
  {
    std::string key_text;
    for (size_t i = 0; key_text.size() < plain.size() + 1000; ++i) {
      key_text += kPlain.substr(i % 7 * 40) + kPlain;
    }
    std::ofstream(key, std::ios::binary) << key_text;
  }
  const Result encoded =
      RunCli({"encode", "-m", "running", "-u", "without", "--running-key", key},
             plain);
  std::filesystem::remove_all(dir);
  ASSERT_EQ(encoded.code, cli::kOk) << encoded.err;
  const std::string letters = encoded.out.substr(0, encoded.out.size() - 1);
  ASSERT_GT(letters.size(), cli::kBreakSearchLetters);
  const std::string cipher = core::KeepLayout(plain, letters);
  const Result lines = RunCli({"break", "--mode", "running"}, cipher);
  const Result laid_out =
      RunCli({"break", "--mode", "running", "--layout"}, cipher);
  ASSERT_EQ(lines.code, cli::kOk) << lines.err;
  ASSERT_EQ(laid_out.code, cli::kOk) << laid_out.err;
  const size_t at = lines.out.find("Klartext:\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(laid_out.out.substr(0, at), lines.out.substr(0, at));
  // The two streams of the lines without the layout.
  std::istringstream streams(lines.out.substr(at));
  std::string heading, found_plain, key_heading, found_key;
  std::getline(streams, heading);
  std::getline(streams, found_plain);
  std::getline(streams, key_heading);
  std::getline(streams, found_key);
  ASSERT_EQ(key_heading, "Schlüsseltext:");
  auto shown = [&](const std::string& found) {
    std::string text = core::KeepLayout(cipher, found);
    text.pop_back();  // the layout's last line break
    return text;
  };
  EXPECT_TRUE(laid_out.out.substr(at) == "Klartext:\n" + shown(found_plain) +
                                             "\nSchlüsseltext:\n" +
                                             shown(found_key) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongTextTest,
    ::testing::Values(
        LongTextCase{"Letters", {}, false, false},
        LongTextCase{"Blocks", {"--blocks"}, false, false},
        LongTextCase{"Layout", {"--layout"}, false, false},
        LongTextCase{"LayoutOfTwoFiles", {"--layout"}, true, false},
        LongTextCase{"LayoutWindows1252", {"--layout"}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
