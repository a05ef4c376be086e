#include "core/cipher.h"

#include <gtest/gtest.h>

#include <string>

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

INSTANTIATE_TEST_SUITE_P(Branches, PositionwiseRoundTripTest,
                         ::testing::Values(RoundTrip{1, 2}, RoundTrip{2, 1},
                                           RoundTrip{3, 3}, RoundTrip{4, 4},
                                           RoundTrip{3, 4}));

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
                      MissingKeyCase{1, "", "", ""},
                      MissingKeyCase{2, "", "ABC", ""}));

struct AutoKeyPair {
  int encode;
  int decode;
};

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

INSTANTIATE_TEST_SUITE_P(Branches, AutoKeyRoundTripTest,
                         ::testing::Values(AutoKeyPair{1, 5},
                                           AutoKeyPair{3, 6}));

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
  const CipherResult result = RunBranch(0, "ABC", "KEY", "K");
  EXPECT_EQ(result.OutputText, "");
  EXPECT_EQ(result.KeyText, "KEY");
}

}  // namespace
}  // namespace core
