#include "core/cipher.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/random_source.h"

namespace core {
namespace {

constexpr char kText[] = "DIESERTEXTBLEIBTGEHEIMUNDWIRDNICHTVERRATEN";
constexpr char kKeyword[] = "SCHLUESSEL";

// A key text of the given length made of the keyword repeated.
std::string RepeatedKey(size_t length) {
  const std::string keyword = kKeyword;
  std::string key;
  for (size_t i = 0; i < length; ++i)
    key.push_back(keyword[i % keyword.size()]);
  return key;
}

struct RuleCase {
  const char* name;
  Rule rule;
  int p;
  int k;
  int expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name << "(" << c.p << ", " << c.k << ")";
}

class RuleExampleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleExampleTest, GivesCode) {
  const RuleCase& c = GetParam();
  EXPECT_EQ(c.rule(c.p, c.k), c.expected)
      << c.name << "(" << c.p << ", " << c.k << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RuleExampleTest,
    ::testing::Values(
        // Key A leaves letters alone under both Vigenère rules.
        RuleCase{"VigenereAdd", VigenereAdd, 'Q', 'A', 'Q'},
        RuleCase{"VigenereSubtract", VigenereSubtract, 'Q', 'A', 'Q'},
        // Key A mirrors under Beaufort.
        RuleCase{"BeaufortSubtract", BeaufortSubtract, 'B', 'A', 'Z'},
        RuleCase{"BeaufortSubtract", BeaufortSubtract, 'Z', 'A', 'B'},
        RuleCase{"BeaufortSubtract", BeaufortSubtract, 'A', 'A', 'A'},
        // Wrapping at the ends of the alphabet.
        RuleCase{"VigenereAdd", VigenereAdd, 'Z', 'B', 'A'},
        RuleCase{"VigenereSubtract", VigenereSubtract, 'A', 'B', 'Z'},
        // Non-letters go through the same arithmetic.
        RuleCase{"VigenereAdd", VigenereAdd, ' ', 'A', 32},
        RuleCase{"VigenereSubtract", VigenereSubtract, ' ', 'A', 58},
        // Only the low eight bits survive (320 -> 64).
        RuleCase{"VigenereSubtract", VigenereSubtract, 255, 0, 64},
        RuleCase{"BeaufortSubtract", BeaufortSubtract, 0, 255, 64}));

TEST(RuleTest, LetterPairsFollowModularArithmetic) {
  for (int p = 0; p < 26; ++p) {
    for (int k = 0; k < 26; ++k) {
      const int pc = 'A' + p;
      const int kc = 'A' + k;
      const uint8_t added = VigenereAdd(pc, kc);
      const uint8_t beaufort = BeaufortSubtract(pc, kc);
      EXPECT_EQ(added, 'A' + (p + k) % 26) << p << " " << k;
      EXPECT_EQ(VigenereSubtract(pc, kc), 'A' + (p - k + 26) % 26)
          << p << " " << k;
      EXPECT_EQ(beaufort, 'A' + (k - p + 26) % 26) << p << " " << k;
      EXPECT_EQ(VigenereSubtract(added, kc), pc) << p << " " << k;
      EXPECT_EQ(BeaufortSubtract(beaufort, kc), pc) << p << " " << k;
    }
  }
}

struct RoundTrip {
  int encode;
  int decode;
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
  *os << "branch " << c.encode << " then " << c.decode;
}

class PositionwiseRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PositionwiseRoundTripTest, DecodesBackAndKeepsKey) {
  const RoundTrip& c = GetParam();
  const std::string text = kText;
  const std::string key = RepeatedKey(text.size());
  const CipherResult encoded = RunBranch(c.encode, text, key, kKeyword);
  ASSERT_EQ(encoded.OutputText.size(), text.size());
  EXPECT_NE(encoded.OutputText, text);
  EXPECT_EQ(encoded.KeyText, key);
  const CipherResult decoded =
      RunBranch(c.decode, encoded.OutputText, key, kKeyword);
  EXPECT_EQ(decoded.OutputText, text);
  EXPECT_EQ(decoded.KeyText, key);
}

