#include "core/analysis/repeater_attack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/program_cipher.h"
#include "core/analysis/key_mode_recognition.h"
#include "core/analysis/variant_settings.h"
#include "core/random_source.h"
#include "core/workbench_session.h"
#include "core/working_texts.h"
#include "tests/core/analysis_test_support.h"
#include "tests/core/random_letters.h"

namespace core::analysis {
namespace {

using ::core::analysis::testing::Prose;
using ::testing_support::RandomLetters;

// The cipher text the main window makes of `plain` with the key repeater,
// `keyword` set in from `position`.
std::string RepeaterCipher(const std::string& plain, const std::string& keyword,
                           int position, Variant variant) {
  bench::ProgramSettings settings;
  settings.key_mode = kKeyRepeater;
  settings.variant = variant;
  settings.keyword = keyword;
  settings.insert_position = position;
  SeededRandomSource unused(1);
  return bench::ProgramEncipher(plain, settings, unused);
}

// What the main window decodes with the settings a hand-over gives.
std::string ProgramDecode(const std::string& cipher, const BreakResult& r) {
  WorkingTexts texts;
  WorkbenchSession session(texts);
  session.settings() = DecodingSettings(r.variant, r.key, r.insert_position);
  texts.InputText = cipher;
  SeededRandomSource unused(1);
  if (session.BuildKey(unused).warned() || session.RunCipher().warned()) {
    return "warned";
  }
  return texts.OutputText;
}

// The key text the program builds for n = 7, P = 3 and a keyword k1 k2 k3
// is k3 k1 k1 k2 k3 k1 k2: the keyword starts at P and runs on round the
// end. Beaufort over cipher letters A reads the key text itself.
TEST(DecryptFromPositionTest, ReadsTheKeyAsTheProgramSetsItIn) {
  EXPECT_EQ(DecryptFromPosition("AAAAAAA", "XYZ", Variant::kBeaufort, 3),
            "ZXXYZXY");
  EXPECT_EQ(DecryptFromPosition("AAAAAAA", "XYZ", Variant::kBeaufort, 1),
            "XYZXYZX");
  EXPECT_EQ(DecryptFromPosition("AAAAAAA", "XYZ", Variant::kBeaufort, 7),
            "YZXYZXX");
  // Beyond the letters, or no key: as Decrypt.
  EXPECT_EQ(DecryptFromPosition("AAAA", "XYZ", Variant::kBeaufort, 9), "XYZX");
  EXPECT_EQ(DecryptFromPosition("ABC", "", Variant::kVigenere, 2), "ABC");
  EXPECT_EQ(DecryptFromPosition("", "XYZ", Variant::kVigenere, 2), "");
}

TEST(DecryptFromPositionTest, UndoesTheProgramsCipherForEveryVariant) {
  const std::string plain = Prose(Language::kGerman, 900, 157);
  for (const Variant variant :
       {Variant::kVigenere, Variant::kVigenereReversed, Variant::kBeaufort}) {
    for (const int position : {1, 2, 50, 100}) {
      const std::string cipher =
          RepeaterCipher(plain, "SCHLUESSEL", position, variant);
      EXPECT_EQ(DecryptFromPosition(cipher, "SCHLUESSEL", variant, position),
                plain)
          << VariantName(variant) << " from " << position;
    }
  }
}

struct JumpCase {
  const char* name;
  Language language;
  size_t offset;  // of the plain text in held-out prose
  size_t letters;
  const char* keyword;
  int position;
  Variant variant;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

class PhaseJumpTest : public ::testing::TestWithParam<JumpCase> {};

// A keyword set in from a later position: the key jumps in phase there, so
// the periodic breaker alone gets the letters on one side of the jump
// wrong, or nothing at all when both sides are long. Read round from the
// insert position the text is periodic again; the keyword comes out as it
// was typed, from its insert position, and the main window decodes the
// whole text with what is handed over.
TEST_P(PhaseJumpTest, BreaksTheKeyFromItsInsertPosition) {
  const JumpCase& c = GetParam();
  const std::string plain = Prose(c.language, c.offset, c.letters);
  const std::string cipher =
      RepeaterCipher(plain, c.keyword, c.position, c.variant);
  ASSERT_EQ(cipher.size(), plain.size());
  ASSERT_NE(plain.size() % std::string(c.keyword).size(), 0u);

  BreakOptions options;
  options.language = c.language;
  EXPECT_NE(BreakCipher(cipher, options).plaintext, plain);
  const BreakResult r = BreakRepeater(cipher, options);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.plaintext, plain);
  EXPECT_EQ(r.insert_position, c.position);
  if (c.variant != Variant::kVigenereReversed) {
    EXPECT_EQ(r.key, c.keyword);
  }
  EXPECT_TRUE(IsPlausibleBreak(r, c.language));
  EXPECT_EQ(ProgramDecode(cipher, r), plain);
  ASSERT_EQ(r.columns.size(), r.key.size());

