// analyse and break read a cipher text's letters A-Z and nothing else, say
// what they passed over and what part of a long text they looked at, and
// name a text that cannot be broken at all.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/vigenere_cli.h"
#include "core/analysis/key_mode_recognition.h"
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

}  // namespace
