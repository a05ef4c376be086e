#include "core/analysis/key_mode_recognition.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bench/program_cipher.h"
#include "core/analysis/extended_autokey_attack.h"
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

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const NoiseCase& c, std::ostream* os) { *os << c.name; }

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
        // Random letters that a margin of 3.5 spreads took for two
        // streams of English (evidence -3.2 nats).
        NoiseCase{"EnglishRandom80e", Language::kEnglish,
                  "DNEXAPBJDWZTOLZCUXSPWPHOWLOQADLMGTISGIWLGOFIGHIBRGUXGIEXQXFN"
                  "ABTDOOZLPQEEVINQZWPX"},
        // Random letters the periodic breaker read with a key of 23
        // letters 0.02 above the margin it had then (0.05 lower).
        NoiseCase{"EnglishRandom80p", Language::kEnglish,
                  "IBGOTBJJPSXKXSRRTLSNSFZZUJPMZRMTBCNBNVRJBOFIVBXUTSUPKQLOWT"
                  "ADFRIBFGUFOUCKXAAPZTDK"},
        // Random letters read with a key of 6 set in from position 75,
        // 0.008 above the margin while the split counted as one key letter.
        NoiseCase{"EnglishRandom80j", Language::kEnglish,
                  "ZIZGXHRAWTAALBJIFVWELLYLRCVKKBJQJHCSHSKUYHVSYHQUSQOLUPRIYQ"
                  "FASNBAUACOALJSMNKFMHAN"},
        NoiseCase{"GermanRandom80", Language::kGerman, RandomLetters(80, 7)},
        NoiseCase{"GermanStream200", Language::kGerman,
                  StreamCipher(Language::kGerman, 200, 8)}),
    [](const ::testing::TestParamInfo<NoiseCase>& info) {
      return info.param.name;
    });

struct ChainCase {
  const char* name;
  Language language;
  size_t offset;        // of 80 letters of held-out prose
  const char* keyword;  // empty: a classic primer of one letter
  int insert_position;
  char blender;  // or the primer
  KeyMode mode;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class ChainRecognitionTest : public ::testing::TestWithParam<ChainCase> {};

// A classic auto-key with a primer of one letter and an extended auto-key
// whose keyword block the extended attack sees begin but not end: both
// read as one chain of plain letters up to the block. Only the extended
// text reads clearly better with the block (these fit 0.34-0.50 better),
// the classic one just as well.
TEST_P(ChainRecognitionTest, TellsABlockFromAPrimerOfOneLetter) {
  const ChainCase& c = GetParam();
  const std::string plain = Prose(c.language, c.offset, 80);
  std::string cipher;
  if (*c.keyword == '\0') {
    int key = c.blender - 'A';
    for (const char p : plain) {
      cipher.push_back(static_cast<char>('A' + (p - 'A' + key) % 26));
      key = p - 'A';
    }
  } else {
    cipher = EncryptExtendedAutoKey(plain, c.keyword, c.insert_position,
                                    c.blender, Variant::kVigenere);
  }
  KeyModeOptions options;
  options.language = c.language;
  const KeyModeResult result = RecogniseKeyMode(cipher, options);
  // The case this is about: the block's start inside the text, its end
  // not found, and the classic reading plausible as well.
  ASSERT_TRUE(result.extended.ok);
  EXPECT_EQ(result.extended.keyword_length, 0);
  EXPECT_LE(result.extended.insert_position, 80);
  ASSERT_TRUE(result.autokey.ok);
  EXPECT_EQ(result.autokey.primer_length, 1);
  EXPECT_EQ(result.mode, c.mode)
      << result.extended.fit << " " << result.autokey.fit;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainRecognitionTest,
    ::testing::Values(ChainCase{"GermanBlockFrom38", Language::kGerman, 136919,
                                "VINGSDVSTHRV", 38, 'K', kExtendedAutoKey},
                      ChainCase{"GermanBlockFrom28", Language::kGerman, 43028,
                                "ZOH", 28, 'N', kExtendedAutoKey},
                      ChainCase{"EnglishBlockFrom43", Language::kEnglish, 88004,
                                "EUUHQC", 43, 'C', kExtendedAutoKey},
                      ChainCase{"EnglishBlockFrom33", Language::kEnglish, 27514,
                                "JYZ", 33, 'N', kExtendedAutoKey},
                      ChainCase{"GermanPrimer", Language::kGerman, 123912, "",
                                0, 'O', kClassicAutoKey},
                      ChainCase{"EnglishPrimer", Language::kEnglish, 259763, "",
                                0, 'Y', kClassicAutoKey}),
    [](const ::testing::TestParamInfo<ChainCase>& info) {
      return info.param.name;
    });

// A running key longer than the recognition decides on is searched whole
// afterwards, with progress to the end, and can be cancelled there.
TEST(KeyModeRecognitionTest, SearchesALongRunningKeyWholeAndCanBeCancelled) {
  const std::string message = Prose(Language::kGerman, 3000, 1300);
  const std::string key = Prose(Language::kGerman, 60000, 1300);
  std::string cipher;
  for (size_t i = 0; i < message.size(); ++i) {
    cipher.push_back(
        static_cast<char>('A' + (message[i] - 'A' + key[i] - 'A') % 26));
  }
  double last = 0;
  int whole_search = 0;  // reports after the first 1,000 letters decided
  KeyModeOptions options;
  options.progress = [&](double done) {
    EXPECT_GE(done, last);
    last = done;
    whole_search += done > 0.75 && done < 1.0;
    return true;
  };
  const KeyModeResult whole = RecogniseKeyMode(cipher, options);
  EXPECT_FALSE(whole.cancelled);
  EXPECT_EQ(whole.mode, kRunningKey);
  EXPECT_EQ(whole.running.plaintext.size(), cipher.size());
  EXPECT_DOUBLE_EQ(last, 1.0);
  // The whole search reports its pieces (three a procedure, two
  // procedures), so the window's bar moves and its cancel is heard.
  EXPECT_GE(whole_search, 5);
  // Cancelled while the whole text is searched: nothing is reported.
  options.progress = [](double done) { return done < 0.8; };
  const KeyModeResult cancelled = RecogniseKeyMode(cipher, options);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_TRUE(cancelled.running.plaintext.empty());
}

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
