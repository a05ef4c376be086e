#include "core/analysis/crib_search.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/analysis/periodicity.h"
#include "core/cipher.h"
#include "tests/core/analysis_test_support.h"

namespace core::analysis {
namespace {

using ::core::analysis::testing::Prose;

std::string Encipher(const std::string& plain, const std::string& key,
                     Variant variant) {
  return core::RunBranch(variant == Variant::kBeaufort ? 4 : 1, plain, key, "")
      .OutputText;
}

// Index of the hit at `position` with the crib in `stream`, or -1.
int RankOf(const std::vector<CribHit>& hits, size_t position, Stream stream) {
  for (size_t r = 0; r < hits.size(); ++r) {
    if (hits[r].position == position && hits[r].crib_in == stream) {
      return static_cast<int>(r);
    }
  }
  return -1;
}

struct CribCase {
  Variant variant;
  Stream crib_in;  // where the word really stands
  std::string word;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CribCase& c, std::ostream* os) {
  *os << VariantName(c.variant)
      << (c.crib_in == Stream::kPlain ? " plain " : " key ") << c.word;
}

class CribSearchTest : public ::testing::TestWithParam<CribCase> {};

// A word planted in one stream of a running-key pair is found at its place,
// near the top, with the other stream's true letters beside it.
TEST_P(CribSearchTest, FindsAPlantedWordWithThePartnerLetters) {
  const CribCase& c = GetParam();
  std::string message = Prose(Language::kGerman, 2000, 300);
  std::string key = Prose(Language::kGerman, 40000, 300);
  const size_t at = 123;
  std::string& planted = c.crib_in == Stream::kPlain ? message : key;
  planted.replace(at, c.word.size(), c.word);
  const std::string cipher = Encipher(message, key, c.variant);
  CribOptions options;
  options.variant = c.variant;
  const std::vector<CribHit> hits = SearchCrib(cipher, c.word, options);
  // Under Vigenère the streams are interchangeable: the plain placement
  // stands for both.
  const Stream expected =
      c.variant == Variant::kVigenere ? Stream::kPlain : c.crib_in;
  const int rank = RankOf(hits, at, expected);
  ASSERT_GE(rank, 0);
  EXPECT_LT(rank, 10);
  const std::string& partner = c.crib_in == Stream::kPlain ? key : message;
  EXPECT_EQ(hits[rank].other, partner.substr(at, c.word.size()));
  for (size_t r = 1; r < hits.size(); ++r) {
    EXPECT_GE(hits[r - 1].score, hits[r].score);
  }
  // The hit fixes the first stream's letters there: the message, or under
  // Vigenère whichever stream the word stood in.
  const FixedLetters fixed = FixHit(cipher, c.word, hits[rank], c.variant, "");
  const std::string& first =
      c.variant == Variant::kVigenere ? planted : message;
  ASSERT_EQ(fixed.size(), cipher.size());
  for (size_t i = 0; i < fixed.size(); ++i) {
    const bool under_crib = i >= at && i < at + c.word.size();
    EXPECT_EQ(fixed[i], under_crib ? first[i] : '.') << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Planted, CribSearchTest,
    ::testing::Values(
        CribCase{Variant::kVigenere, Stream::kPlain, "GEHEIMNISVOLL"},
        CribCase{Variant::kVigenere, Stream::kKey, "BAHNHOFSTRASSE"},
        CribCase{Variant::kBeaufort, Stream::kPlain, "UNTERSCHRIFT"},
        CribCase{Variant::kBeaufort, Stream::kKey, "WAHRSCHEINLICH"}));

TEST(CribSearchTest, FixedLettersRuleOutContradictingPlacesAndLendContext) {
  const std::string message = Prose(Language::kGerman, 5000, 120);
  const std::string key = Prose(Language::kGerman, 45000, 120);
  const std::string cipher = Encipher(message, key, Variant::kVigenere);
  const std::string word = message.substr(40, 6);
  CribOptions options;
  options.max_hits = 1000;
  const std::vector<CribHit> free = SearchCrib(cipher, word, options);
  EXPECT_EQ(free.size(), cipher.size() - word.size() + 1);
  // Fix the message at 60..69: no placement that overlaps them with other
  // letters survives.
  options.fixed_plain.assign(cipher.size(), '.');
  for (size_t i = 60; i < 70; ++i) options.fixed_plain[i] = message[i];
  const std::vector<CribHit> hits = SearchCrib(cipher, word, options);
  for (const CribHit& hit : hits) {
    for (size_t j = 0; j < word.size(); ++j) {
      const size_t i = hit.position + j;
      if (i >= 60 && i < 70) {
        ASSERT_EQ(word[j], message[i]) << hit.position;
      }
    }
  }
  EXPECT_GE(RankOf(hits, 40, Stream::kPlain), 0);
  // FixHit adds to what was fixed.
  const FixedLetters more =
      FixHit(cipher, word, hits[RankOf(hits, 40, Stream::kPlain)],
             Variant::kVigenere, options.fixed_plain);
  for (size_t i = 40; i < 46; ++i) EXPECT_EQ(more[i], message[i]);
  for (size_t i = 60; i < 70; ++i) EXPECT_EQ(more[i], message[i]);
}

struct EdgeCase {
  std::string text;
  std::string crib;
  size_t hits;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << "\"" << c.crib << "\" in \"" << c.text << "\"";
}

class CribEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(CribEdgeTest, CountsThePlacements) {
  const EdgeCase& c = GetParam();
  CribOptions options;
  options.variant = Variant::kBeaufort;
  options.max_hits = 100;
  const std::vector<CribHit> hits = SearchCrib(c.text, c.crib, options);
  EXPECT_EQ(hits.size(), c.hits);
  for (const CribHit& hit : hits) {
    std::string letters;
    for (const char ch : c.crib) {
      if (std::isalpha(static_cast<unsigned char>(ch))) letters.push_back(ch);
    }
    EXPECT_EQ(hit.other.size(), letters.size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CribEdgeTest,
    ::testing::Values(EdgeCase{"", "DER", 0}, EdgeCase{"ABCDEF", "", 0},
                      EdgeCase{"ABCDEF", "12 -", 0}, EdgeCase{"AB", "DER", 0},
                      // Both streams under Beaufort: 2 * (6 - 3 + 1).
                      EdgeCase{"ABCDEF", "der", 8},
                      EdgeCase{"AB CD-EF", "D", 12},
                      EdgeCase{"ABCDEF", "ABCDEF", 2}));

}  // namespace
}  // namespace core::analysis
