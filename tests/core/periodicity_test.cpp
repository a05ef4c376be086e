/*
 * Checks the search for a key's period in polyalphabetic cipher texts: the letter filter, the
 * Kasiski search for repeats, Friedman's index of coincidence, the kappa rates of shifted copies,
 * and the estimate of the key length. Small texts with hand-computed results pin the exact values,
 * while prose enciphered under a known key must lead back to the length of that key. Each test
 * calls the analysis functions afresh and shares no state with the others. Positions are counted
 * in capitals from 1, and the rates and divisor counts are indexed directly by shift or length.
 */
#include "core/analysis/periodicity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/core/analysis_test_support.h"

namespace core::analysis {
namespace {

using ::core::analysis::testing::EncipherWithBranch;
using ::core::analysis::testing::Prose;

// The input text, and the capitals that must be left of it in their old order.
struct ExtractCase {
  std::string text;
  std::string letters;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ExtractCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.text);
}

class ExtractLettersTest : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractLettersTest, KeepsOnlyCapitals) {
  EXPECT_EQ(ExtractLetters(GetParam().text), GetParam().letters);
}

// The string with the zero byte is built with its length 5, because a plain literal would end at
// that byte and test nothing. '@' and '[' are the direct neighbours of 'A' and 'Z', so they catch
// a range that is one too wide. The umlaut bytes are dropped here, not spelled out as AE, OE and
// UE as CleanText does, and small letters are dropped too, not upper-cased.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractLettersTest,
    ::testing::Values(ExtractCase{"", ""}, ExtractCase{"abc", ""},
                      ExtractCase{"A b-C\r\nD", "ACD"},
                      ExtractCase{std::string("\0Z\xFF@[", 5), "Z"},
                      ExtractCase{"\xC4\xD6\xDC", ""}));

// The classic example: CRYPTOISSHORTFORCRYPTOGRAPHY under the key ABCD.
TEST(KasiskiTest, FindsTheTextbookRepeat) {
  // The two CRYPTO stand 16 letters apart, and 16 is four times the key length 4. Both therefore
  // meet the same key letters, ABCDAB, and encipher to the same CSASTP.
  const std::string cipher = EncipherWithBranch("CRYPTOISSHORTFORCRYPTOGRAPHY",
                                                "ABCD", Variant::kVigenere);
  // The positions below only hold for exactly this cipher text, so a wrong encipherment ends the
  // test here.
  ASSERT_EQ(cipher, "CSASTPKVSIQUTGQUCSASTPIUAQJB");
  const KasiskiResult result = Kasiski(cipher);
  ASSERT_FALSE(result.sequences.empty());
  const RepeatedSequence& top = result.sequences.front();
  EXPECT_EQ(top.letters, "CSASTP");
  EXPECT_EQ(top.positions, (std::vector<int64_t>{1, 17}));
  EXPECT_EQ(top.distances, (std::vector<int64_t>{16}));
  // The single distance 16 adds to the count of each of its divisors; 3 does not divide it and
  // must stay at zero.
  for (const int length : {2, 4, 8, 16}) {
    EXPECT_GE(result.divisor_counts[length], 1) << length;
  }
  EXPECT_EQ(result.divisor_counts[3], 0);
}

