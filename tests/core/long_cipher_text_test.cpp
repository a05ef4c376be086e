// Cipher texts longer than the attacks search: the key found on the first
// letters, and the whole text read with it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "bench/program_cipher.h"
#include "core/analysis/extended_autokey_attack.h"
#include "core/analysis/key_mode_recognition.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/repeater_attack.h"
#include "core/random_source.h"
#include "tests/core/analysis_test_support.h"

namespace core::analysis {
namespace {

using ::core::analysis::testing::Prose;

// Three times the letters the periodic breaker searches, and one more, so
// that no key length up to 12 divides it.
constexpr size_t kLong = 3 * kPeriodicSearchLetters + 1;

std::string Encipher(const std::string& plain,
                     const bench::ProgramSettings& settings) {
  SeededRandomSource unused(1);
  return bench::ProgramEncipher(plain, settings, unused);
}

struct LongRepeaterCase {
  const char* name;
  std::string keyword;
  int position;
  Variant variant;
};

void PrintTo(const LongRepeaterCase& c, std::ostream* os) { *os << c.name; }

class LongRepeaterTest : public ::testing::TestWithParam<LongRepeaterCase> {};

// The letters before the insert position take the keyword where it stood
// at the end of the whole text, which the search on the first letters
// does not see: the split is settled with the whole text's length.
TEST_P(LongRepeaterTest, FindsKeywordPositionAndEveryLetter) {
  const LongRepeaterCase& c = GetParam();
  const std::string plain = Prose(Language::kGerman, 1000, kLong);
  ASSERT_EQ(plain.size(), kLong);
  bench::ProgramSettings settings;
  settings.variant = c.variant;
  settings.keyword = c.keyword;
  settings.insert_position = c.position;
  const std::string cipher = Encipher(plain, settings);
  BreakOptions options;
  const BreakResult r = BreakRepeater(cipher, options);
  ASSERT_TRUE(IsPlausibleBreak(r, Language::kGerman));
  EXPECT_EQ(r.key, c.keyword);
  EXPECT_EQ(r.insert_position, c.position);
  EXPECT_TRUE(r.plaintext == plain);
  EXPECT_EQ(r.columns.size(), c.keyword.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongRepeaterTest,
    ::testing::Values(LongRepeaterCase{"FromPositionOne", "GEHEIMNIS", 1,
                                       Variant::kVigenere},
                      LongRepeaterCase{"FromPositionForty", "ZEITUNG", 40,
                                       Variant::kVigenere},
                      LongRepeaterCase{"BeaufortFromNinetyNine", "SCHLUESSEL",
                                       99, Variant::kBeaufort}),
    [](const auto& info) { return std::string(info.param.name); });

// The keyword block lies at the start; every letter beyond the letters the
// split is looked for in is read for sure.
TEST(LongExtendedAutoKeyTest, ReadsTheWholeTextBeyondTheBlock) {
  const std::string plain = Prose(Language::kGerman, 5000, kLong);
  bench::ProgramSettings settings;
  settings.key_mode = kExtendedAutoKey;
  settings.keyword = "GEHEIMNIS";
  settings.insert_position = 30;
  settings.blender = 'K';
  const std::string cipher = Encipher(plain, settings);
  const ExtendedAutoKeyResult r =
      BreakExtendedAutoKey(cipher, ExtendedAutoKeyOptions{});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.insert_position, 30);
  EXPECT_EQ(r.keyword_length, 9);
  ASSERT_EQ(r.plaintext.size(), plain.size());
  size_t wrong = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    wrong += r.plaintext[i] != '?' && r.plaintext[i] != plain[i];
  }
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(r.plaintext.substr(100), plain.substr(100));
}

// The letter count and the index of coincidence are the whole text's.
TEST(LongTextStatisticsTest, CountsEveryLetter) {
  const std::string letters(kStatisticsLetters + 5, 'E');
  const KeyModeEvidence e = KeyModeStatistics(letters, Language::kGerman);
  EXPECT_EQ(e.letters, kStatisticsLetters + 5);
  EXPECT_DOUBLE_EQ(e.index_of_coincidence, 1.0);
}

}  // namespace
}  // namespace core::analysis
