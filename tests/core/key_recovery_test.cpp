#include "core/analysis/key_recovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/analysis/periodicity.h"
#include "tests/core/analysis_test_support.h"

namespace core::analysis {
namespace {

using ::core::analysis::testing::EncipherWithBranch;
using ::core::analysis::testing::Prose;

struct DecryptCase {
  std::string cipher;
  std::string key;
  Variant variant;
  std::string plain;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DecryptCase& c, std::ostream* os) {
  *os << VariantName(c.variant) << " " << c.key << " " << c.cipher;
}

class DecryptTest : public ::testing::TestWithParam<DecryptCase> {};

TEST_P(DecryptTest, UndoesTheVariant) {
  const DecryptCase& c = GetParam();
  EXPECT_EQ(Decrypt(c.cipher, c.key, c.variant), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecryptTest,
    ::testing::Values(
        // Vigenère: c = p + k.
        DecryptCase{"LXFOPVEFRNHR", "LEMON", Variant::kVigenere,
                    "ATTACKATDAWN"},
        // Reversed: c = p - k.
        DecryptCase{"PPHMPZWHPNLJ", "LEMON", Variant::kVigenereReversed,
                    "ATTACKATDAWN"},
        // Beaufort: c = k - p.
        DecryptCase{"LLTOLBETLNPR", "LEMON", Variant::kBeaufort,
                    "ATTACKATDAWN"},
        // Other bytes are skipped, in the text and in the key.
        DecryptCase{"LXF OPV-EFR\r\nNHR", "LE-mon MON", Variant::kVigenere,
                    "ATTACKATDAWN"},
        // Without a key letter the letters stay as they are.
        DecryptCase{"ABC", "", Variant::kBeaufort, "ABC"},
        DecryptCase{"ABC", "123", Variant::kVigenere, "ABC"},
        DecryptCase{"", "KEY", Variant::kVigenere, ""}));

TEST(DecryptTest, UndoesTheProgramsOwnBranches) {
  const std::string plain = Prose(Language::kGerman, 0, 500);
  for (const Variant variant :
       {Variant::kVigenere, Variant::kVigenereReversed, Variant::kBeaufort}) {
    EXPECT_EQ(Decrypt(EncipherWithBranch(plain, "SCHLUESSEL", variant),
                      "SCHLUESSEL", variant),
              plain)
        << VariantName(variant);
  }
}

struct BreakCase {
  Language language;
  const char* key;
  Variant variant;
  size_t offset;
  size_t letters;
};

void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << LanguageName(c.language) << " " << VariantName(c.variant) << " "
      << c.key << " on " << c.letters << " letters";
}

class BreakCipherTest : public ::testing::TestWithParam<BreakCase> {};

// Held-out prose enciphered by the program's own branches: the key length,
// the variant and the key come out of the cipher text alone.
TEST_P(BreakCipherTest, FindsKeyLengthVariantAndKey) {
  const BreakCase& c = GetParam();
  const std::string plain = Prose(c.language, c.offset, c.letters);
  const std::string cipher = EncipherWithBranch(plain, c.key, c.variant);
  BreakOptions options;
  options.language = c.language;
  const BreakResult result = BreakCipher(cipher, options);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.key_length, static_cast<int>(std::string(c.key).size()));
  EXPECT_EQ(result.key, c.key);
  EXPECT_EQ(result.variant, c.variant);
  EXPECT_EQ(result.plaintext, plain);
  EXPECT_GT(result.confidence, 0.5);
  EXPECT_LE(result.confidence, 1.0);
  ASSERT_EQ(result.columns.size(), std::string(c.key).size());
  int64_t counted = 0;
  for (const ColumnFit& column : result.columns) {
    for (const int64_t count : column.counts) counted += count;
    EXPECT_LE(column.best.score, column.second.score);
    EXPECT_NE(column.best.key_letter, column.second.key_letter);
  }
  EXPECT_EQ(counted, static_cast<int64_t>(plain.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakCipherTest,
    ::testing::Values(
        BreakCase{Language::kGerman, "GEHEIMNIS", Variant::kVigenere, 100, 600},
        BreakCase{Language::kGerman, "KEY", Variant::kBeaufort, 3000, 60},
        BreakCase{Language::kEnglish, "LEMON", Variant::kVigenere, 700, 200},
        BreakCase{Language::kEnglish, "CRYPTANALYSIS", Variant::kBeaufort, 9000,
                  300},
        BreakCase{Language::kGerman, "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                  Variant::kVigenere, 40000, 1000}));

TEST(BreakCipherTest, GivenVariantAndLengthAreKept) {
  const std::string plain = Prose(Language::kEnglish, 500, 300);
  const std::string cipher =
      EncipherWithBranch(plain, "SECRET", Variant::kVigenereReversed);
  BreakOptions options;
  options.language = Language::kEnglish;
  options.variant = Variant::kVigenereReversed;
  options.key_length = 6;
  const BreakResult result = BreakCipher(cipher, options);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.variant, Variant::kVigenereReversed);
  EXPECT_EQ(result.key, "SECRET");
  // Asked for twice the length, the key comes out twice.
  options.key_length = 12;
  EXPECT_EQ(BreakCipher(cipher, options).key, "SECRETSECRET");
}

// Reversed Vigenère is Vigenère with the negated key: left to itself the
// search names the Vigenère key that gives the same plain text.
TEST(BreakCipherTest, ReversedVigenereIsFoundAsItsVigenereTwin) {
  const std::string plain = Prose(Language::kGerman, 7000, 300);
  const std::string cipher =
      EncipherWithBranch(plain, "BDF", Variant::kVigenereReversed);
  const BreakResult result = BreakCipher(cipher, BreakOptions{});
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.variant, Variant::kVigenere);
  EXPECT_EQ(result.key, "ZXV");
  EXPECT_EQ(result.plaintext, plain);
}

TEST(BreakCipherTest, SameSeedSameResult) {
  const std::string cipher = EncipherWithBranch(
      Prose(Language::kGerman, 12345, 70), "ZUFALLSWORT", Variant::kBeaufort);
  BreakOptions options;
  options.seed = 42;
  const BreakResult a = BreakCipher(cipher, options);
  const BreakResult b = BreakCipher(cipher, options);
  EXPECT_EQ(a.key, b.key);
  EXPECT_EQ(a.variant, b.variant);
  EXPECT_DOUBLE_EQ(a.score, b.score);
}

TEST(BreakCipherTest, ProgressRisesToOneAndCanCancel) {
  const std::string cipher = EncipherWithBranch(
      Prose(Language::kGerman, 800, 400), "FORTSCHRITT", Variant::kVigenere);
  std::vector<double> seen;
  BreakOptions options;
  options.progress = [&seen](double fraction) {
    seen.push_back(fraction);
    return true;
  };
  EXPECT_TRUE(BreakCipher(cipher, options).ok);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_DOUBLE_EQ(seen.front(), 0.0);
  EXPECT_DOUBLE_EQ(seen.back(), 1.0);
  for (size_t k = 1; k < seen.size(); ++k) EXPECT_GE(seen[k], seen[k - 1]);

  int calls = 0;
  options.progress = [&calls](double) { return ++calls < 3; };
  const BreakResult cancelled = BreakCipher(cipher, options);
  EXPECT_FALSE(cancelled.ok);
  EXPECT_TRUE(cancelled.key.empty());
  EXPECT_EQ(calls, 3);
}

struct TooLittleCase {
  const char* name;
  std::string text;
  int key_length;
};

void PrintTo(const TooLittleCase& c, std::ostream* os) { *os << c.name; }

class TooLittleTextTest : public ::testing::TestWithParam<TooLittleCase> {};

TEST_P(TooLittleTextTest, IsNotBroken) {
  BreakOptions options;
  options.key_length = GetParam().key_length;
  const BreakResult result = BreakCipher(GetParam().text, options);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.key.empty());
  EXPECT_TRUE(result.columns.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TooLittleTextTest,
    ::testing::Values(TooLittleCase{"Empty", "", 0},
                      TooLittleCase{"OneLetter", "X", 0},
                      TooLittleCase{"NoLetters", "12345 abc \xE4\xF6", 0},
                      TooLittleCase{"ShorterThanKey", "ABCDEFGH", 10},
                      TooLittleCase{"KeyBeyondLimit", std::string(500, 'Q'),
                                    kMaxKeyLength + 1},
                      TooLittleCase{"NegativeLength", "ABCDEFGHIJKL", -3}),
    [](const ::testing::TestParamInfo<TooLittleCase>& info) {
      return info.param.name;
    });

// Texts without any structure still give a sound answer: a key of A-Z of
// the reported length, and a decryption of every letter.
TEST(BreakCipherTest, ConstantAndStructurelessTextsStaySound) {
  for (const std::string& text :
       {std::string(300, 'E'), std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        std::string("QQQQ"), std::string(std::string(2000, 'Z') + "A")}) {
    const BreakResult result = BreakCipher(text, BreakOptions{});
    if (!result.ok) continue;
    EXPECT_EQ(static_cast<int>(result.key.size()), result.key_length);
    EXPECT_GE(result.key_length, 1);
    EXPECT_EQ(result.plaintext.size(), ExtractLetters(text).size());
    EXPECT_EQ(result.plaintext, Decrypt(text, result.key, result.variant));
    EXPECT_GE(result.confidence, 0.0);
    EXPECT_LE(result.confidence, 1.0);
  }
}

TEST(BreakCipherTest, NamesTheVariantsInGerman) {
  EXPECT_STREQ(VariantName(Variant::kVigenere), "Vigen\xC3\xA8re");
  EXPECT_STREQ(VariantName(Variant::kVigenereReversed),
               "Vigen\xC3\xA8re revers");
  EXPECT_STREQ(VariantName(Variant::kBeaufort), "Beaufort");
  EXPECT_STREQ(LanguageName(Language::kGerman), "Deutsch");
  EXPECT_STREQ(LanguageName(Language::kEnglish), "Englisch");
}

}  // namespace
}  // namespace core::analysis