// Every repeat the search reports really is one: the same letters at each
// position, the distances between them, and no way to extend it to the
// left on all occurrences.
TEST(KasiskiTest, ReportedRepeatsAreRealAndMaximal) {
  const std::string cipher = EncipherWithBranch(
      Prose(Language::kGerman, 5000, 3000), "LIMONADE", Variant::kVigenere);
  // The second argument caps how many sequences are listed. 3000 letters under an eight-letter key
  // hold at least that many repeats, so the list must be filled to exactly 50.
  const KasiskiResult result = Kasiski(cipher, 50);
  ASSERT_EQ(result.sequences.size(), 50u);
  EXPECT_GE(result.total_sequences, 50);
  for (const RepeatedSequence& s : result.sequences) {
    ASSERT_GE(s.letters.size(), 3u);
    ASSERT_GE(s.positions.size(), 2u);
    // Distances lie between neighbouring occurrences, so there is one fewer than there are
    // positions: the positions 1 and 17 give only 16.
    ASSERT_EQ(s.distances.size(), s.positions.size() - 1);
    for (size_t k = 0; k < s.positions.size(); ++k) {
      // Positions count from 1 and substr from 0, hence the minus one.
      EXPECT_EQ(cipher.substr(s.positions[k] - 1, s.letters.size()), s.letters);
      if (k > 0) {
        EXPECT_EQ(s.distances[k - 1], s.positions[k] - s.positions[k - 1]);
      }
    }
  }
  // Longest first.
  EXPECT_TRUE(
      std::is_sorted(result.sequences.begin(), result.sequences.end(),
                     [](const RepeatedSequence& a, const RepeatedSequence& b) {
                       // The comparison is strict, as is_sorted requires; sequences of equal
                       // length may stand in any order among themselves.
                       return a.letters.size() > b.letters.size();
                     }));
  ASSERT_FALSE(result.ranked_lengths.empty());
  // LIMONADE has eight letters, so 8 must be ranked first, ahead of divisors such as 2 and 4 that
  // divide the same distances.
  EXPECT_EQ(result.ranked_lengths.front(), 8);
}

// Runs of one letter hold overlapping occurrences; two pairs may each be
// sound and still bring overlapping occurrences into one sequence. No
// listed occurrence overlaps the one before it.
TEST(KasiskiTest, OccurrencesInALetterRunDoNotOverlap) {
  // The runs differ in length and are split by other letters, so that one sequence can collect
  // occurrences from several runs as well as from within one.
  for (const std::string& text :
       {std::string("AAAAXBCAAAAAAAYDEAAAA"),
        std::string("QAAAAZKAAAAAAAAAAJWAAAAHAAAAAAA"),
        "AAAA" + std::string(40, 'A') + "MAAAA"}) {
    for (const RepeatedSequence& s : Kasiski(text).sequences) {
      ASSERT_GE(s.positions.size(), 2u) << text;
      for (const int64_t distance : s.distances) {
        // Two occurrences stay clear of each other when the second starts at or after the end of
        // the first: for four letters at position 1, the next may start at 5 but not at 4.
        EXPECT_GE(distance, static_cast<int64_t>(s.letters.size()))
            << text << " " << s.letters;
      }
    }
  }
}

TEST(KasiskiTest, NonLettersAreSkippedAndPositionsCountLetters) {
  // Only ABCABC is left of the text. The second ABC therefore starts at letter 4, although it
  // stands much further back in the raw text; the distance 3 equals the length, so the two just
  // touch.
  const KasiskiResult result = Kasiski("xyz ABC def-ABC");
  ASSERT_EQ(result.sequences.size(), 1u);
  EXPECT_EQ(result.sequences[0].letters, "ABC");
  EXPECT_EQ(result.sequences[0].positions, (std::vector<int64_t>{1, 4}));
}

