#include "core/analysis/key_mode_recognition.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bench/program_cipher.h"
#include "core/analysis/plausibility.h"
#include "core/random_source.h"
#include "tests/core/analysis_test_support.h"
#include "tests/core/random_letters.h"

namespace core::analysis {
namespace {

using ::core::analysis::testing::Prose;

using ::testing_support::RandomLetters;

// Prose of the language under the program's stream key.
std::string StreamCipher(Language language, size_t n, uint32_t seed) {
  bench::ProgramSettings settings;
  settings.key_mode = kStreamKey;
  SeededRandomSource random(seed);
  return bench::ProgramEncipher(Prose(language, 20000 + 97 * seed, n), settings,
                                random);
}

struct NoiseCase {
  const char* name;
  Language language;
  std::string text;
};

class NoiseRecognitionTest : public ::testing::TestWithParam<NoiseCase> {};

// Noise has no plain text in either language: no attack may claim one, and
// the text is taken for a random stream. English quadgrams let a search
// fit more to random letters than German ones; a threshold set for German
// let the classic auto-key attack "break" these four English texts of 80
// random letters (with primers of 11 to 20 letters).
TEST_P(NoiseRecognitionTest, FindsNoPlainText) {
  KeyModeOptions options;
  options.language = GetParam().language;
  const KeyModeResult result = RecogniseKeyMode(GetParam().text, options);
  const KeyModeEvidence& e = result.evidence;
  EXPECT_EQ(result.mode, kStreamKey);
  EXPECT_FALSE(e.repeater_plausible) << e.repeater_fit;
  EXPECT_FALSE(e.autokey_plausible) << e.autokey_fit;
  EXPECT_FALSE(e.extended_plausible) << e.extended_fit;
  EXPECT_FALSE(e.running_plausible) << e.running_fit;
  EXPECT_FALSE(result.autokey.ok);
  EXPECT_TRUE(result.autokey.plaintext.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoiseRecognitionTest,
    ::testing::Values(
        NoiseCase{"EnglishRandom80a", Language::kEnglish, RandomLetters(80, 6)},
        NoiseCase{"EnglishRandom80b", Language::kEnglish,
                  RandomLetters(80, 10)},
        NoiseCase{"EnglishRandom80c", Language::kEnglish,
                  RandomLetters(80, 14)},
        NoiseCase{"EnglishRandom80d", Language::kEnglish,
                  RandomLetters(80, 19)},
        NoiseCase{"EnglishStream80", Language::kEnglish,
                  StreamCipher(Language::kEnglish, 80, 5)},
        NoiseCase{"EnglishStream200", Language::kEnglish,
                  StreamCipher(Language::kEnglish, 200, 6)},
        NoiseCase{"GermanRandom80", Language::kGerman, RandomLetters(80, 7)},
        NoiseCase{"GermanStream200", Language::kGerman,
                  StreamCipher(Language::kGerman, 200, 8)}),
    [](const ::testing::TestParamInfo<NoiseCase>& info) {
      return info.param.name;
    });

// The bar a decryption has to clear falls with the letters per free key
// letter and with the length, and English, whose quadgrams a search
// squeezes further, sets it higher than German for the classic auto-key.
TEST(PlausibleFitTest, FallsWithLettersPerKeyLetterAndLength) {
  for (const Language language : {Language::kGerman, Language::kEnglish}) {
    for (const KeySearch search :
         {KeySearch::kPeriodic, KeySearch::kClassicAutoKey}) {
      EXPECT_GT(PlausibleFit(80, 10, language, search),
                PlausibleFit(80, 2, language, search));
      EXPECT_GT(PlausibleFit(80, 2, language, search),
                PlausibleFit(1000, 2, language, search));
      // Short texts with many key letters stay below what ordinary text of
      // the language reaches on average (1) for key letters up to one in
      // eight.
      EXPECT_LT(PlausibleFit(80, 10, language, search), 1.0);
    }
  }
  EXPECT_GT(
      PlausibleFit(80, 20, Language::kEnglish, KeySearch::kClassicAutoKey),
      PlausibleFit(80, 20, Language::kGerman, KeySearch::kClassicAutoKey));
}

}  // namespace
}  // namespace core::analysis
