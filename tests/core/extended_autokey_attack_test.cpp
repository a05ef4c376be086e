#include "core/analysis/extended_autokey_attack.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/program_cipher.h"
#include "core/analysis/variant_settings.h"
#include "core/cipher.h"
#include "core/random_source.h"
#include "core/workbench_session.h"
#include "core/working_texts.h"
#include "tests/core/analysis_test_support.h"
#include "tests/core/random_letters.h"

namespace core::analysis {
namespace {

using ::core::analysis::testing::Prose;

// The cipher text of the main window in "Auto-Key - Erweitert", "Encode".
std::string ProgramExtended(const std::string& plain,
                            const std::string& keyword, int insert_position,
                            char blender, Variant variant) {
  bench::ProgramSettings settings;
  settings.key_mode = kExtendedAutoKey;
  settings.variant = variant;
  settings.keyword = keyword;
  settings.insert_position = insert_position;
  settings.blender = blender;
  SeededRandomSource unused(1);
  return bench::ProgramEncipher(plain, settings, unused);
}

TEST(EncryptExtendedAutoKeyTest, KeyOfTheKeyStep) {
  // Input x1..x8, keyword k1 k2 k3, blender b: P = 1 gives the key
  // x8 k2 k3 b x4 x5 x6 x7, P = 3 gives x8 x1 k1 k2 k3 b x6 x7. With the
  // input all A, Vigenère shows the key itself.
  EXPECT_EQ(
      EncryptExtendedAutoKey("AAAAAAAA", "KLM", 1, 'B', Variant::kVigenere),
      "ALMBAAAA");
  // Keys I L M B E F G H.
  EXPECT_EQ(
      EncryptExtendedAutoKey("BCDEFGHI", "KLM", 1, 'B', Variant::kVigenere),
      "JNPFJLNP");
  EXPECT_EQ(
      EncryptExtendedAutoKey("BCDEFGHI", "KLM", 3, 'B', Variant::kVigenere),
      // keys I B K L M B G H
      "JDNPRHNP");
  // Too short for keyword and blender: no cipher text.
  EXPECT_EQ(EncryptExtendedAutoKey("ABCD", "KLM", 3, 'B', Variant::kVigenere),
            "");
}

// The analysis' own cipher is the program's (branches 23 to 26), and the
// program's decoders (27 to 30) undo it with the right settings.
TEST(EncryptExtendedAutoKeyTest, IsTheProgramsCipher) {
  const std::string plain = Prose(Language::kGerman, 6000, 200);
  for (const Variant variant :
       {Variant::kVigenere, Variant::kVigenereReversed, Variant::kBeaufort}) {
    for (const int position : {1, 2, 3, 40, 100}) {
      const std::string cipher =
          ProgramExtended(plain, "GEHEIMNIS", position, 'Q', variant);
      ASSERT_EQ(cipher.size(), plain.size());
      EXPECT_EQ(
          EncryptExtendedAutoKey(plain, "GEHEIMNIS", position, 'Q', variant),
          cipher)
          << VariantName(variant) << " P=" << position;
    }
  }
}

struct BreakCase {
  Language language;
  Variant variant;
  const char* keyword;
  int insert_position;
  char blender;
  size_t offset;
  size_t letters;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << LanguageName(c.language) << " " << VariantName(c.variant) << " "
      << c.keyword << " from " << c.insert_position << " blender " << c.blender
      << " on " << c.letters << " letters";
}

class BreakExtendedTest : public ::testing::TestWithParam<BreakCase> {};

// Every letter shown is right, every letter under the keyword is unknown
// and said to be so, and the settings that are reported as known are right.
TEST_P(BreakExtendedTest, ShowsOnlyWhatTheCipherTextTells) {
  const BreakCase& c = GetParam();
  const std::string plain = Prose(c.language, c.offset, c.letters);
  const std::string keyword = c.keyword;
  const std::string cipher =
      ProgramExtended(plain, keyword, c.insert_position, c.blender, c.variant);
  ExtendedAutoKeyOptions options;
  options.language = c.language;
  const ExtendedAutoKeyResult r = BreakExtendedAutoKey(cipher, options);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.variant, c.variant);
  ASSERT_EQ(r.plaintext.size(), plain.size());
  // With P = 1 the keyword's first letter is not used at all.
  const size_t first = c.insert_position == 1 ? 1 : c.insert_position - 1;
  const size_t end = c.insert_position - 1 + keyword.size();
  int64_t shown = 0;
  for (size_t j = 0; j < plain.size(); ++j) {
    if (j >= first && j < end) {
      EXPECT_EQ(r.plaintext[j], kUnknownLetter) << "under the keyword: " << j;
    } else if (r.plaintext[j] != kUnknownLetter) {
      EXPECT_EQ(r.plaintext[j], plain[j]) << j;
      ++shown;
    }
  }
  EXPECT_EQ(shown, r.known_letters);
  // Most of what can be known is shown.
  EXPECT_GE(shown, static_cast<int64_t>(plain.size() - keyword.size()) * 4 / 5);
  // The unknown stretches are the letters shown as unknown, in order.
  std::string from_stretches(plain.size(), 'x');
  bool under_keyword_named = false;
  for (const UnknownStretch& s : r.unknown) {
    for (int64_t j = s.first; j < s.first + s.count; ++j) {
      from_stretches[j] = kUnknownLetter;
    }
    under_keyword_named |= s.reason == UnknownReason::kUnderKeyword;
  }
  for (size_t j = 0; j < plain.size(); ++j) {
    EXPECT_EQ(from_stretches[j] == kUnknownLetter,
              r.plaintext[j] == kUnknownLetter);
  }
  EXPECT_TRUE(under_keyword_named);
  EXPECT_EQ(r.keyword, std::string(r.keyword.size(), kUnknownLetter));
  if (r.blender != kUnknownLetter) {
    EXPECT_EQ(r.blender, c.blender);
    EXPECT_EQ(r.blender_guess, c.blender);
  }
  if (r.insert_position_known) {
    EXPECT_EQ(r.insert_position,
              c.insert_position == 1 ? 2 : c.insert_position);
    EXPECT_EQ(r.insert_position_may_be_one, r.insert_position == 2);
  }
  if (r.keyword_length_known) {
    EXPECT_EQ(r.keyword_length,
              static_cast<int>(keyword.size()) - (c.insert_position == 1));
  }
  EXPECT_GT(r.confidence, 0.5);
  EXPECT_LE(r.confidence, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakExtendedTest,
    ::testing::Values(BreakCase{Language::kGerman, Variant::kVigenere,
                                "GEHEIMNIS", 20, 'K', 100, 120},
                      BreakCase{Language::kGerman, Variant::kVigenereReversed,
                                "ANKER", 1, 'Z', 9000, 80},
                      BreakCase{Language::kGerman, Variant::kBeaufort,
                                "SCHLUESSELWORT", 60, 'A', 20000, 160},
                      BreakCase{Language::kEnglish, Variant::kVigenere, "LEMON",
                                3, 'E', 700, 100},
                      BreakCase{Language::kEnglish, Variant::kBeaufort,
                                "CRYPTOGRAPHY", 100, 'M', 3000, 300},
                      BreakCase{Language::kEnglish, Variant::kVigenereReversed,
                                "SECRET", 2, 'R', 50000, 200},
                      // Long texts: only the readings that look like the
                      // language at the tail or at the head are split.
                      BreakCase{Language::kGerman, Variant::kVigenere,
                                "GEHEIMNIS", 1, 'K', 30000, 6000},
                      BreakCase{Language::kGerman, Variant::kVigenereReversed,
                                "NACHT", 47, 'Q', 60000, 4500},
                      BreakCase{Language::kEnglish, Variant::kBeaufort,
                                "CRYPTOGRAPHY", 100, 'M', 90000, 5000}));

// The settings the window hands to the main window decode, through the
// workbench session, every letter the attack knows as it reads, and leave
// exactly the letters under the keyword unknown. A letter at an unsure edge
// of the block comes out as the likeliest split reads it.
TEST_P(BreakExtendedTest, HandedOverSettingsDecodeEveryKnownLetter) {
  const BreakCase& c = GetParam();
  const std::string plain = Prose(c.language, c.offset, c.letters);
  const std::string cipher = ProgramExtended(
      plain, c.keyword, c.insert_position, c.blender, c.variant);
  ExtendedAutoKeyOptions options;
  options.language = c.language;
  const ExtendedAutoKeyResult r = BreakExtendedAutoKey(cipher, options);
  ASSERT_TRUE(r.ok);
  const std::optional<KeySettings> settings =
      ExtendedAutoKeyDecodingSettings(r);
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->KeyMode, kExtendedAutoKey);
  EXPECT_EQ(settings->Direction, kDecode);
  EXPECT_EQ(settings->Keyword, std::string(r.keyword_length, kUnknownLetter));

