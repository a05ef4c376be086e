/*
 * Pins how a key text is built from settings, input and a random source, mode by mode. Tables give
 * the expected key and warning, and the stream key is also driven by scripted and seeded draws, so
 * the number and order of draws count too. The random sources are checked for range and evenness
 * on their own. At the end the repeater and the extended encoding are compared with slow
 * step-by-step builds on random settings, and long repeater keys with a formula.
 */
#include "core/key_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/key_modes.h"
#include "core/random_source.h"

namespace core {
namespace {

// Starts a fresh source on each call, so no case depends on the ones before it. Tests that care
// about the draws pass a source of their own to BuildKeyText.
KeyBuildResult Build(const KeySettings& settings, std::string_view input) {
  SeededRandomSource random(1);
  return BuildKeyText(settings, input, random);
}

// Windows-1252 text whose bytes above 0x7F are all Latin-1 letters, as UTF-8.
std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x80 without
    // this cast.
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      out += c;
    } else {
      // Codes up to 0xFF need two bytes: 0xFC (ü) gives 0xC0 | 3 = 0xC3 and 0x80 | 0x3C = 0xBC.
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

// --- Mode 0 "Key-Repeater" ---------------------------------------------------

struct RepeaterCase {
  const char* name;
  std::string input;
  int insert_position;
  std::string keyword;
  std::string expected;
  KeyWarning warning;
  // The input length once a key is built, even if an empty keyword leaves the key shorter; 0 with
  // the warning.
  int placeholders;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RepeaterCase& c, std::ostream* os) { *os << c.name; }

class RepeaterTest : public ::testing::TestWithParam<RepeaterCase> {};

TEST_P(RepeaterTest, BuildsKey) {
  const RepeaterCase& c = GetParam();
  KeySettings settings;
  settings.KeyMode = kKeyRepeater;
  settings.InsertPosition = c.insert_position;
  settings.Keyword = c.keyword;
  const KeyBuildResult result = Build(settings, c.input);
  EXPECT_EQ(result.KeyText, c.expected);
  EXPECT_EQ(result.Warning, c.warning);
  EXPECT_EQ(result.OutputPlaceholders, c.placeholders);
  EXPECT_EQ(result.RunningKeyLength, std::nullopt);
}

constexpr KeyWarning kNoWarning = KeyWarning::kNone;
constexpr KeyWarning kTooShort = KeyWarning::kInputShorterThanKey;

// FromThree: XYZXY fills positions 3 to 7, then the keyword goes on with Z and X at 1 and 2, which
// gives ZXXYZXY. An empty keyword deletes positions instead of filling them, and each deletion
// moves the rest left. Of five placeholders from position 1, steps 1, 2 and 3 delete one each,
// while steps 4 and 5 lie past the two that remain.
INSTANTIATE_TEST_SUITE_P(
    Table, RepeaterTest,
    ::testing::Values(
        RepeaterCase{"FromThree", "ABCDEFG", 3, "XYZ", "ZXXYZXY", kNoWarning,
                     7},
        RepeaterCase{"FromFirst", "ABCDE", 1, "XYZ", "XYZXY", kNoWarning, 5},
        // The first letter at the last position, the rest from position 1.
        RepeaterCase{"FromLast", "ABCDE", 5, "XYZ", "YZXYX", kNoWarning, 5},
        RepeaterCase{"KeywordLongerThanText", "ABC", 2, "KLMNOP", "MKL",
                     kNoWarning, 3},
        RepeaterCase{"OneLetterKeyword", "ABCD", 3, "Q", "QQQQ", kNoWarning, 4},
        RepeaterCase{"PastTheEnd", "ABCDE", 6, "XYZ", "", kTooShort, 0},
        RepeaterCase{"EmptyInput", "", 1, "XYZ", "", kTooShort, 0},
        RepeaterCase{"EmptyKeywordFromFirst", "ABCDE", 1, "", "??", kNoWarning,
                     5},
        RepeaterCase{"EmptyKeywordFromFour", "ABCDEFGHIJ", 4, "", "???",
                     kNoWarning, 10},
        RepeaterCase{"EmptyKeywordFromLast", "ABCDE", 5, "", "??", kNoWarning,
                     5},
        // Positions below 1 count as 1.
        RepeaterCase{"PositionZero", "ABCDE", 0, "XYZ", "XYZXY", kNoWarning, 5},
        RepeaterCase{"PositionNegative", "ABCDE", -4, "XYZ", "XYZXY",
                     kNoWarning, 5},
        RepeaterCase{"PositionZeroEmptyInput", "", 0, "XYZ", "", kTooShort, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Mode 1 "Auto-Key - Klassisch" -------------------------------------------

TEST(AutoKeyNoticeTest, IsSixtyThreeWindows1252Bytes) {
  // One byte per character. As UTF-8 the same text would take 65, because ü and ä need two each.
  EXPECT_EQ(kAutoKeyDecodeNotice.size(), 63u);
  EXPECT_EQ(Latin1ToUtf8(kAutoKeyDecodeNotice),
            "... der Restschlüssel wird während des Dechiffrierens gewonnen!");
}

struct ClassicCase {
  const char* name;
  Direction direction;
  std::string primer;
  std::string input;
  std::string expected;
};

void PrintTo(const ClassicCase& c, std::ostream* os) { *os << c.name; }

class ClassicAutoKeyTest : public ::testing::TestWithParam<ClassicCase> {};

TEST_P(ClassicAutoKeyTest, BuildsKey) {
  const ClassicCase& c = GetParam();
  KeySettings settings;
  settings.KeyMode = kClassicAutoKey;
  settings.Direction = c.direction;
  settings.PrimerText = c.primer;
  // Neither plays a part in this mode.
  settings.Keyword = "UNUSED";
  settings.InsertPosition = 50;
  const KeyBuildResult result = Build(settings, c.input);
  EXPECT_EQ(result.KeyText, c.expected);
  EXPECT_EQ(result.Warning, KeyWarning::kNone);
  EXPECT_EQ(result.OutputPlaceholders, 0);
  EXPECT_EQ(result.RunningKeyLength, std::nullopt);
}

// A std::string, so that a primer literal can be joined to it with +.
const std::string kNotice(kAutoKeyDecodeNotice);

// Encoding puts the whole input behind the primer, so the key is longer than the input by the
// primer's length. When decoding, that text is still to be found: the notice takes its place and
// the input leaves no trace in the key.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassicAutoKeyTest,
    ::testing::Values(
        ClassicCase{"Encode", kEncode, "ABCDE", "XYZ", "ABCDEXYZ"},
        ClassicCase{"EncodeEmptyPrimer", kEncode, "", "XYZ", "XYZ"},
        ClassicCase{"EncodeEmptyInput", kEncode, "ABCDE", "", "ABCDE"},
        ClassicCase{"Decode", kDecode, "ABCDE", "XYZ", "ABCDE" + kNotice},
        ClassicCase{"DecodeEmptyPrimer", kDecode, "", "XYZ", kNotice}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Mode 2 "Stromchiffre" ---------------------------------------------------

// Hands out a fixed list of draws and records the ranges asked for.
class ScriptedRandomSource : public RandomSource {
 public:
  explicit ScriptedRandomSource(std::vector<int> draws)
      : draws_(std::move(draws)) {}
  int Uniform(int n) override {
    // Recorded before the draw is fetched. at() throws once the list is used up, so a draw too
    // many fails the test instead of reading past the end. The scripted value is not checked
    // against n.
    ranges_.push_back(n);
    return draws_.at(next_++);
  }
  const std::vector<int>& ranges() const { return ranges_; }

 private:
  std::vector<int> draws_;
  size_t next_ = 0;
  std::vector<int> ranges_;
};

KeySettings StreamSettings() {
  KeySettings settings;
  settings.KeyMode = kStreamKey;
  return settings;
}

TEST(StreamKeyTest, DrawMapsToLettersBToZ) {
  // A draw d stands for 'B' + d: 0 is B, 24 is Z, 12 is N and 1 is C. The range of 25 leaves out
  // A.
  ScriptedRandomSource random({0, 24, 12, 1});
  const KeyBuildResult result = BuildKeyText(StreamSettings(), "ABCD", random);
  EXPECT_EQ(result.KeyText, "BZNC");
  EXPECT_EQ(random.ranges(), (std::vector<int>{25, 25, 25, 25}));
  EXPECT_EQ(result.Warning, KeyWarning::kNone);
  EXPECT_EQ(result.OutputPlaceholders, 0);
  EXPECT_EQ(result.RunningKeyLength, std::nullopt);
}

TEST(StreamKeyTest, OneLetterPerInputCharacterNeverA) {
  SeededRandomSource random(7);
  const std::string input(2000, 'E');
  const KeyBuildResult result = BuildKeyText(StreamSettings(), input, random);
  ASSERT_EQ(result.KeyText.size(), input.size());
  EXPECT_TRUE(std::all_of(result.KeyText.begin(), result.KeyText.end(),
                          [](char c) { return c >= 'B' && c <= 'Z'; }));
  // 2000 draws over 25 letters make about 80 of each, so a letter that is absent points to the
  // mapping, not to chance.
  for (char letter = 'B'; letter <= 'Z'; ++letter) {
    EXPECT_NE(result.KeyText.find(letter), std::string::npos) << letter;
  }
  EXPECT_TRUE(BuildKeyText(StreamSettings(), "", random).KeyText.empty());
}

TEST(StreamKeyTest, SameSeedSameStreamAndLaterBuildsContinueIt) {
  SeededRandomSource first(42);
  SeededRandomSource second(42);
  const std::string input(40, 'E');
  const std::string a = BuildKeyText(StreamSettings(), input, first).KeyText;
  const std::string b = BuildKeyText(StreamSettings(), input, second).KeyText;
  EXPECT_EQ(a, b);
  // Goes on where the first build left the source. The 80-letter build below has to equal both
  // keys joined, so a build must not use up extra draws at its start or end.
  const std::string a2 = BuildKeyText(StreamSettings(), input, first).KeyText;
  EXPECT_NE(a, a2);
  SeededRandomSource whole(42);
  EXPECT_EQ(BuildKeyText(StreamSettings(), input + input, whole).KeyText,
            a + a2);
}

struct EnteredKeyCase {
  const char* name;
  std::string entered;
  std::string input;
  std::string key;
  KeyWarning warning;
};

void PrintTo(const EnteredKeyCase& c, std::ostream* os) { *os << c.name; }

class EnteredStreamKeyTest : public ::testing::TestWithParam<EnteredKeyCase> {};

// Decoding takes the key the user brought back, cleaned like an input text,
// and draws nothing.
TEST_P(EnteredStreamKeyTest, DecodingUsesTheEnteredKey) {
  const EnteredKeyCase& c = GetParam();
  KeySettings settings = StreamSettings();
  settings.Direction = kDecode;
  settings.EnteredKeyText = c.entered;
  ScriptedRandomSource random({});
  const KeyBuildResult result = BuildKeyText(settings, c.input, random);
  EXPECT_EQ(result.KeyText, c.key);
  EXPECT_EQ(result.Warning, c.warning);
  EXPECT_TRUE(random.ranges().empty());
  EXPECT_EQ(result.OutputPlaceholders, 0);
  EXPECT_EQ(result.RunningKeyLength, std::nullopt);
}

// The entered key is cleaned before it is measured: blanks, line breaks and punctuation go, small
// letters become capitals. A key without letters therefore counts as missing, not as too short.
// Missing is also reported for an empty input, although an empty key would be long enough there.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnteredStreamKeyTest,
    ::testing::Values(
        EnteredKeyCase{"Exact", "QWERT", "ABCDE", "QWERT", KeyWarning::kNone},
        // As the five-letter blocks show it, on two lines, in small letters.
        EnteredKeyCase{"Blocks", "qwert zuiop\r\nasd", "ABCDEFGHIKLMN",
                       "QWERTZUIOPASD", KeyWarning::kNone},
        EnteredKeyCase{"LongerIsCut", "QWERTZ", "ABC", "QWE",
                       KeyWarning::kNone},
        EnteredKeyCase{"Shorter", "QWER", "ABCDE", "",
                       KeyWarning::kEnteredKeyTooShort},
        EnteredKeyCase{"Missing", "", "ABCDE", "",
                       KeyWarning::kEnteredKeyMissing},
        EnteredKeyCase{"NoLetters", " \r\n-.", "ABCDE", "",
                       KeyWarning::kEnteredKeyMissing},
        EnteredKeyCase{"MissingForEmptyInput", "", "", "",
                       KeyWarning::kEnteredKeyMissing}),
    [](const ::testing::TestParamInfo<EnteredKeyCase>& info) {
      return std::string(info.param.name);
    });

TEST(StreamKeyTest, OnlyStreamDecodingTakesAnEnteredKey) {
  for (int mode = 0; mode < 5; ++mode) {
    EXPECT_EQ(KeyIsEnteredByUser(KeyMode{mode}, kEncode), false) << mode;
    EXPECT_EQ(KeyIsEnteredByUser(KeyMode{mode}, kDecode),
              KeyMode{mode} == kStreamKey)
        << mode;
  }
  // Encoding draws a new key whatever the key memo holds.
  KeySettings settings = StreamSettings();
  settings.EnteredKeyText = "QWERT";
  // Three zero draws show as BBB; QWE would mean that the entered key had been used.
  ScriptedRandomSource random({0, 0, 0});
  EXPECT_EQ(BuildKeyText(settings, "ABC", random).KeyText, "BBB");
}

TEST(RandomSourceTest, DrawsStayInRange) {
  SystemRandomSource system;
  SeededRandomSource seeded(3);
  for (RandomSource* random : {static_cast<RandomSource*>(&system),
                               static_cast<RandomSource*>(&seeded)}) {
    for (int i = 0; i < 1000; ++i) {
      const int r = random->Uniform(25);
      EXPECT_GE(r, 0);
      EXPECT_LT(r, 25);
    }
    // A bound of 1 leaves nothing to choose, and zero or negative bounds are answered with 0 as
    // well.
    EXPECT_EQ(random->Uniform(1), 0);
    EXPECT_EQ(random->Uniform(0), 0);
    EXPECT_EQ(random->Uniform(-5), 0);
  }
}

// The system source takes its bytes a buffer at a time and throws away the
// draws that would favour small values: over many buffers every value
// comes about as often as every other, for a bound up to a byte and above.
TEST(RandomSourceTest, SystemDrawsAreEvenOverManyBuffers) {
  SystemRandomSource system;
  for (const int n : {25, 256, 300, 1 << 20}) {
    // Larger bounds are folded onto 300 counters. For 1 << 20 a counter collects 3496 or 3495 of
    // the possible values, a difference far inside the limits below.
    const int buckets = std::min(n, 300);
    std::vector<int> counts(static_cast<size_t>(buckets), 0);
    // 250000 draws for a bound of 25. A byte taken modulo 25 would reach 0 to 5 by 11 of its 256
    // values, about 10742 times each, which is above the upper limit.
    const int draws = 10000 * buckets;
    for (int i = 0; i < draws; ++i) {
      const int r = system.Uniform(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
      ++counts[static_cast<size_t>(r % buckets)];
    }
    // 10000 expected per value; six standard deviations either way (a
    // byte taken modulo 25 without throwing any away would give 0..5 a
    // tenth more).
    for (int v = 0; v < buckets; ++v) {
      EXPECT_GT(counts[static_cast<size_t>(v)], 9400) << n << " " << v;
      EXPECT_LT(counts[static_cast<size_t>(v)], 10600) << n << " " << v;
    }
  }
}

// --- Mode 3 "Running-Key" ----------------------------------------------------

struct RunningCase {
  const char* name;
  std::string running;
  std::string input;
  std::string expected;
  KeyWarning warning;
};

void PrintTo(const RunningCase& c, std::ostream* os) { *os << c.name; }

class RunningKeyTest : public ::testing::TestWithParam<RunningCase> {};

TEST_P(RunningKeyTest, BuildsKey) {
  const RunningCase& c = GetParam();
  KeySettings settings;
  settings.KeyMode = kRunningKey;
  settings.RunningKeyText = c.running;
  const KeyBuildResult result = Build(settings, c.input);
  EXPECT_EQ(result.KeyText, c.expected);
  EXPECT_EQ(result.Warning, c.warning);
  EXPECT_EQ(result.OutputPlaceholders, 0);
  // The length of the whole running text, also when the key is cut or refused: 10 for
  // LineBreaksPassThrough, of which 7 are used.
  EXPECT_EQ(result.RunningKeyLength, static_cast<int>(c.running.size()));
}

// Unlike an entered stream key, the running text is not cleaned. Line breaks count as characters
// and land in the key, and the cut may fall between \r and \n.
INSTANTIATE_TEST_SUITE_P(
    Table, RunningKeyTest,
    ::testing::Values(
        RunningCase{"ExactLength", "QRSTU", "ABCDE", "QRSTU", kNoWarning},
        RunningCase{"OneLonger", "QRSTUV", "ABCDE", "QRSTU", kNoWarning},
        RunningCase{"OneShorter", "QRST", "ABCDE", "",
                    KeyWarning::kRunningKeyTooShort},
        RunningCase{"LineBreaksPassThrough", "QR\r\nST\r\nUV", "ABCDEFG",
                    "QR\r\nST\r", kNoWarning},
        RunningCase{"BothEmpty", "", "", "", kNoWarning},
        RunningCase{"EmptyRunningKey", "", "A", "",
                    KeyWarning::kRunningKeyTooShort}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Mode 4 "Auto-Key - Erweitert" -------------------------------------------

struct ExtendedCase {
  const char* name;
  Direction direction;
  std::string input;
  int insert_position;
  std::string keyword;
  std::string expected;
};

void PrintTo(const ExtendedCase& c, std::ostream* os) { *os << c.name; }

class ExtendedAutoKeyTest : public ::testing::TestWithParam<ExtendedCase> {};

TEST_P(ExtendedAutoKeyTest, BuildsKey) {
  const ExtendedCase& c = GetParam();
  KeySettings settings;
  settings.KeyMode = kExtendedAutoKey;
  settings.Direction = c.direction;
  settings.InsertPosition = c.insert_position;
  settings.Keyword = c.keyword;
  // Set for decoding too, where the expected keys show no Q: they are P - 1 placeholders and the
  // keyword, whatever the input.
  settings.BlenderLetter = "Q";
  const KeyBuildResult result = Build(settings, c.input);
  EXPECT_EQ(result.KeyText, c.expected);
  EXPECT_EQ(result.Warning, KeyWarning::kNone);
  EXPECT_EQ(result.OutputPlaceholders, 0);
  EXPECT_EQ(result.RunningKeyLength, std::nullopt);
}

// Input x1..x8 = A..H, keyword k1 k2 k3 = X Y Z, blender letter b = Q.
INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedAutoKeyTest,
    ::testing::Values(
        ExtendedCase{"EncodeFromFirst", kEncode, "ABCDEFGH", 1, "XYZ",
                     "HYZQDEFG"},
        ExtendedCase{"EncodeFromThree", kEncode, "ABCDEFGH", 3, "XYZ",
                     "HAXYZQFG"},
        ExtendedCase{"EncodeInputFillsBlockExactly", kEncode, "ABCDE", 2, "XYZ",
                     "EXYZQ"},
        // Position 1 has no source beyond the input and is only removed.
        ExtendedCase{"EncodeInputShorterThanBlock", kEncode, "ABCD", 2, "XYZ",
                     "XYZQ"},
        ExtendedCase{"EncodeEmptyInput", kEncode, "", 3, "XYZ", "?YZQ"},
        ExtendedCase{"EncodeEmptyKeyword", kEncode, "ABCDEFGH", 3, "",
                     "HAQCDEFG"},
        ExtendedCase{"EncodePositionZero", kEncode, "ABCDEFGH", 0, "XYZ",
                     "HYZQDEFG"},
        ExtendedCase{"DecodeFromThree", kDecode, "ABCDEFGH", 3, "XYZ", "??XYZ"},
        ExtendedCase{"DecodeFromFirst", kDecode, "ABCDEFGH", 1, "XYZ", "XYZ"},
        ExtendedCase{"DecodeEmptyInput", kDecode, "", 2, "XYZ", "?XYZ"},
        ExtendedCase{"DecodePositionNegative", kDecode, "AB", -2, "XYZ",
                     "XYZ"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Everything else ---------------------------------------------------------

TEST(BuildKeyTextTest, UnknownModeBuildsNothing) {
  // The known modes are 0 to 4, so these lie on both sides. The caller gets an empty key and no
  // warning to tell it why.
  for (int mode : {-1, 5, 99}) {
    KeySettings settings;
    settings.KeyMode = KeyMode{mode};
    settings.Keyword = "XYZ";
    const KeyBuildResult result = Build(settings, "ABCDE");
    EXPECT_EQ(result.KeyText, "");
    EXPECT_EQ(result.Warning, KeyWarning::kNone);
    EXPECT_EQ(result.OutputPlaceholders, 0);
    EXPECT_EQ(result.RunningKeyLength, std::nullopt);
  }
}

// These literals are UTF-8, while the decode notice further up is held in Windows-1252 bytes.
TEST(KeyWarningTextTest, GermanTexts) {
  EXPECT_STREQ(KeyWarningText(KeyWarning::kNone), "");
  EXPECT_STREQ(KeyWarningText(KeyWarning::kInputShorterThanKey),
               "Der Eingabetext ist kürzer als der Schlüssel!");
  EXPECT_STREQ(KeyWarningText(KeyWarning::kRunningKeyTooShort),
               "Der Running-Key Text ist kürzer als der Eingabetext!");
  EXPECT_STREQ(KeyWarningText(KeyWarning::kEnteredKeyMissing),
               "Zum Entschlüsseln der Stromchiffre bitte den Schlüssel der "
               "Verschlüsselung in das Feld „Aktueller Gesamtschlüssel“ "
               "einfügen!");
  EXPECT_STREQ(KeyWarningText(KeyWarning::kEnteredKeyTooShort),
               "Der eingefügte Schlüssel ist kürzer als der Eingabetext!");
}

// --- Against a literal step-by-step build ------------------------------------

// Removes the character at 1-based position i if there is one, then inserts
// x there (at the end when i lies beyond it).
void ReplaceAt(std::string& text, size_t i, std::optional<char> x) {
  // i must be at least 1, or i - 1 wraps round. Without x the text gets shorter and all behind i
  // moves one place left, so later steps meet other characters.
  if (i <= text.size()) text.erase(i - 1, 1);
  if (x) text.insert(std::min(i - 1, text.size()), 1, *x);
}

// Reference for mode 0, one position at a time. p has to be at least 1 already, as nothing is
// clamped here.
KeyBuildResult StepwiseRepeater(const std::string& keyword, size_t p,
                                const std::string& input) {
  KeyBuildResult result;
  const size_t n = input.size();
  if (n < p) {
    result.Warning = KeyWarning::kInputShorterThanKey;
    return result;
  }
  result.KeyText.assign(n, '?');
  result.OutputPlaceholders = static_cast<int>(n);
  const size_t l = keyword.size();
  size_t c = 1;
  // c counts through the keyword from 1 and is carried from the first loop into the second, so the
  // keyword does not start afresh at position 1. An empty keyword is not indexed; its step only
  // deletes.
  auto step = [&](size_t i) {
    ReplaceAt(result.KeyText, i,
              l == 0 ? std::nullopt : std::optional<char>(keyword[c - 1]));
    c = c >= l ? 1 : c + 1;
  };
  // The order shows with an empty keyword: for p = 4 and n = 10 this loop deletes at 4, 5, 6 and 7
  // and then finds nothing, the next deletes at 1, 2 and 3, and three of ten remain.
  for (size_t i = p; i <= n; ++i) step(i);
  for (size_t i = 1; i <= p - 1; ++i) step(i);
  return result;
}

// Reference for encoding in mode 4: placeholders, keyword and blender form a block, input letters
// follow, and the placeholders are replaced last. p must be at least 1, since p - 1 is a length.
std::string StepwiseExtendedEncode(const std::string& keyword, size_t p,
                                   const std::string& blender,
                                   const std::string& input) {
  const size_t n = input.size();
  auto at = [&](size_t k) -> std::optional<char> {
    // k = 0 does come up: with p = 1 and neither keyword nor blender the block is empty and the
    // copying below starts at 0.
    if (k < 1 || k > n) return std::nullopt;
    return input[k - 1];
  };
  std::string key = std::string(p - 1, '?') + keyword + blender;
  const size_t m = key.size();
  // The input position that supplies key position 1: the last one if the input reaches past the
  // block, otherwise m, which may lie beyond the input and then gives no letter.
  size_t e = m;
  if (n >= m + 1) {
    // ABCDEFGH with p = 3, XYZ and Q has m = 6 and gains letters 6 and 7, F and G, which brings
    // the key to the input's length of 8.
    for (size_t k = m; k <= n - 1; ++k) {
      if (auto x = at(k)) key += *x;
    }
    e = n;
  }
  // Done for p = 1 as well, where it overwrites the first keyword letter: XYZQDEFG becomes
  // HYZQDEFG.
  ReplaceAt(key, 1, at(e));
  for (size_t j = 2; j <= p - 1; ++j) ReplaceAt(key, j, at(j - 1));
  return key;
}

std::string RandomText(std::mt19937& gen, size_t length, char first,
                       char last) {
  // Draws int because the standard does not list char among the types this distribution may have.
  // Both ends are included.
  std::uniform_int_distribution<int> letter(first, last);
  std::string text(length, ' ');
  for (char& c : text) c = static_cast<char>(letter(gen));
  return text;
}

TEST(StepwiseComparisonTest, RepeaterAndExtendedAutoKeyMatchLiteralSteps) {
  std::mt19937 gen(20240611);
  auto pick = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(gen);
  };
  for (int round = 0; round < 20000; ++round) {
    // Keyword and blender from other alphabets than the input, so that a
    // character in the wrong place shows.
    const std::string input = RandomText(gen, pick(0, 30), 'A', 'Z');
    const std::string keyword = RandomText(gen, pick(0, 7), 'a', 'z');
    // Weighted towards one character, with empty and two-character blenders mixed in.
    constexpr size_t kBlenderLengths[] = {0, 1, 1, 1, 2};
    const std::string blender =
        RandomText(gen, kBlenderLengths[pick(0, 4)], '0', '9');
    // Reaches past the longest input of 30, so the too-short warning comes up too. Positions below
    // 1 are left to the tables.
    const int p = pick(1, 40);
    SCOPED_TRACE(::testing::Message()
                 << "input=" << input << " keyword=" << keyword
                 << " blender=" << blender << " P=" << p);
    KeySettings settings;
    settings.InsertPosition = p;
    settings.Keyword = keyword;
    settings.BlenderLetter = blender;

    settings.KeyMode = kKeyRepeater;
    const KeyBuildResult repeater = Build(settings, input);
    const KeyBuildResult expected = StepwiseRepeater(keyword, p, input);
    ASSERT_EQ(repeater.KeyText, expected.KeyText);
    ASSERT_EQ(repeater.Warning, expected.Warning);
    ASSERT_EQ(repeater.OutputPlaceholders, expected.OutputPlaceholders);

    settings.KeyMode = kExtendedAutoKey;
    settings.Direction = kEncode;
    ASSERT_EQ(Build(settings, input).KeyText,
              StepwiseExtendedEncode(keyword, p, blender, input));
  }
}

// Long texts: the repeater fills one block and copies it on, so the
// lengths around and far beyond a block, with keywords that do not divide
// it, are held against the closed form: position k takes keyword letter
// ((k - P) mod n) mod L.
TEST(LongRepeaterTest, MatchesTheClosedForm) {
  std::mt19937 gen(7);
  for (const size_t n :
       {size_t{16383}, size_t{16384}, size_t{16390}, size_t{100003}}) {
    // 20000 is longer than the first three texts, so there the keyword is cut off instead of
    // repeated.
    for (const size_t l :
         {size_t{1}, size_t{7}, size_t{13}, size_t{5000}, size_t{20000}}) {
      for (const size_t p : {size_t{1}, size_t{2}, size_t{100}, n}) {
        const std::string input = RandomText(gen, n, 'A', 'Z');
        KeySettings settings;
        settings.Keyword = RandomText(gen, l, 'a', 'z');
        settings.InsertPosition = static_cast<int>(p);
        // KeyMode is not set above, so this test relies on the repeater being the default mode.
        const std::string key = Build(settings, input).KeyText;
        ASSERT_EQ(key.size(), n);
        for (size_t k = 1; k <= n; ++k) {
          // n is added before p is taken off, so that the unsigned value cannot drop below zero.
          // For n = 16383, P = 100, L = 7 and k = 1 the sum is 16284, and 16284 mod 7 = 2 picks
          // the third keyword letter.
          ASSERT_EQ(key[k - 1], settings.Keyword[((k + n - p) % n) % l])
              << "n " << n << " L " << l << " P " << p << " k " << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace core
