/*
 * Tables of byte strings check how raw text is classified by DetectTextEncoding and how DecodeText
 * turns it into Windows-1252. Each table row becomes one parameterised test, named after the row.
 * The last test joins both functions with Cp1252ToUtf8, so that a change to one direction of the
 * conversion shows up against the other.
 */
#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

using namespace std::string_literals;

struct DetectCase {
  // Also the suffix of the generated test name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  std::string bytes;
  TextEncoding expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DetectCase& c, std::ostream* os) { *os << c.name; }

class DetectTextEncodingTest : public testing::TestWithParam<DetectCase> {};

TEST_P(DetectTextEncodingTest, FindsTheEncoding) {
  EXPECT_EQ(DetectTextEncoding(GetParam().bytes), GetParam().expected);
}

// Bytes that are not well-formed UTF-8 count as Windows-1252, even behind a byte order mark:
// cut-off or overlong sequences, surrogates and codes above U+10FFFF. Some literals are split
// because a hex escape takes in every hex digit that follows: "\x9Fe" would be one escape, not a
// byte and a letter.
INSTANTIATE_TEST_SUITE_P(
    Texts, DetectTextEncodingTest,
    testing::Values(
        DetectCase{"Empty", "", TextEncoding::kUtf8},
        DetectCase{"Ascii", "Hallo Welt\r\n", TextEncoding::kUtf8},
        DetectCase{"Umlauts",
                   "Gr\xC3\xBC\xC3\x9F"
                   "e",
                   TextEncoding::kUtf8},
        DetectCase{"FourBytes", "\xF0\x9F\x98\x80", TextEncoding::kUtf8},
        DetectCase{"Bom",
                   "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
                   "e",
                   TextEncoding::kUtf8WithBom},
        DetectCase{"BomOnly", "\xEF\xBB\xBF", TextEncoding::kUtf8WithBom},
        DetectCase{"Cp1252Umlauts",
                   "Gr\xFC\xDF"
                   "e",
                   TextEncoding::kWindows1252},
        DetectCase{"Cp1252Quotes", "\x84Hallo\x93", TextEncoding::kWindows1252},
        DetectCase{"BomThenCp1252",
                   "\xEF\xBB\xBFGr\xFC\xDF"
                   "e",
                   TextEncoding::kWindows1252},
        // An umlaut far behind a long ASCII run is still seen.
        DetectCase{"LateCp1252", std::string(1000, 'a') + "\xE4",
                   TextEncoding::kWindows1252},
        DetectCase{"Truncated", "ab\xC3", TextEncoding::kWindows1252},
        DetectCase{"Overlong", "\xC0\xAF", TextEncoding::kWindows1252},
        DetectCase{"OverlongThree", "\xE0\x80\xAF", TextEncoding::kWindows1252},
        DetectCase{"Surrogate", "\xED\xA0\x80", TextEncoding::kWindows1252},
        DetectCase{"AboveUnicode", "\xF4\x90\x80\x80",
                   TextEncoding::kWindows1252},
        DetectCase{"StrayContinuation",
                   "a\x80"
                   "b",
                   TextEncoding::kWindows1252}),
    [](const auto& info) { return info.param.name; });

struct DecodeCase {
  const char* name;
  // A literal converted to std::string ends at its first zero byte, so a row with an embedded zero
  // has to be put together from strings.
  std::string bytes;
  std::string expected;  // Windows-1252
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// DecodeCase.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeTextTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextTest, GivesTheMemoText) {
  EXPECT_EQ(DecodeText(GetParam().bytes), GetParam().expected);
}

// Every kind of line break comes out as CR LF. In "d\r\r\ne" the first CR stands alone and the
// second pairs with the LF, which gives two breaks, not three. A byte order mark is dropped only
// at the start; in mid-text it becomes '?' like other characters Windows-1252 lacks.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeTextTest,
    testing::Values(
        DecodeCase{"Empty", "", ""},
        DecodeCase{"Utf8Umlauts", "\xC3\x84rger \xC3\xBC\xC3\x9F",
                   "\xC4rger \xFC\xDF"},
        DecodeCase{"BomDropped", "\xEF\xBB\xBF\xC3\xA4", "\xE4"},
        DecodeCase{"Cp1252Unchanged",
                   "\x84Gr\xFC\xDF"
                   "e\x93 \x80",
                   "\x84Gr\xFC\xDF"
                   "e\x93 \x80"},
        DecodeCase{"Utf8QuotesAndEuro",
                   "\xE2\x80\x9EJa\xE2\x80\x9C \xE2\x82\xAC",
                   "\x84Ja\x93 \x80"},
        DecodeCase{"LineBreaks", "a\nb\r\nc\rd\r\r\ne",
                   "a\r\nb\r\nc\r\nd\r\n\r\ne"},
        DecodeCase{"Cp1252LineBreaks", "\xE4\n\xE4\r", "\xE4\r\n\xE4\r\n"},
        DecodeCase{"Separators",
                   "a\xE2\x80\xA8"
                   "b\xE2\x80\xA9"
                   "c\xEF\xB7\x90"
                   "d",
                   "a\r\nb\r\nc\r\nd"},
        DecodeCase{"NoBreakSpace",
                   "a\xC2\xA0"
                   "b",
                   "a b"},
        DecodeCase{"Cp1252NoBreakSpace",
                   "\xE4\xA0"
                   "b",
                   "\xE4 b"},
        // One '?' per code point, also beyond the basic plane.
        DecodeCase{"NotInCp1252", "\xCE\xB1\xF0\x9F\x98\x80x", "??x"},
        DecodeCase{"MidTextBom",
                   "a\xEF\xBB\xBF"
                   "b",
                   "a?b"},
        DecodeCase{"ControlsKept", "\t\x01"s + '\0' + "x",
                   "\t\x01"s + '\0' + "x"}),
    [](const auto& info) { return info.param.name; });

TEST(Cp1252ToUtf8Test, EveryByteRoundTripsThroughDecodeText) {
  std::string all;
  for (int code = 0; code < 256; ++code) {
    // DecodeText changes these three on purpose: lone CR and LF grow to CR LF, and the no-break
    // space becomes a blank. They could not come back unchanged.
    if (code == '\r' || code == '\n' || code == 0xA0) continue;
    all.push_back(static_cast<char>(code));
  }
  const std::string utf8 = Cp1252ToUtf8(all);
  // If this failed, DecodeText would take the bytes for Windows-1252 and the round trip below
  // would mean nothing.
  EXPECT_EQ(DetectTextEncoding(utf8), TextEncoding::kUtf8);
  EXPECT_EQ(DecodeText(utf8), all);
  // One byte may grow to three (the euro sign) or two. 0x81, which has no character in
  // Windows-1252, becomes U+0081 instead of being lost.
  EXPECT_EQ(Cp1252ToUtf8("\x80\xE4\x81"), "\xE2\x82\xAC\xC3\xA4\xC2\x81");
}

}  // namespace
}  // namespace core