// Each encoding branch with the decoding branch of the same key mode,
// procedure and matrix entry: Key-Repeater (1, 2, 4 / 2, 1, 3, 7), stream
// (11-14 / 15-18) and running key (1, 19, 4, 20 / 2, 21, 3, 22).
INSTANTIATE_TEST_SUITE_P(
    Branches, PositionwiseRoundTripTest,
    ::testing::Values(RoundTrip{1, 2}, RoundTrip{2, 1}, RoundTrip{3, 3},
                      RoundTrip{4, 4}, RoundTrip{3, 4}, RoundTrip{4, 7},
                      RoundTrip{11, 15}, RoundTrip{12, 16}, RoundTrip{13, 17},
                      RoundTrip{14, 18}, RoundTrip{19, 21}, RoundTrip{20, 22}));

// Every branch that works position by position, with its rule.
struct PositionwiseCase {
  int branch;
  Rule rule;
};

void PrintTo(const PositionwiseCase& c, std::ostream* os) {
  *os << "branch " << c.branch;
}

class PositionwiseRuleTest : public ::testing::TestWithParam<PositionwiseCase> {
};

TEST_P(PositionwiseRuleTest, AppliesItsRuleAtEveryPosition) {
  const PositionwiseCase& c = GetParam();
  // Letters, a non-letter, and a key one character short.
  const std::string text = std::string(kText) + " \xC4";
  const std::string key = RepeatedKey(text.size() - 1);
  const CipherResult result = RunBranch(c.branch, text, key, kKeyword, "L");
  ASSERT_EQ(result.OutputText.size(), text.size());
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    EXPECT_EQ(
        static_cast<uint8_t>(result.OutputText[i]),
        c.rule(static_cast<uint8_t>(text[i]), static_cast<uint8_t>(key[i])))
        << "branch " << c.branch << " position " << i;
  }
  EXPECT_EQ(result.OutputText.back(), kMissingKeyChar);
  EXPECT_EQ(result.KeyText, key);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, PositionwiseRuleTest,
    ::testing::Values(PositionwiseCase{1, VigenereAdd},
                      PositionwiseCase{2, VigenereSubtract},
                      PositionwiseCase{3, BeaufortSubtract},
                      PositionwiseCase{4, BeaufortSubtract},
                      PositionwiseCase{7, BeaufortSubtract},
                      PositionwiseCase{8, VigenereSubtract},
                      PositionwiseCase{11, VigenereAdd},
                      PositionwiseCase{12, VigenereSubtract},
                      PositionwiseCase{13, BeaufortSubtract},
                      PositionwiseCase{14, BeaufortSubtract},
                      PositionwiseCase{15, VigenereSubtract},
                      PositionwiseCase{16, VigenereAdd},
                      PositionwiseCase{17, BeaufortSubtract},
                      PositionwiseCase{18, BeaufortSubtract},
                      PositionwiseCase{19, VigenereSubtract},
                      PositionwiseCase{20, BeaufortSubtract},
                      PositionwiseCase{21, VigenereAdd},
                      PositionwiseCase{22, BeaufortSubtract},
                      PositionwiseCase{23, VigenereAdd},
                      PositionwiseCase{24, VigenereSubtract},
                      PositionwiseCase{25, BeaufortSubtract},
                      PositionwiseCase{26, BeaufortSubtract}));

TEST(RunBranchTest, BranchesThreeAndFourAreIdentical) {
  const std::string text = std::string(kText) + " \xC4z";
  const std::string key = RepeatedKey(text.size());
  EXPECT_EQ(RunBranch(3, text, key, kKeyword).OutputText,
            RunBranch(4, text, key, kKeyword).OutputText);
}

TEST(RunBranchTest, ExtraKeyCharactersAreIgnoredAndKept) {
  const CipherResult result = RunBranch(1, "ABC", "BBBXYZ", "");
  EXPECT_EQ(result.OutputText, "BCD");
  EXPECT_EQ(result.KeyText, "BBBXYZ");
}

