#include "core/cipher_letters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace core {
namespace {

struct ReadCase {
  const char* name;
  std::string bytes;
  std::string letters;
  int64_t skipped;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class CipherLetterReaderTest : public ::testing::TestWithParam<ReadCase> {};

// Fed whole and a byte at a time (a piece may end inside a UTF-8 sequence
// or a byte order mark), the same letters and the same count.
TEST_P(CipherLetterReaderTest, KeepsTheLettersAndCountsTheRest) {
  const ReadCase& c = GetParam();
  for (const std::size_t piece : {c.bytes.size() + 1, std::size_t{1}}) {
    CipherLetterReader reader;
    std::string letters;
    for (std::size_t at = 0; at < c.bytes.size(); at += piece) {
      reader.Feed(std::string_view(c.bytes).substr(at, piece), letters);
    }
    EXPECT_EQ(letters, c.letters) << piece;
    EXPECT_EQ(reader.letters(), static_cast<int64_t>(c.letters.size()));
    EXPECT_EQ(reader.skipped(), c.skipped) << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CipherLetterReaderTest,
    ::testing::Values(
        ReadCase{"Empty", "", "", 0},
        // Digits are no cipher letters: no number words.
        ReadCase{"DigitsPassedOver", "Abc 1923 xyz", "ABCXYZ", 4},
        ReadCase{"LayoutNotCounted", "AB\r\nCD\tE F\n", "ABCDEF", 0},
        ReadCase{"Punctuation", "Wer? Ich!", "WERICH", 2},
        // An umlaut is one character in UTF-8, and no cipher letter.
        ReadCase{"Utf8UmlautIsOneCharacter",
                 "Gr\xC3\xBC\xC3\x9F"
                 "e",
                 "GRE", 2},
        ReadCase{"Utf8ByteOrderMarkNotCounted",
                 "\xEF\xBB\xBF"
                 "AB\xC3\xA4",
                 "AB", 1},
        // Not UTF-8: Windows-1252, a character a byte.
        ReadCase{"Windows1252",
                 "Gr\xFC\xDF"
                 "e",
                 "GRE", 2},
        ReadCase{"CutUtf8AtTheEndIsBytes", "AB\xC3", "AB", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CipherLetterReaderTest, KeepsOnlyAsManyLettersAsAsked) {
  CipherLetterReader reader;
  std::string letters;
  reader.Feed("abcdef", letters, 4);
  reader.Feed("gh1", letters, 4);
  EXPECT_EQ(letters, "ABCD");
  EXPECT_EQ(reader.letters(), 8);
  EXPECT_EQ(reader.skipped(), 1);
}

struct LayoutCase {
  const char* name;
  std::string original;
  std::string letters;
  std::string laid_out;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class KeepLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(KeepLayoutTest, PutsTheLettersIntoTheOriginalsPlaces) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(KeepLayout(c.original, c.letters), c.laid_out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepLayoutTest,
    ::testing::Values(LayoutCase{"Empty", "", "", ""},
                      LayoutCase{"NoLetters", "12, 3!\n", "", "12, 3!\n"},
                      LayoutCase{"CaseOfEachLetter", "Xyz, ABC!\r\nq",
                                 "DERSTAT", "Der, STA!\r\nt"},
                      // Digits and umlauts are no cipher letters: they stay as
                      // they were and take no letter.
                      LayoutCase{"DigitsAndUmlautsStay", "Ab 12 \xC3\xA4 cd",
                                 "WXYZ", "Wx 12 \xC3\xA4 yz"},
                      LayoutCase{"Windows1252UmlautStays",
                                 "a\xE4"
                                 "b",
                                 "QR", "q\xE4r"},
                      // An unknown letter is '?' whatever its case.
                      LayoutCase{"UnknownLetter", "aBc", "A?C", "a?c"},
                      LayoutCase{"FewerLettersGiveQuestionMarks", "ab cd", "XY",
                                 "xy ??"},
                      LayoutCase{"MoreLettersAreLeftOver", "ab", "XYZ", "xy"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace core