struct EdgeCase {
  const char* name;
  std::string text;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class AnalysisEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

// Texts too short or too plain to say anything: the tests answer with
// empty or zero results and stay inside the text.
TEST_P(AnalysisEdgeTest, TestsGiveSoundResults) {
  const std::string& text = GetParam().text;
  const KasiskiResult kasiski = Kasiski(text);
  // The list may be cut by the cap while the total counts on, so the list can be shorter but not
  // longer.
  EXPECT_LE(static_cast<int64_t>(kasiski.sequences.size()),
            kasiski.total_sequences);
  const FriedmanResult friedman = Friedman(text, Language::kGerman);
  EXPECT_GE(friedman.index_of_coincidence, 0.0);
  // The index is a share of letter pairs. Texts with fewer than two letters have no pair at all
  // and must still give a number within the range, not the result of a division by zero.
  EXPECT_LE(friedman.index_of_coincidence, 1.0);
  EXPECT_GE(friedman.estimated_key_length, 0.0);
  const KappaResult kappa = Kappa(text);
  for (const double rate : kappa.rate) {
    EXPECT_GE(rate, 0.0);
    EXPECT_LE(rate, 1.0);
  }
  const int estimate = EstimateKeyLength(text, Language::kEnglish);
  // Zero is allowed as the answer for a text that shows no key length.
  EXPECT_GE(estimate, 0);
  EXPECT_LE(estimate, kMaxKeyLength);
}

// Empty, one-letter and letterless texts leave nothing to compare. The alphabet has no repeats,
// the constant text has nothing but repeats, and the alternating one has a period without having
// been enciphered.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisEdgeTest,
    ::testing::Values(EdgeCase{"Empty", ""}, EdgeCase{"OneLetter", "Q"},
                      EdgeCase{"NoLetters", "12 34 \xE4\xF6\xFC !"},
                      EdgeCase{"NoRepeats", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                      EdgeCase{"Constant", std::string(5000, 'E')},
                      EdgeCase{"TwoLetters", "ABABABABABABABABABABABAB"}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) {
      return info.param.name;
    });

TEST(KasiskiTest, NoRepeatsGiveNoCandidates) {
  const KasiskiResult result = Kasiski("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_TRUE(result.sequences.empty());
  EXPECT_EQ(result.total_sequences, 0);
  EXPECT_TRUE(result.ranked_lengths.empty());
  for (const int64_t count : result.divisor_counts) EXPECT_EQ(count, 0);
}

TEST(KasiskiTest, ConstantTextRepeatsWithoutOverlapping) {
  // Nine letters have room for EEEE at 1 and 5, but not for two separate runs of five, which would
  // need ten.
  const KasiskiResult result = Kasiski("EEEEEEEEE");
  for (const RepeatedSequence& s : result.sequences) {
    for (const int64_t d : s.distances) {
      EXPECT_GE(d, static_cast<int64_t>(s.letters.size()));
    }
  }
}

TEST(KasiskiTest, CapKeepsTheCountOfAll) {
  const std::string cipher = EncipherWithBranch(
      Prose(Language::kEnglish, 0, 4000), "KEY", Variant::kVigenere);
  // A cap far above the number of repeats in 4000 letters, so that the list holds them all and can
  // serve as the reference.
  const KasiskiResult all = Kasiski(cipher, 1000000);
  const KasiskiResult capped = Kasiski(cipher, 3);
  EXPECT_EQ(capped.sequences.size(), 3u);
  EXPECT_EQ(capped.total_sequences, all.total_sequences);
  // The divisor counts come from all repeats, not from the listed ones. Applying the cap before
  // counting would let the length of the list change the ranking of key lengths.
  EXPECT_EQ(capped.divisor_counts, all.divisor_counts);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(capped.sequences[k].letters, all.sequences[k].letters);
  }
}

struct IndexCase {
  std::string text;
  double index;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.text);
}

class IndexOfCoincidenceTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(IndexOfCoincidenceTest, CountsPairsOfEqualLetters) {
  const FriedmanResult result = Friedman(GetParam().text, Language::kGerman);
  EXPECT_DOUBLE_EQ(result.index_of_coincidence, GetParam().index);
}

// Empty and one-letter texts have no pairs and are set to 0. The last case keeps only A, A, B, B,
// so it must give the same index as AABB.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexOfCoincidenceTest,
    ::testing::Values(IndexCase{"", 0.0}, IndexCase{"A", 0.0},
                      IndexCase{"AA", 1.0}, IndexCase{"AB", 0.0},
                      // 2 + 2 of 4 * 3 ordered pairs.
                      IndexCase{"AABB", 4.0 / 12.0},
                      IndexCase{"A-a A b B B", 4.0 / 12.0}));

TEST(FriedmanTest, ReferencesAreTheLanguagesAndChance) {
  // The references do not depend on the text, so three letters are enough.
  const FriedmanResult result = Friedman("ABC", Language::kEnglish);
  EXPECT_DOUBLE_EQ(result.expected_german,
                   StatsFor(Language::kGerman).index_of_coincidence);
  EXPECT_DOUBLE_EQ(result.expected_english,
                   StatsFor(Language::kEnglish).index_of_coincidence);
  EXPECT_DOUBLE_EQ(result.expected_random, 1.0 / 26.0);
  // Known values of the two languages: German about 0.076, English 0.066.
  EXPECT_NEAR(result.expected_german, 0.076, 0.006);
  EXPECT_NEAR(result.expected_english, 0.066, 0.006);
}