struct MissingKeyCase {
  int branch;
  const char* input;
  const char* key_text;
  const char* expected_output;
};

void PrintTo(const MissingKeyCase& c, std::ostream* os) {
  *os << "branch " << c.branch << " on \"" << c.input << "\"";
}

class MissingKeyTest : public ::testing::TestWithParam<MissingKeyCase> {};

TEST_P(MissingKeyTest, PositionsWithoutKeyGiveQuestionMark) {
  const MissingKeyCase& c = GetParam();
  const CipherResult result = RunBranch(c.branch, c.input, c.key_text, "KEY");
  EXPECT_EQ(result.OutputText, c.expected_output);
  EXPECT_EQ(result.KeyText, c.key_text);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, MissingKeyTest,
    ::testing::Values(MissingKeyCase{1, "ABCDE", "BB", "BC???"},
                      MissingKeyCase{2, "ABCDE", "BB", "ZA???"},
                      MissingKeyCase{3, "ABCDE", "BB", "BA???"},
                      MissingKeyCase{4, "ABCDE", "", "?????"},
                      MissingKeyCase{7, "ABCDE", "BB", "BA???"},
                      MissingKeyCase{16, "ABCDE", "BB", "BC???"},
                      MissingKeyCase{24, "ABCDE", "BB", "ZA???"},
                      MissingKeyCase{1, "", "", ""},
                      MissingKeyCase{2, "", "ABC", ""}));

struct AutoKeyPair {
  int encode;
  int decode;
};

void PrintTo(const AutoKeyPair& c, std::ostream* os) {
  *os << "branch " << c.encode << " then " << c.decode;
}

class AutoKeyRoundTripTest : public ::testing::TestWithParam<AutoKeyPair> {};

TEST_P(AutoKeyRoundTripTest, DecodesKeywordPlusTextKey) {
  const AutoKeyPair& c = GetParam();
  const std::string text = kText;
  const std::string full_key = std::string(kKeyword) + text;
  const CipherResult encoded = RunBranch(c.encode, text, full_key, kKeyword);
  // Whatever key text is handed in, the auto-key branches build their own.
  const CipherResult decoded =
      RunBranch(c.decode, encoded.OutputText, "IGNORED", kKeyword);
  EXPECT_EQ(decoded.OutputText, text);
  EXPECT_EQ(decoded.KeyText, full_key.substr(0, text.size()));
}

// Vigenère standard and reversed, Beaufort standard and reversed.
INSTANTIATE_TEST_SUITE_P(Branches, AutoKeyRoundTripTest,
                         ::testing::Values(AutoKeyPair{1, 5}, AutoKeyPair{8, 9},
                                           AutoKeyPair{3, 6},
                                           AutoKeyPair{3, 10}));

TEST(AutoKeyDecodeTest, ReversedVigenereAddsTheKey) {
  // Output so far "ABC"; position 4 adds 'A'.
  const CipherResult result = RunBranch(9, "ZABB", "", "BBB");
  EXPECT_EQ(result.OutputText, "ABCB");
  EXPECT_EQ(result.KeyText, "BBBA");
}

// --- Extended auto-key ------------------------------------------------------

// The key step's two key texts for the extended auto-key: the whole key for
// encoding, and what decoding starts from.
struct ExtendedKeys {
  std::string encoding;
  std::string laid_out;
};

ExtendedKeys BuildExtendedKeys(const std::string& text, int insert_position,
                               const std::string& keyword,
                               const std::string& blender) {
  KeySettings settings;
  settings.KeyMode = kExtendedAutoKey;
  settings.Keyword = keyword;
  settings.InsertPosition = insert_position;
  settings.BlenderLetter = blender;
  SeededRandomSource unused(1);
  ExtendedKeys keys;
  keys.encoding = BuildKeyText(settings, text, unused).KeyText;
  settings.Direction = kDecode;
  keys.laid_out = BuildKeyText(settings, text, unused).KeyText;
  return keys;
}

