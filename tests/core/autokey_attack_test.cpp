#include "core/analysis/autokey_attack.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bench/program_cipher.h"
#include "core/cipher.h"
#include "core/random_source.h"
#include "tests/core/analysis_test_support.h"
#include "tests/core/random_letters.h"

namespace core::analysis {
namespace {

using ::core::analysis::testing::Prose;

// The cipher text of the main window in "Auto-Key - Klassisch", "Encode".
std::string ProgramAutoKey(const std::string& plain, const std::string& primer,
                           Variant variant) {
  bench::ProgramSettings settings;
  settings.key_mode = kClassicAutoKey;
  settings.variant = variant;
  settings.keyword = primer;
  SeededRandomSource unused(1);
  return bench::ProgramEncipher(plain, settings, unused);
}

using ::testing_support::RandomLetters;

TEST(EncryptAutoKeyTest, TextbookExample) {
  // The primer QUEENLY, then the message itself as the key.
  EXPECT_EQ(EncryptAutoKey("ATTACKATDAWN", "QUEENLY", Variant::kVigenere),
            "QNXEPVYTWTWP");
  EXPECT_EQ(DecryptAutoKey("QNXEPVYTWTWP", "QUEENLY", Variant::kVigenere),
            "ATTACKATDAWN");
}

// The analysis' own cipher is the program's: branches 1, 8 and 3 encode
// with primer + text, branches 5, 9 and 6 decode with the keyword.
TEST(EncryptAutoKeyTest, IsTheProgramsCipherBothWays) {
  const std::string plain = Prose(Language::kGerman, 4000, 300);
  struct Row {
    Variant variant;
    int decode_branch;
  };
  for (const Row& row :
       {Row{Variant::kVigenere, 5}, Row{Variant::kVigenereReversed, 9},
        Row{Variant::kBeaufort, 6}}) {
    for (const std::string primer : {"K", "ANKER", "ZUFALLSGENERATOR"}) {
      const std::string cipher = ProgramAutoKey(plain, primer, row.variant);
      ASSERT_EQ(cipher.size(), plain.size());
      EXPECT_EQ(EncryptAutoKey(plain, primer, row.variant), cipher)
          << VariantName(row.variant) << " " << primer;
      EXPECT_EQ(DecryptAutoKey(cipher, primer, row.variant), plain);
      EXPECT_EQ(RunBranch(row.decode_branch, cipher, "", primer).OutputText,
                plain);
    }
  }
}

TEST(EncryptAutoKeyTest, SkipsOtherBytesAndKeepsLettersWithoutPrimer) {
  EXPECT_EQ(
      DecryptAutoKey("QNX EPV-YTW\r\nTWP", "QUE-EN LY", Variant::kVigenere),
      "ATTACKATDAWN");
  EXPECT_EQ(DecryptAutoKey("ABC", "", Variant::kBeaufort), "ABC");
  EXPECT_EQ(DecryptAutoKey("", "KEY", Variant::kVigenere), "");
}

struct BreakCase {
  Language language;
  const char* primer;
  Variant variant;
  size_t offset;
  size_t letters;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << LanguageName(c.language) << " " << VariantName(c.variant) << " "
      << c.primer << " on " << c.letters << " letters";
}

class BreakAutoKeyTest : public ::testing::TestWithParam<BreakCase> {};

// Held-out prose enciphered by the program: variant, primer and plain text
// come out of the cipher text alone, with the language given.
TEST_P(BreakAutoKeyTest, FindsVariantPrimerAndPlainText) {
  const BreakCase& c = GetParam();
  const std::string plain = Prose(c.language, c.offset, c.letters);
  const std::string cipher = ProgramAutoKey(plain, c.primer, c.variant);
  AutoKeyOptions options;
  options.language = c.language;
  const AutoKeyResult result = BreakAutoKey(cipher, options);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.variant, c.variant);
  EXPECT_EQ(result.primer, c.primer);
  EXPECT_EQ(result.primer_length, static_cast<int>(result.primer.size()));
  EXPECT_EQ(result.plaintext, plain);
  EXPECT_GT(result.confidence, 0.5);
  EXPECT_LE(result.confidence, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakAutoKeyTest,
    ::testing::Values(
        BreakCase{Language::kGerman, "ANKER", Variant::kVigenere, 100, 80},
        BreakCase{Language::kGerman, "SCHLUESSEL", Variant::kVigenereReversed,
                  9000, 120},
        BreakCase{Language::kGerman, "XQZ", Variant::kBeaufort, 20000, 80},
        BreakCase{Language::kEnglish, "QUEENLY", Variant::kVigenere, 700, 100},
        BreakCase{Language::kEnglish, "PRIMERWORDS", Variant::kBeaufort, 3000,
                  150},
        BreakCase{Language::kEnglish, "KEY", Variant::kVigenereReversed, 50000,
                  60},
        BreakCase{Language::kGerman, "AUTOKEYPRIMER", Variant::kVigenere, 70000,
                  400}));

TEST(BreakAutoKeyTest, GivenVariantAndLengthAreKept) {
  const std::string plain = Prose(Language::kEnglish, 1500, 90);
  const std::string cipher =
      ProgramAutoKey(plain, "SECRET", Variant::kVigenereReversed);
  AutoKeyOptions options;
  options.language = Language::kEnglish;
  options.variant = Variant::kVigenereReversed;
  options.primer_length = 6;
  const AutoKeyResult result = BreakAutoKey(cipher, options);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.variant, Variant::kVigenereReversed);
  EXPECT_EQ(result.primer, "SECRET");
}

TEST(BreakAutoKeyTest, ProgressRisesToOneAndCanCancel) {
  const std::string cipher = ProgramAutoKey(Prose(Language::kGerman, 800, 100),
                                            "FORTSCHRITT", Variant::kBeaufort);
  std::vector<double> seen;
  AutoKeyOptions options;
  options.progress = [&seen](double fraction) {
    seen.push_back(fraction);
    return true;
  };
  EXPECT_TRUE(BreakAutoKey(cipher, options).ok);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_DOUBLE_EQ(seen.front(), 0.0);
  EXPECT_DOUBLE_EQ(seen.back(), 1.0);
  for (size_t k = 1; k < seen.size(); ++k) EXPECT_GE(seen[k], seen[k - 1]);

  int calls = 0;
  options.progress = [&calls](double) { return ++calls < 3; };
  const AutoKeyResult cancelled = BreakAutoKey(cipher, options);
  EXPECT_FALSE(cancelled.ok);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_TRUE(cancelled.primer.empty());
  EXPECT_TRUE(cancelled.plaintext.empty());
  EXPECT_EQ(calls, 3);
}

TEST(BreakAutoKeyTest, SameSeedSameResult) {
  const std::string cipher = ProgramAutoKey(Prose(Language::kGerman, 12345, 60),
                                            "ZUFALL", Variant::kVigenere);
  AutoKeyOptions options;
  options.seed = 42;
  const AutoKeyResult a = BreakAutoKey(cipher, options);
  const AutoKeyResult b = BreakAutoKey(cipher, options);
  EXPECT_EQ(a.primer, b.primer);
  EXPECT_EQ(a.variant, b.variant);
  EXPECT_DOUBLE_EQ(a.score, b.score);
}

struct NoSolutionCase {
  const char* name;
  std::string text;
  int primer_length;
};

void PrintTo(const NoSolutionCase& c, std::ostream* os) { *os << c.name; }

class NoSolutionTest : public ::testing::TestWithParam<NoSolutionCase> {};

// Too little text, structureless text and noise give no primer and no plain
// text: a search always finds some best primer, but not a plausible one.
TEST_P(NoSolutionTest, GivesNoPrimer) {
  AutoKeyOptions options;
  options.primer_length = GetParam().primer_length;
  const AutoKeyResult result = BreakAutoKey(GetParam().text, options);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.cancelled);
  EXPECT_TRUE(result.primer.empty());
  EXPECT_TRUE(result.plaintext.empty());
  EXPECT_EQ(result.confidence, 0);
}

