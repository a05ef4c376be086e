#include "core/text_cleaning.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace core {
namespace {

using namespace std::string_literals;

// What one Windows-1252 byte must clean to, written out independently of the
// implementation's lookup table.
std::string ExpectedForByte(int code) {
  static const char* const kNumberWords[] = {"NULL", "EINS",  "ZWEI",  "DREI",
                                             "VIER", "FUENF", "SECHS", "SIEBEN",
                                             "ACHT", "NEUN"};
  if (code >= '0' && code <= '9') return kNumberWords[code - '0'];
  if (code >= 'A' && code <= 'Z')
    return std::string(1, static_cast<char>(code));
  if (code >= 'a' && code <= 'z') {
    return std::string(1, static_cast<char>(code - 32));
  }
  switch (code) {
    case 196:  // Ä
    case 228:  // ä
      return "AE";
    case 214:  // Ö
    case 246:  // ö
      return "OE";
    case 220:  // Ü
    case 252:  // ü
      return "UE";
    case 223:  // ß
      return "SZ";
    default:
      return "";
  }
}

std::string AllBytes() {
  std::string all;
  for (int code = 0; code < 256; ++code) all.push_back(static_cast<char>(code));
  return all;
}

bool OnlyCapitals(std::string_view text) {
  for (const char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

struct CleanCase {
  const char* name;
  std::string source;
  std::string expected;
};

// Keeps test listings readable instead of dumping the struct's bytes.
void PrintTo(const CleanCase& c, std::ostream* os) { *os << c.name; }

class CleanTextTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanTextTest, CleansToExpectedText) {
  const CleanCase& c = GetParam();
  const std::string cleaned = CleanText(c.source);
  EXPECT_EQ(cleaned, c.expected);
  EXPECT_TRUE(OnlyCapitals(cleaned));
  EXPECT_EQ(CleanText(cleaned), cleaned);
}

// Hex escapes are split from following letters a-f ("\xDF" "e") because the
// escape would otherwise swallow them.
INSTANTIATE_TEST_SUITE_P(
    Table, CleanTextTest,
    ::testing::Values(
        // Survivors as themselves or upper-cased.
        CleanCase{"Capitals", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        CleanCase{"SmallLetters", "abcdefghijklmnopqrstuvwxyz",
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        // Number words.
        CleanCase{"Digits", "0123456789",
                  "NULLEINSZWEIDREIVIERFUENFSECHSSIEBENACHTNEUN"},
        CleanCase{"Zero", "0", "NULL"}, CleanCase{"Five", "5", "FUENF"},
        CleanCase{"Seven", "7", "SIEBEN"}, CleanCase{"Nine", "9", "NEUN"},
        // Transliterations, capital and small.
        CleanCase{"CapitalAUmlaut", "\xC4", "AE"},
        CleanCase{"SmallAUmlaut", "\xE4", "AE"},
        CleanCase{"CapitalOUmlaut", "\xD6", "OE"},
        CleanCase{"SmallOUmlaut", "\xF6", "OE"},
        CleanCase{"CapitalUUmlaut", "\xDC", "UE"},
        CleanCase{"SmallUUmlaut", "\xFC", "UE"},
        CleanCase{"SharpS", "\xDF", "SZ"},
        // Removed bytes: controls, blank, punctuation, DEL, high codes.
        CleanCase{"Nul", "\0"s, ""}, CleanCase{"Blank", " ", ""},
        CleanCase{"LineBreak", "\r\n", ""}, CleanCase{"Delete", "\x7F", ""},
        CleanCase{"Euro", "\x80", ""}, CleanCase{"EAcute", "\xE9", ""},
        CleanCase{"OCircumflex", "\xD4", ""},
        CleanCase{"CaronLettersNotUpperCased", "\x8A\x9A", ""},
        CleanCase{"YDiaeresis", "\xFF", ""},
        CleanCase{"NeighboursOfDigits", "/:", ""},
        CleanCase{"NeighboursOfCapitals", "@[`{", ""},
        CleanCase{"NeighboursOfUmlauts",
                  "\xC3\xC5\xD5\xD7\xDB\xDD\xDE\xE3\xE5\xF5\xF7\xFB\xFD", ""},
        CleanCase{"TypographicQuotes", "\x84Hallo\x93", "HALLO"},
        // Whole texts.
        CleanCase{"Greeting",
                  "Gr\xFC\xDF"
                  "e, 1990!",
                  "GRUESZEEINSNEUNNEUNNULL"},
        CleanCase{"Anger",
                  "\xC4rger: 7 \xD6"
                  "fen",
                  "AERGERSIEBENOEFEN"},
        CleanCase{"AllUmlauts", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF",
                  "AEOEUEAEOEUESZ"},
        CleanCase{"BlankBetween", "abc xyz", "ABCXYZ"},
        CleanCase{"DigitAfterRemoved", "-5", "FUENF"},
        CleanCase{"OtherAccentsRemoved", "caf\xE9 \xD4", "CAF"},
        CleanCase{"WordsNotReexamined", "a0b", "ANULLB"},
        CleanCase{"SmallLetterBlankSeven", "x 7", "XSIEBEN"},
        CleanCase{"EmbeddedNul",
                  "a\0"
                  "1\0\xFC"s,
                  "AEINSUE"},
        CleanCase{"Empty", "", ""},
        CleanCase{"OnlyPunctuation", " .,;:!?-_()\"'\r\n\t", ""}),
    [](const ::testing::TestParamInfo<CleanCase>& info) {
      return std::string(info.param.name);
    });

TEST(CleanTextAllBytesTest, EverySingleByteMatchesTable) {
  for (int code = 0; code < 256; ++code) {
    const char byte = static_cast<char>(code);
    EXPECT_EQ(CleanText(std::string_view(&byte, 1)), ExpectedForByte(code))
        << "code " << code;
  }
}

TEST(CleanTextAllBytesTest, AllBytesInOneTextCleanInOrder) {
  std::string expected;
  for (int code = 0; code < 256; ++code) expected += ExpectedForByte(code);
  const std::string cleaned = CleanText(AllBytes());
  EXPECT_EQ(cleaned, expected);
  EXPECT_TRUE(OnlyCapitals(cleaned));
  EXPECT_EQ(CleanText(cleaned), cleaned);
}

TEST(CleanTextBoundsTest, StopsAtTheViewsLength) {
  const char buffer[] = "ab1";
  EXPECT_EQ(CleanText(std::string_view(buffer, 2)), "AB");
  EXPECT_EQ(CleanText(std::string_view(buffer, 0)), "");
}

// Every vector path this processor runs cleans as the portable path: every
// byte at every place of a vector step, runs of letters broken by one
// digit or umlaut at each place, and texts of each length around the
// steps, whole and into CleanInto's room in two pieces.
TEST(CleanTextPathsTest, EveryPathMatchesThePortablePath) {
  std::vector<std::string> texts;
  for (int code = 0; code < 256; ++code) {
    for (const std::size_t at : {0, 7, 8, 15, 31, 63, 64, 100}) {
      std::string text(130, 'k');
      text[at] = static_cast<char>(code);
      texts.push_back(text);
    }
  }
  std::mt19937 random(8);
  for (std::size_t n = 0; n < 300; ++n) {
    std::string text(n, '\0');
    for (char& c : text) {
      // Mostly letters, as prose: the fast steps must meet the slow ones.
      c = random() % 4 != 0 ? static_cast<char>('a' + random() % 26)
                            : static_cast<char>(random());
    }
    texts.push_back(text);
  }
  texts.push_back(std::string(1000, '7'));
  for (const VectorPath path : AvailableVectorPaths()) {
    for (const std::string& text : texts) {
      const std::string expected = CleanTextOn(VectorPath::kPortable, text);
      ASSERT_EQ(CleanTextOn(path, text), expected)
          << VectorPathName(path) << " length " << text.size();
    }
  }
  for (const std::string& text : texts) {
    const std::size_t cut = text.size() / 3;
    std::string room(CleanRoom(text.size()), '#');
    char* end = CleanInto(std::string_view(text).substr(0, cut), room.data());
    end = CleanInto(std::string_view(text).substr(cut), end);
    ASSERT_EQ(std::string(room.data(), end), CleanText(text))
        << "length " << text.size();
  }
}

}  // namespace
}  // namespace core