  WorkingTexts texts;
  WorkbenchSession session(texts);
  session.settings() = *settings;
  texts.InputText = cipher;
  SeededRandomSource unused(1);
  ASSERT_FALSE(session.BuildKey(unused).warned());
  ASSERT_FALSE(session.RunCipher().warned());
  const std::string& decoded = texts.OutputText;
  ASSERT_EQ(decoded.size(), plain.size());
  const size_t first = static_cast<size_t>(r.insert_position - 1);
  const size_t end = first + static_cast<size_t>(r.keyword_length);
  for (size_t j = 0; j < plain.size(); ++j) {
    if (j >= first && j < end) {
      EXPECT_EQ(decoded[j], kUnknownLetter) << j;
      EXPECT_EQ(r.plaintext[j], kUnknownLetter) << j;
    } else if (r.plaintext[j] != kUnknownLetter) {
      // Known to the attack (not at an unsure edge of the block).
      EXPECT_EQ(decoded[j], plain[j]) << j;
    }
  }
}

// Settings the main window cannot take give no hand-over.
TEST(ExtendedAutoKeyDecodingSettingsTest, NoneBeyondWhatTheWindowOffers) {
  ExtendedAutoKeyResult r;
  r.ok = true;
  r.insert_position = 12;
  r.keyword_length = 5;
  r.blender_guess = 'Q';
  ASSERT_TRUE(ExtendedAutoKeyDecodingSettings(r).has_value());
  EXPECT_EQ(ExtendedAutoKeyDecodingSettings(r)->BlenderLetter, "Q");
  EXPECT_EQ(ExtendedAutoKeyDecodingSettings(r)->InsertPosition, 12);
  r.insert_position = kLastInsertPosition + 1;
  EXPECT_FALSE(ExtendedAutoKeyDecodingSettings(r).has_value());
  r.insert_position = 12;
  r.blender_guess = kUnknownLetter;
  EXPECT_FALSE(ExtendedAutoKeyDecodingSettings(r).has_value());
  r.blender_guess = 'Q';
  r.ok = false;
  EXPECT_FALSE(ExtendedAutoKeyDecodingSettings(r).has_value());
}

TEST(BreakExtendedTest, ProgressRisesToOneAndCanCancel) {
  const std::string cipher =
      ProgramExtended(Prose(Language::kGerman, 800, 100), "FORTSCHRITT", 10,
                      'S', Variant::kBeaufort);
  std::vector<double> seen;
  ExtendedAutoKeyOptions options;
  options.progress = [&seen](double fraction) {
    seen.push_back(fraction);
    return true;
  };
  EXPECT_TRUE(BreakExtendedAutoKey(cipher, options).ok);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_DOUBLE_EQ(seen.front(), 0.0);
  EXPECT_DOUBLE_EQ(seen.back(), 1.0);
  for (size_t k = 1; k < seen.size(); ++k) EXPECT_GE(seen[k], seen[k - 1]);

  int calls = 0;
  options.progress = [&calls](double) { return ++calls < 3; };
  const ExtendedAutoKeyResult cancelled = BreakExtendedAutoKey(cipher, options);
  EXPECT_FALSE(cancelled.ok);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_TRUE(cancelled.plaintext.empty());
  EXPECT_EQ(calls, 3);
}

using ::testing_support::RandomLetters;

std::string StreamCipher(size_t n, uint32_t seed) {
  bench::ProgramSettings settings;
  settings.key_mode = kStreamKey;
  SeededRandomSource random(seed);
  return bench::ProgramEncipher(Prose(Language::kEnglish, 30000, n), settings,
                                random);
}

class ExtendedNoSolutionTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ExtendedNoSolutionTest, GivesNoPlainText) {
  for (const Language language : {Language::kGerman, Language::kEnglish}) {
    ExtendedAutoKeyOptions options;
    options.language = language;
    const ExtendedAutoKeyResult r = BreakExtendedAutoKey(GetParam(), options);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.cancelled);
    EXPECT_TRUE(r.plaintext.empty());
    EXPECT_TRUE(r.keyword.empty());
    EXPECT_EQ(r.blender, kUnknownLetter);
    EXPECT_EQ(r.confidence, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedNoSolutionTest,
    ::testing::Values("", "12345 abc", "QNXEPVYTWTW", std::string(300, 'E'),
                      RandomLetters(80, 1), RandomLetters(400, 2),
                      StreamCipher(80, 5), StreamCipher(400, 6)));

// The key step's short case (fewer letters than insert position, keyword
// and blender) and texts that are mostly keyword still give a sound
// answer: one character per letter, letters or unknown.
TEST(BreakExtendedTest, ShortAndOddTextsStaySound) {
  const std::string plain = Prose(Language::kGerman, 500, 30);
  for (const std::string& cipher :
       {ProgramExtended(plain, "GEHEIMNIS", 25, 'B', Variant::kVigenere),
        ProgramExtended(plain, "ZWEIUNDZWANZIGBUCH", 1, 'B',
                        Variant::kBeaufort),
        std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}) {
    const ExtendedAutoKeyResult r = BreakExtendedAutoKey(cipher, {});
    if (!r.ok) continue;
    EXPECT_EQ(r.plaintext.size(), cipher.size());
    for (const char c : r.plaintext) {
      EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == kUnknownLetter);
    }
  }
}

TEST(BreakExtendedTest, NamesTheReasonsInGerman) {
  EXPECT_NE(std::string(UnknownReasonText(UnknownReason::kUnderKeyword)), "");
  EXPECT_NE(std::string(UnknownReasonText(UnknownReason::kBlockEdge)),
            std::string(UnknownReasonText(UnknownReason::kUnderKeyword)));
}

}  // namespace
}  // namespace core::analysis