std::string StreamCipher(size_t n, uint32_t seed) {
  bench::ProgramSettings settings;
  settings.key_mode = kStreamKey;
  SeededRandomSource random(seed);
  return bench::ProgramEncipher(Prose(Language::kGerman, 30000, n), settings,
                                random);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoSolutionTest,
    ::testing::Values(NoSolutionCase{"Empty", "", 0},
                      NoSolutionCase{"NoLetters", "12345 abc \xE4\xF6", 0},
                      NoSolutionCase{"SevenLetters", "QNXEPVY", 0},
                      NoSolutionCase{"ShorterThanPrimer", "QNXEPVYTWTWP", 7},
                      NoSolutionCase{"PrimerBeyondLimit", std::string(500, 'Q'),
                                     kMaxPrimerLength + 1},
                      NoSolutionCase{"NegativeLength", "QNXEPVYTWTWPQNXEPVY",
                                     -2},
                      NoSolutionCase{"Constant", std::string(300, 'E'), 0},
                      NoSolutionCase{"RandomLetters", RandomLetters(400, 7), 0},
                      NoSolutionCase{"StreamKey", StreamCipher(400, 3), 0}),
    [](const ::testing::TestParamInfo<NoSolutionCase>& info) {
      return info.param.name;
    });

}  // namespace
}  // namespace core::analysis