  KeyModeOptions recognition;
  recognition.language = c.language;
  const KeyModeResult mode = RecogniseKeyMode(cipher, recognition);
  EXPECT_EQ(mode.mode, kKeyRepeater);
  EXPECT_EQ(mode.repeater.plaintext, plain);
  EXPECT_EQ(mode.repeater.insert_position, c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhaseJumpTest,
    ::testing::Values(
        // Both sides long: the breaker alone finds nothing.
        JumpCase{"GermanMiddle", Language::kGerman, 5000, 120, "GEHEIMNIS", 41,
                 Variant::kVigenere},
        JumpCase{"GermanLateShort", Language::kGerman, 7000, 203, "SCHLUESSEL",
                 95, Variant::kBeaufort},
        JumpCase{"EnglishMiddle", Language::kEnglish, 5000, 157, "CRYPTOGRAM",
                 57, Variant::kVigenere},
        JumpCase{"EnglishReversed", Language::kEnglish, 9600, 131, "LEMON", 66,
                 Variant::kVigenereReversed},
        // Both sides long and 80 letters only: columns of seven letters
        // share too few letters for the index of coincidence to rank the
        // period; their letters still fit the language's.
        JumpCase{"GermanShortColumns", Language::kGerman, 16000, 80,
                 "WINTERABEND", 46, Variant::kVigenere},
        JumpCase{"GermanShortColumnsReversed", Language::kGerman, 14000, 80,
                 "WINTERABEND", 38, Variant::kVigenereReversed},
        // The split settled on five letters: on quadgrams the letters at
        // the jump read better a few places off.
        JumpCase{"GermanSplitOnFiveLetters", Language::kGerman, 86189, 80,
                 "AVOLTCZ", 60, Variant::kVigenere},
        JumpCase{"GermanSplitOnFiveLettersShortKey", Language::kGerman, 38343,
                 80, "JMU", 55, Variant::kVigenere},
        // One side short: the breaker alone gets its letters wrong.
        JumpCase{"GermanNearTheStart", Language::kGerman, 3000, 401, "ANKER", 6,
                 Variant::kVigenere},
        JumpCase{"EnglishNearTheStart", Language::kEnglish, 3000, 302,
                 "ORANGES", 9, Variant::kBeaufort},
        JumpCase{"GermanLastPositionLong", Language::kGerman, 11000, 1003,
                 "JAGDHORN", 100, Variant::kVigenereReversed},
        JumpCase{"EnglishNearTheEnd", Language::kEnglish, 12000, 110, "KEY",
                 100, Variant::kVigenere},
        JumpCase{"GermanNearTheEnd", Language::kGerman, 13000, 97, "WOLKE", 88,
                 Variant::kBeaufort}),
    [](const ::testing::TestParamInfo<JumpCase>& info) {
      return info.param.name;
    });

struct SameCase {
  const char* name;
  Language language;
  size_t letters;
  const char* keyword;
  int position;
  Variant variant;
};

void PrintTo(const SameCase& c, std::ostream* os) { *os << c.name; }

class UnjumpedKeyTest : public ::testing::TestWithParam<SameCase> {};

// Where the key does not jump (insert position 1, or a text whose length
// the keyword's divides), the result is the periodic breaker's, field by
// field.
TEST_P(UnjumpedKeyTest, KeepsThePeriodicBreakersResult) {
  const SameCase& c = GetParam();
  const std::string plain = Prose(c.language, 15000, c.letters);
  const std::string cipher =
      RepeaterCipher(plain, c.keyword, c.position, c.variant);
  BreakOptions options;
  options.language = c.language;
  const BreakResult before = BreakCipher(cipher, options);
  const BreakResult r = BreakRepeater(cipher, options);
  ASSERT_TRUE(before.ok);
  EXPECT_EQ(r.ok, before.ok);
  EXPECT_EQ(r.key, before.key);
  EXPECT_EQ(r.key_length, before.key_length);
  EXPECT_EQ(r.variant, before.variant);
  EXPECT_EQ(r.plaintext, before.plaintext);
  EXPECT_EQ(r.score, before.score);
  EXPECT_EQ(r.confidence, before.confidence);
  EXPECT_EQ(r.insert_position, 1);
  EXPECT_EQ(r.plaintext, plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnjumpedKeyTest,
    ::testing::Values(SameCase{"German80", Language::kGerman, 80, "ANKER", 1,
                               Variant::kVigenere},
                      SameCase{"German1000", Language::kGerman, 1000,
                               "GEHEIMNIS", 1, Variant::kBeaufort},
                      SameCase{"English200", Language::kEnglish, 200, "LEMON",
                               1, Variant::kVigenereReversed},
                      SameCase{"English1000", Language::kEnglish, 1000,
                               "CRYPTOGRAM", 1, Variant::kVigenere},
                      // 240 letters, a keyword of 8: no jump at 50, only the
                      // keyword turned round.
                      SameCase{"GermanMultipleOfTheKey", Language::kGerman, 240,
                               "JAGDHORN", 50, Variant::kVigenere}),
    [](const ::testing::TestParamInfo<SameCase>& info) {
      return info.param.name;
    });

// The breaker's progress and cancel hold through the second search.
TEST(BreakRepeaterTest, ProgressRisesToOneAndCanCancel) {
  const std::string cipher = RepeaterCipher(
      Prose(Language::kGerman, 5000, 120), "GEHEIMNIS", 41, Variant::kVigenere);
  std::vector<double> seen;
  BreakOptions options;
  options.progress = [&seen](double fraction) {
    seen.push_back(fraction);
    return true;
  };
  EXPECT_TRUE(BreakRepeater(cipher, options).ok);
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_DOUBLE_EQ(seen.back(), 1.0);
  // Cancelled in the second search as in the first.
  for (const double at : {0.1, 0.8}) {
    options.progress = [at](double fraction) { return fraction < at; };
    const BreakResult cancelled = BreakRepeater(cipher, options);
    EXPECT_FALSE(cancelled.ok) << at;
    EXPECT_TRUE(cancelled.key.empty()) << at;
  }
}

// Random letters get no plausible plain text from the second search
// either, and texts too short for a jump stay sound.
TEST(BreakRepeaterTest, NoiseAndShortTextsGetNoPlainText) {
  for (const Language language : {Language::kGerman, Language::kEnglish}) {
    for (const size_t n : {80u, 120u, 200u, 1000u}) {
      BreakOptions options;
      options.language = language;
      const BreakResult r = BreakRepeater(RandomLetters(n, 300 + n), options);
      EXPECT_FALSE(IsPlausibleBreak(r, language))
          << LanguageName(language) << " " << n;
    }
  }
  for (const char* text : {"", "A", "ABCDEFG", "QQQQQQQQQQQQQQQQQQQQQ"}) {
    const BreakResult r = BreakRepeater(text, BreakOptions{});
    EXPECT_FALSE(IsPlausibleBreak(r, Language::kGerman)) << text;
    EXPECT_LE(r.insert_position, 1) << text;
  }
}

}  // namespace
}  // namespace core::analysis