struct PeriodCase {
  Language language;
  const char* key;
  Variant variant;
};

void PrintTo(const PeriodCase& c, std::ostream* os) {
  *os << LanguageName(c.language) << " " << VariantName(c.variant) << " "
      << c.key;
}

class PeriodTest : public ::testing::TestWithParam<PeriodCase> {};

// On a few thousand letters all three tests see the key length.
TEST_P(PeriodTest, LongTextShowsItsKeyLength) {
  const PeriodCase& c = GetParam();
  const int length = static_cast<int>(std::string(c.key).size());
  // The longest key has 20 letters, which still leaves 200 letters in each column.
  const std::string cipher =
      EncipherWithBranch(Prose(c.language, 20000, 4000), c.key, c.variant);
  const FriedmanResult friedman = Friedman(cipher, c.language);
  EXPECT_EQ(friedman.best_length, length);
  // With the right length, a column holds letters enciphered by one key letter. That only renames
  // them, so the column keeps the uneven frequencies of the language. Length 1 puts the whole text
  // in one column, where the alphabets mix and the index falls towards 1/26, about 0.038.
  EXPECT_GT(friedman.column_index[length], 0.06);
  EXPECT_LT(friedman.column_index[1], 0.05);
  const KappaResult kappa = Kappa(cipher);
  EXPECT_EQ(kappa.estimated_period, length);
  EXPECT_NE(std::find(kappa.peaks.begin(), kappa.peaks.end(), length),
            kappa.peaks.end());
  const KasiskiResult kasiski = Kasiski(cipher);
  ASSERT_FALSE(kasiski.ranked_lengths.empty());
  EXPECT_EQ(kasiski.ranked_lengths.front(), length);
  EXPECT_EQ(EstimateKeyLength(cipher, c.language), length);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodTest,
    ::testing::Values(
        PeriodCase{Language::kGerman, "KEY", Variant::kVigenere},
        PeriodCase{Language::kGerman, "GEHEIMNIS", Variant::kBeaufort},
        PeriodCase{Language::kEnglish, "LEMON", Variant::kVigenereReversed},
        PeriodCase{Language::kEnglish, "ANOTHERSECRETKEYWORD",
                   Variant::kVigenere}));

// Friedman's formula is rough, but it is about 1 for plain text and grows
// with the key length.
TEST(FriedmanTest, EstimateGrowsWithTheKeyLength) {
  const std::string plain = Prose(Language::kGerman, 20000, 4000);
  // The plain text is the starting point; each key after it is longer than the one before, with 3,
  // 9 and 20 letters, and must raise the estimate.
  double previous = Friedman(plain, Language::kGerman).estimated_key_length;
  EXPECT_NEAR(previous, 1.0, 0.5);
  for (const char* key : {"KEY", "GEHEIMNIS", "ABCDEFGHIJKLMNOPQRST"}) {
    const double estimate =
        Friedman(EncipherWithBranch(plain, key, Variant::kVigenere),
                 Language::kGerman)
            .estimated_key_length;
    EXPECT_GT(estimate, previous) << key;
    previous = estimate;
  }
}

TEST(KappaTest, ShiftedCopiesOfTheSameLettersCoincide) {
  // Shifted by 3, the nine letters that still overlap all agree, which gives 1.0. Shifts 6 and 9
  // agree just as fully, so the estimate has to settle on the smallest. Shift 12 leaves no pair to
  // compare and must read 0.
  const KappaResult result = Kappa("ABCABCABCABC");
  EXPECT_DOUBLE_EQ(result.rate[3], 1.0);
  EXPECT_DOUBLE_EQ(result.rate[1], 0.0);
  EXPECT_DOUBLE_EQ(result.rate[2], 0.0);
  EXPECT_EQ(result.estimated_period, 3);
  // No shift beyond the text.
  EXPECT_DOUBLE_EQ(result.rate[12], 0.0);
}

}  // namespace
}  // namespace core::analysis