TEST(ExtendedAutoKeyDecodeTest, WorkedExample) {
  // Plain ABCDEFGH from position 3 with KEY and blender L: the key of
  // encoding is H A K E Y L F G, and branch 23 adds it.
  const ExtendedKeys keys = BuildExtendedKeys("ABCDEFGH", 3, "KEY", "L");
  ASSERT_EQ(keys.encoding, "HAKEYLFG");
  ASSERT_EQ(keys.laid_out, "??KEY");
  EXPECT_EQ(RunBranch(23, "ABCDEFGH", keys.encoding, "KEY").OutputText,
            "HBMHCQLN");
  const CipherResult decoded =
      RunBranch(27, "HBMHCQLN", keys.laid_out, "KEY", "L");
  EXPECT_EQ(decoded.OutputText, "ABCDEFGH");
  EXPECT_EQ(decoded.KeyText, "HAKEYLFG");
}

struct ExtendedCase {
  const char* name;
  std::string text;
  int insert_position;
  std::string keyword;
  std::string blender;
};

void PrintTo(const ExtendedCase& c, std::ostream* os) { *os << c.name; }

class ExtendedAutoKeyRoundTripTest
    : public ::testing::TestWithParam<ExtendedCase> {};

// Each encoding branch (23-26) is undone by the decoding branch of the same
// procedure and matrix entry (27-30), which rebuilds the very key of
// encoding from what the key step lays out for decoding.
TEST_P(ExtendedAutoKeyRoundTripTest, DecodesAndRebuildsTheKey) {
  const ExtendedCase& c = GetParam();
  const ExtendedKeys keys =
      BuildExtendedKeys(c.text, c.insert_position, c.keyword, c.blender);
  for (const auto& [encode, decode] : {std::pair{23, 27}, std::pair{24, 28},
                                       std::pair{25, 29}, std::pair{26, 30}}) {
    const CipherResult encoded =
        RunBranch(encode, c.text, keys.encoding, c.keyword, c.blender);
    const CipherResult decoded = RunBranch(decode, encoded.OutputText,
                                           keys.laid_out, c.keyword, c.blender);
    EXPECT_EQ(decoded.OutputText, c.text) << c.name << " " << decode;
    EXPECT_EQ(decoded.KeyText, keys.encoding.substr(0, c.text.size()))
        << c.name << " " << decode;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedAutoKeyRoundTripTest,
    ::testing::Values(
        // Position 1 loses the keyword's first letter to the last letter.
        ExtendedCase{"FromFirst", kText, 1, "KEY", "L"},
        ExtendedCase{"FromThird", kText, 3, "KEY", "L"},
        ExtendedCase{"FromHundredth", kText, 100, "KEY", "L"},
        ExtendedCase{"LongKeyword", kText, 7, kKeyword, "Q"},
        ExtendedCase{"TextAsLongAsBlock", "ABCDEF", 3, "KEY", "L"},
        ExtendedCase{"TextOneLongerThanBlock", "ABCDEFGH", 4, "KEY", "L"},
        ExtendedCase{"EmptyKeyword", kText, 4, "", "L"},
        // The text ends inside the block: placeholders stay in the key.
        ExtendedCase{"TextShorterThanBlock", "ABCD", 2, "KEY", "L"},
        ExtendedCase{"TextInsidePlaceholders", "AB", 5, "KEY", "L"},
        ExtendedCase{"OneLetter", "Q", 1, "KEY", "L"}),
    [](const ::testing::TestParamInfo<ExtendedCase>& info) {
      return std::string(info.param.name);
    });

TEST(ExtendedAutoKeyDecodeTest, ShortTextKeepsThePlaceholderKey) {
  // "AB" from position 5: the key of encoding is "?" then A.
  const CipherResult decoded = RunBranch(27, "?B", "????KEY", "KEY", "L");
  EXPECT_EQ(decoded.OutputText, "AB");
  EXPECT_EQ(decoded.KeyText, "?A");
}

// A keyword handed over as "?" (the analysis cannot know it) leaves the
// letters under it unknown and decodes every other one; an unknown blender
// leaves unknown every letter whose key is read from it.
TEST(ExtendedAutoKeyDecodeTest, UnknownBlockLettersStayUnknown) {
  // The worked example above: ABCDEFGH from position 3 with KEY and L.
  CipherResult decoded = RunBranch(27, "HBMHCQLN", "?????", "???", "L");
  EXPECT_EQ(decoded.OutputText, "AB???FGH");
  EXPECT_EQ(decoded.KeyText, "HA???LFG");
  decoded = RunBranch(27, "HBMHCQLN", "??KEY", "KEY", "?");
  EXPECT_EQ(decoded.OutputText, "??CDE???");
  EXPECT_EQ(decoded.KeyText, "??KEY???");
}

TEST(ExtendedAutoKeyDecodeTest, NothingToStartFromGivesQuestionMarks) {
  // From position 1 with a one-letter block, position 1 takes the last
  // letter and every other position the one before it: a closed circle.
  for (const auto& [keyword, blender] :
       {std::pair{"", "L"}, std::pair{"K", ""}, std::pair{"", ""}}) {
    const CipherResult decoded =
        RunBranch(27, "ABCDE", keyword, keyword, blender);
    EXPECT_EQ(decoded.OutputText, "?????") << keyword << blender;
    EXPECT_EQ(decoded.KeyText, "?????") << keyword << blender;
  }
  // No keyword and no blender from position 4: only placeholders.
  const CipherResult decoded = RunBranch(29, "ABCDE", "???", "", "");
  EXPECT_EQ(decoded.OutputText, "?????");
  EXPECT_EQ(RunBranch(30, "", "??KEY", "KEY", "L").OutputText, "");
}

TEST(AutoKeyDecodeTest, InputAsLongAsKeywordUsesOnlyKeyword) {
  const CipherResult result = AutoKeyDecode(VigenereSubtract, "BCD", "BBB");
  EXPECT_EQ(result.OutputText, "ABC");
  EXPECT_EQ(result.KeyText, "BBB");
}

TEST(AutoKeyDecodeTest, OneMoreCharacterUsesFirstOutputAsKey) {
  const CipherResult result = AutoKeyDecode(VigenereSubtract, "BCDZ", "BBB");
  // Output so far "ABC"; position 4 uses 'A' as its key.
  EXPECT_EQ(result.OutputText, "ABCZ");
  EXPECT_EQ(result.KeyText, "BBBA");
  const CipherResult beaufort = AutoKeyDecode(BeaufortSubtract, "BCDB", "BBB");
  // Output so far "AZY"; position 4 uses 'A': A - B mod 26 = Z.
  EXPECT_EQ(beaufort.OutputText, "AZYZ");
  EXPECT_EQ(beaufort.KeyText, "BBBA");
}

TEST(AutoKeyDecodeTest, EmptyKeywordGivesQuestionMarksAndNoKey) {
  for (const int branch : {5, 6}) {
    const CipherResult result = RunBranch(branch, "ABCD", "WXYZ", "");
    EXPECT_EQ(result.OutputText, "????") << branch;
    EXPECT_EQ(result.KeyText, "") << branch;
  }
}

TEST(AutoKeyDecodeTest, KeywordLongerThanInputIsKeptWhole) {
  const CipherResult result = RunBranch(5, "CD", "", "BBBBB");
  EXPECT_EQ(result.OutputText, "BC");
  EXPECT_EQ(result.KeyText, "BBBBB");
  const CipherResult empty_input = RunBranch(6, "", "", "KEY");
  EXPECT_EQ(empty_input.OutputText, "");
  EXPECT_EQ(empty_input.KeyText, "KEY");
}

TEST(RunBranchTest, UnknownBranchProducesNothing) {
  for (const int branch : {0, -1, 31}) {
    const CipherResult result = RunBranch(branch, "ABC", "KEY", "K");
    EXPECT_EQ(result.OutputText, "") << branch;
    EXPECT_EQ(result.KeyText, "KEY") << branch;
  }
}

}  // namespace
}  // namespace core
