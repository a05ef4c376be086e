/*
 * Checks the letter square and the position lookups built on it against what the cipher engine
 * computes. First the cells are compared with the key modes' branches and with hand-worked
 * letters. Then KeySourcePosition is compared with the keys a WorkbenchSession builds, and last
 * LookUpPosition with encoding and decoding runs. The session tests share one order: fill
 * WorkingTexts, open a session on it, assign the settings, call BuildKey and, where output is
 * needed, RunCipher, then read the results from the same WorkingTexts. Positions count from 1,
 * string indexes from 0.
 */
#include "core/tabula.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/branches.h"
#include "core/cipher.h"
#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/random_source.h"
#include "core/workbench_session.h"

namespace core {
namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A fixed seed repeats the same text with one standard library. How the distribution maps the
// engine's numbers is left to the library, so expected letters must be computed from the text and
// not written out by hand.
std::string RandomLetters(size_t n, uint32_t seed) {
  std::mt19937 engine(seed);
  std::uniform_int_distribution<int> letter(0, 25);
  std::string text(n, 'A');
  for (char& c : text) c = static_cast<char>('A' + letter(engine));
  return text;
}

// --- The cells against the engine's branches --------------------------------

struct SquareCase {
  KeyMode key_mode;
  Procedure procedure;
  MatrixEntry matrix_entry;
};

void PrintTo(const SquareCase& c, std::ostream* os) {
  *os << "mode " << static_cast<int>(c.key_mode) << " procedure "
      << static_cast<int>(c.procedure) << " entry "
      << static_cast<int>(c.matrix_entry);
}

class SquareCellTest : public ::testing::TestWithParam<SquareCase> {};

// Every row of the square, encoded by the key mode's own branch over the
// alphabet, gives the row's cells; the key mode's decoding branch gives the
// column read back from each cell.
TEST_P(SquareCellTest, CellsAreWhatTheBranchesCompute) {
  const SquareCase& c = GetParam();
  const BranchRule rule = SquareRule(c.procedure, c.matrix_entry, c.key_mode);
  // Counts the matching branches, so that a combination without one fails at the end instead of
  // passing with nothing compared.
  int rows_checked = 0;
  // The result is dereferenced straight away, so a case must name a mode that FindKeyMode knows;
  // AllSquareCases takes its modes from KeyModes().
  for (const BranchRow& row : FindKeyMode(c.key_mode)->branches) {
    if (row.procedure != c.procedure || row.matrix_entry != c.matrix_entry) {
      continue;
    }
    const BranchComputation computation = ComputationOf(row.branch);
    for (char key = 'A'; key <= 'Z'; ++key) {
      if (row.direction == kEncode) {
        // A key of 26 equal letters stands for one row of the square only if the branch pairs key
        // letter i with text letter i.
        ASSERT_EQ(computation.key, BranchKeyUse::kPositionwise);
        const CipherResult run =
            RunBranch(row.branch, kAlphabet, std::string(26, key), "");
        // Index i is the column: the letter kAlphabet[i], encoded under the constant key, must be
        // the cell found there.
        for (int i = 0; i < kSquareLetters; ++i) {
          EXPECT_EQ(SquareCell(rule, key, kAlphabet[i]), run.OutputText[i])
              << "branch " << row.branch << " key " << key;
        }
      } else {
        // The decoders' first position uses the key as it stands, whatever
        // builds the rest of their key.
        for (char cipher = 'A'; cipher <= 'Z'; ++cipher) {
          const char plain = static_cast<char>(WithRule(
              computation.rule, [&](auto r) { return r.Apply(cipher, key); }));
          EXPECT_EQ(SquareColumnOf(rule, key, cipher), plain)
              << "branch " << row.branch << " key " << key;
          // Going back from the column to the cell shows that the two lookups are inverse to each
          // other in this row.
          EXPECT_EQ(SquareCell(rule, key, plain), cipher);
        }
      }
    }
    ++rows_checked;
  }
  EXPECT_GT(rows_checked, 0);
}

std::vector<SquareCase> AllSquareCases() {
  std::vector<SquareCase> cases;
  // Reading the modes from KeyModes() brings a newly listed mode under test without a change here.
  // Each mode gives 2 x 2 = 4 cases.
  for (const KeyModeRow& mode : KeyModes()) {
    for (Procedure procedure : {Procedure::kVigenere, Procedure::kBeaufort}) {
      for (MatrixEntry entry :
           {MatrixEntry::kStandard, MatrixEntry::kReverse}) {
        cases.push_back({mode.mode, procedure, entry});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryModeProcedureAndEntry, SquareCellTest,
                         ::testing::ValuesIn(AllSquareCases()));

// The three squares differ: Beaufort's is not Vigenère's drawn another way.
struct KnownCell {
  Procedure procedure;
  MatrixEntry matrix_entry;
  char key, plain, cipher;
};

void PrintTo(const KnownCell& c, std::ostream* os) {
  *os << "procedure " << static_cast<int>(c.procedure) << " entry "
      << static_cast<int>(c.matrix_entry) << " " << c.key << c.plain << "->"
      << c.cipher;
}

class KnownCellTest : public ::testing::TestWithParam<KnownCell> {};

TEST_P(KnownCellTest, HasItsCipherLetter) {
  const KnownCell& c = GetParam();
  const BranchRule rule = SquareRule(c.procedure, c.matrix_entry);
  EXPECT_EQ(SquareCell(rule, c.key, c.plain), c.cipher);
  EXPECT_EQ(SquareColumnOf(rule, c.key, c.cipher), c.plain);
}

// With A = 0 to Z = 25 and sums modulo 26, the standard Vigenère adds key and plain (R 17 + C 2 =
// 19, T). The reverse entry subtracts the key from the plain letter (2 - 17 = -15, which is 11,
// L). Beaufort subtracts the plain letter from the key (17 - 2 = 15, P) and gives P for both
// entries, hence three squares and not four.
INSTANTIATE_TEST_SUITE_P(
    Squares, KnownCellTest,
    ::testing::Values(
        KnownCell{Procedure::kVigenere, MatrixEntry::kStandard, 'R', 'C', 'T'},
        KnownCell{Procedure::kVigenere, MatrixEntry::kStandard, 'A', 'Q', 'Q'},
        KnownCell{Procedure::kVigenere, MatrixEntry::kReverse, 'R', 'C', 'L'},
        KnownCell{Procedure::kVigenere, MatrixEntry::kReverse, 'B', 'A', 'Z'},
        KnownCell{Procedure::kBeaufort, MatrixEntry::kStandard, 'R', 'C', 'P'},
        KnownCell{Procedure::kBeaufort, MatrixEntry::kReverse, 'R', 'C', 'P'},
        KnownCell{Procedure::kBeaufort, MatrixEntry::kStandard, 'A', 'B',
                  'Z'}));

TEST(SquareCellTest, NoLetterNoCell) {
  const BranchRule rule =
      SquareRule(Procedure::kVigenere, MatrixEntry::kStandard);
  // Only capitals have a row or column. A small 'a' is refused and not folded to 'A', and '[' is
  // the character right after 'Z', which tests the upper edge.
  EXPECT_EQ(SquareCell(rule, '?', 'A'), 0);
  EXPECT_EQ(SquareCell(rule, 'A', 'a'), 0);
  EXPECT_EQ(SquareColumnOf(rule, 'A', '['), 0);
}

// --- Where a key letter comes from, against the key builders ----------------

// Input characters that name their own position and are neither letters
// nor the builders' placeholder.
std::string TaggedInput(size_t n) {
  std::string text;
  // Position p becomes the byte 0x7F + p. More than 128 characters would wrap round into the ASCII
  // range and lose their tags; the tests use at most 24.
  for (size_t i = 0; i < n; ++i) text += static_cast<char>(0x80 + i);
  return text;
}

std::optional<int64_t> TagOf(char c) {
  // Plain char may be signed, and 0x80 would then be -128 and fall below the limit, so no tag
  // would be recognised.
  const unsigned char code = static_cast<unsigned char>(c);
  if (code < 0x80) return std::nullopt;
  // 0x80 is position 1, so 0x84 gives 5.
  return code - 0x80 + 1;
}

struct SourceCase {
  KeyMode key_mode;
  int insert_position;
  int keyword_length;  // and primer length
  int blender_length;
};

void PrintTo(const SourceCase& c, std::ostream* os) {
  *os << "mode " << static_cast<int>(c.key_mode) << " P " << c.insert_position
      << " L " << c.keyword_length << " blender " << c.blender_length;
}

class KeySourceTest : public ::testing::TestWithParam<SourceCase> {};

// When encoding, each key character that is an input character stands at
// the position KeySourcePosition names, and no other position has one.
TEST_P(KeySourceTest, NamesThePositionTheBuilderTookTheKeyLetterFrom) {
  const SourceCase& c = GetParam();
  // The lengths run from texts that end before the insert position to texts that reach well past
  // keyword and blender, which end at position 10 at the latest (6 + 4 + 1 - 1).
  for (size_t n = 0; n <= 24; ++n) {
    KeySettings settings;
    settings.KeyMode = c.key_mode;
    settings.InsertPosition = c.insert_position;
    // Takes the first keyword_length letters. Capitals lie below 0x80, so keyword and blender
    // letters never look like tagged input.
    settings.Keyword = std::string(kAlphabet, c.keyword_length);
    settings.PrimerText = settings.Keyword;
    settings.BlenderLetter = std::string(c.blender_length, 'Z');
    WorkingTexts texts;
    texts.InputText = TaggedInput(n);
    WorkbenchSession session(texts);
    session.settings() = settings;
    SeededRandomSource random(3);
    session.BuildKey(random);
    const KeyOrigin origin = KeyOriginOf(c.key_mode, kEncode, texts);
    for (size_t j = 1; j <= n && j <= texts.KeyText.size(); ++j) {
      // Comparing the optionals checks both ways: a source named for a keyword letter fails just
      // as a missing source for a tagged letter does.
      EXPECT_EQ(KeySourcePosition(origin, static_cast<int64_t>(j),
                                  static_cast<int64_t>(n)),
                TagOf(texts.KeyText[j - 1]))
          << "n " << n << " position " << j;
    }
  }
}

// When decoding, the key letter the decoder used is the plain letter it
// decoded at that position.
TEST_P(KeySourceTest, DecodingTakesTheKeyLetterFromThatPlainLetter) {
  const SourceCase& c = GetParam();
  // Twelve of the cases end here without a comparison: six insert positions, each with and without
  // a blender letter.
  if (c.key_mode == kExtendedAutoKey && c.keyword_length == 0) return;
  for (size_t n = 1; n <= 24; ++n) {
    KeySettings settings;
    settings.KeyMode = c.key_mode;
    settings.InsertPosition = c.insert_position;
    settings.Keyword = RandomLetters(c.keyword_length, 11);
    settings.PrimerText = settings.Keyword;
    settings.BlenderLetter = std::string(c.blender_length, 'Q');
    // The seed changes with n, so each length gets a text of its own and not a longer cut of the
    // same one.
    const std::string plain = RandomLetters(n, 7 + static_cast<uint32_t>(n));
    WorkingTexts texts;
    texts.InputText = plain;
    WorkbenchSession session(texts);
    session.settings() = settings;
    SeededRandomSource random(3);
    session.BuildKey(random);
    session.RunCipher();
    // The cipher text becomes the input of the second run. OutputText is emptied so that the
    // letters read below come from the decoding.
    texts.InputText = texts.OutputText;
    texts.OutputText.clear();
    session.settings().Direction = kDecode;
    session.BuildKey(random);
    session.RunCipher();
    const KeyOrigin origin = KeyOriginOf(c.key_mode, kDecode, texts);
    for (size_t j = 1; j <= n; ++j) {
      const std::optional<int64_t> source = KeySourcePosition(
          origin, static_cast<int64_t>(j), static_cast<int64_t>(n));
      // There is nothing to compare where the key letter does not come from the text, where the
      // key is shorter than the text, or where it holds kMissingKeyChar.
      if (!source || j > texts.KeyText.size() ||
          texts.KeyText[j - 1] == kMissingKeyChar) {
        continue;
      }
      EXPECT_EQ(texts.KeyText[j - 1],
                texts.OutputText[static_cast<size_t>(*source - 1)])
          << "n " << n << " position " << j;
      // Reached only where the key letter has a source in the text, so the round trip is checked
      // at just those positions.
      EXPECT_EQ(texts.OutputText[j - 1], plain[j - 1]);
    }
  }
}

std::vector<SourceCase> AllSourceCases() {
  std::vector<SourceCase> cases;
  for (int lead = 0; lead <= 4; ++lead) {
    cases.push_back({kClassicAutoKey, 1, lead, 0});
  }
  // Six insert positions, five keyword lengths and two blender lengths make 60 cases.
  for (int p = 1; p <= 6; ++p) {
    for (int l = 0; l <= 4; ++l) {
      for (int b = 0; b <= 1; ++b) cases.push_back({kExtendedAutoKey, p, l, b});
    }
  }
  // The other modes never take the key from the text.
  cases.push_back({kKeyRepeater, 2, 3, 0});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AutoKeyModes, KeySourceTest,
                         ::testing::ValuesIn(AllSourceCases()));

TEST(KeySourceTest, ClassicAutoKeyTakesThePlainLetterAPrimerBack) {
  KeyOrigin origin;
  origin.key_mode = kClassicAutoKey;
  origin.lead_length = 3;
  // Position 3 still lies within the lead of 3. Position 8 looks back to 8 - 3 = 5. Position 11 is
  // past the text of 10 and has no source, although 11 - 3 = 8 would lie inside it.
  EXPECT_EQ(KeySourcePosition(origin, 3, 10), std::nullopt);
  EXPECT_EQ(KeySourcePosition(origin, 8, 10), 5);
  EXPECT_EQ(KeySourcePosition(origin, 11, 10), std::nullopt);
}

// --- Looking up a position of a run ----------------------------------------

struct RunCase {
  const char* name;
  KeyMode key_mode;
  Procedure procedure;
  MatrixEntry matrix_entry;
  KeywordUsage keyword_usage;
  int insert_position;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class LookUpRunTest : public ::testing::TestWithParam<RunCase> {};

// Encoding a text and decoding the result with the same settings: at every
// position the lookup's row, column and cell are the run's key, plain and
// cipher letters, in both directions, and an auto-key's key letter is the
// plain letter its source names.
TEST_P(LookUpRunTest, EveryPositionShowsWhatTheRunComputed) {
  const RunCase& c = GetParam();
  const std::string plain = RandomLetters(40, 5);
  KeySettings settings;
  settings.KeyMode = c.key_mode;
  settings.Procedure = c.procedure;
  settings.MatrixEntry = c.matrix_entry;
  settings.KeywordUsage = c.keyword_usage;
  settings.InsertPosition = c.insert_position;
  settings.Keyword = "SCHLUESSEL";
  settings.PrimerText = settings.Keyword;
  settings.BlenderLetter = "M";
  // Longer than the 40 letters of text, so the running key cannot run out before the text does.
  settings.RunningKeyText = RandomLetters(60, 9);
  WorkingTexts texts;
  texts.InputText = plain;
  WorkbenchSession session(texts);
  session.settings() = settings;
  SeededRandomSource random(4);
  session.BuildKey(random);
  ASSERT_FALSE(session.RunCipher().warned()) << c.name;
  // Both are copied because the decoding half reuses texts and overwrites these fields, while its
  // expected values still come from the encoding.
  const std::string cipher = texts.OutputText;
  const std::string encoding_key = texts.KeyText;

  SquareSettings square{c.key_mode, kEncode, c.procedure, c.matrix_entry};
  for (int64_t p = 1; p <= 40; ++p) {
    const SquareLookup lookup = LookUpPosition(square, texts, p);
    ASSERT_TRUE(lookup.complete()) << c.name << " " << p;
    EXPECT_EQ(lookup.plain, plain[p - 1]);
    EXPECT_EQ(lookup.key, encoding_key[p - 1]);
    EXPECT_EQ(lookup.cipher, cipher[p - 1]);
    if (lookup.key_source) {
      EXPECT_EQ(lookup.key, plain[*lookup.key_source - 1]) << c.name << p;
    }
  }

  texts.InputText = cipher;
  texts.OutputText.clear();
  session.settings() = settings;
  session.settings().Direction = kDecode;
  // The encoding key is handed back as entered text: random has moved on since the first BuildKey,
  // so a key drawn from it now could not be relied on to match.
  session.settings().EnteredKeyText = encoding_key;
  session.settings().RunningKeyText = settings.RunningKeyText;
  session.BuildKey(random);
  ASSERT_FALSE(session.RunCipher().warned()) << c.name;
  // Stops before the lookups, which index all 40 positions and would only repeat the failure of a
  // wrong decoding.
  ASSERT_EQ(texts.OutputText, plain) << c.name;
  // The texts have changed roles: the input now holds the cipher and the output the plain text.
  // The lookup has to tell them apart by the direction and report the same three letters as
  // before.
  square.direction = kDecode;
  for (int64_t p = 1; p <= 40; ++p) {
    const SquareLookup lookup = LookUpPosition(square, texts, p);
    ASSERT_TRUE(lookup.complete()) << c.name << " " << p;
    EXPECT_EQ(lookup.cipher, cipher[p - 1]);
    EXPECT_EQ(lookup.key, encoding_key[p - 1]);
    EXPECT_EQ(lookup.plain, plain[p - 1]);
    if (lookup.key_source) {
      // The source still counts in the plain text, which in this direction is the run's output.
      EXPECT_EQ(lookup.key, plain[*lookup.key_source - 1]) << c.name << p;
    }
  }
}

constexpr Procedure kVig = Procedure::kVigenere;
constexpr Procedure kBeau = Procedure::kBeaufort;
constexpr MatrixEntry kStd = MatrixEntry::kStandard;
constexpr MatrixEntry kRev = MatrixEntry::kReverse;
constexpr KeywordUsage kWith = KeywordUsage::kWith;
constexpr KeywordUsage kWithout = KeywordUsage::kWithout;

INSTANTIATE_TEST_SUITE_P(
    EveryKeyMode, LookUpRunTest,
    ::testing::Values(
        RunCase{"RepeaterVigenere", kKeyRepeater, kVig, kStd, kWith, 3},
        RunCase{"RepeaterRevers", kKeyRepeater, kVig, kRev, kWith, 1},
        RunCase{"RepeaterBeaufort", kKeyRepeater, kBeau, kStd, kWith, 5},
        RunCase{"ClassicVigenere", kClassicAutoKey, kVig, kStd, kWith, 1},
        RunCase{"ClassicRevers", kClassicAutoKey, kVig, kRev, kWith, 1},
        RunCase{"ClassicBeaufort", kClassicAutoKey, kBeau, kRev, kWith, 1},
        RunCase{"Stream", kStreamKey, kVig, kStd, kWithout, 1},
        RunCase{"StreamBeaufort", kStreamKey, kBeau, kRev, kWithout, 1},
        RunCase{"Running", kRunningKey, kVig, kStd, kWithout, 1},
        RunCase{"RunningRevers", kRunningKey, kVig, kRev, kWithout, 1},
        RunCase{"ExtendedVigenere", kExtendedAutoKey, kVig, kStd, kWith, 4},
        RunCase{"ExtendedFromOne", kExtendedAutoKey, kVig, kRev, kWith, 1},
        RunCase{"ExtendedBeaufort", kExtendedAutoKey, kBeau, kStd, kWith, 7}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
      // Googletest needs nonempty, unique names made of ASCII letters, digits or underscores, so a
      // new case must keep its name to these.
      return std::string(info.param.name);
    });

// Before the decoding run the auto-key's key is known only as far as the
// keyword (and, extended, the blender letter) reaches.
struct PendingCase {
  const char* name;
  KeyMode key_mode;
  int insert_position;
  int64_t position;
  char key;  // 0: pending
};

void PrintTo(const PendingCase& c, std::ostream* os) { *os << c.name; }

class PendingKeyTest : public ::testing::TestWithParam<PendingCase> {};

TEST_P(PendingKeyTest, KnowsTheKeyOnlyWhereTheKeyStepLaidItOut) {
  const PendingCase& c = GetParam();
  WorkingTexts texts;
  // Sixteen letters reach past every tested position, so a missing key letter cannot come from the
  // end of the text.
  texts.InputText = "QWERTZUIOPASDFGH";
  WorkbenchSession session(texts);
  session.settings().KeyMode = c.key_mode;
  session.settings().Direction = kDecode;
  session.settings().InsertPosition = c.insert_position;
  session.settings().Keyword = "KEY";
  session.settings().PrimerText = "KEY";
  session.settings().BlenderLetter = "B";
  SeededRandomSource random(1);
  // RunCipher is not called, so no plain letter has been decoded yet and key letters that depend
  // on one are still open.
  session.BuildKey(random);
  const SquareLookup lookup = LookUpPosition(
      {c.key_mode, kDecode, Procedure::kVigenere, MatrixEntry::kStandard},
      texts, c.position);
  EXPECT_EQ(lookup.key, c.key);
  EXPECT_EQ(lookup.key_pending, c.key == 0);
  EXPECT_EQ(lookup.complete(), c.key != 0);
}

// Classic lays KEY on positions 1 to 3, so 4 is the first pending one. Extended with insert
// position 3 lays KEY on 3 to 5 and the blender B on 6, which leaves 2 and 7 pending.
INSTANTIATE_TEST_SUITE_P(
    DecodingAutoKeys, PendingKeyTest,
    ::testing::Values(
        PendingCase{"ClassicKeyword", kClassicAutoKey, 1, 2, 'E'},
        PendingCase{"ClassicBeyond", kClassicAutoKey, 1, 4, 0},
        PendingCase{"ExtendedBefore", kExtendedAutoKey, 3, 2, 0},
        PendingCase{"ExtendedKeyword", kExtendedAutoKey, 3, 5, 'Y'},
        PendingCase{"ExtendedBlender", kExtendedAutoKey, 3, 6, 'B'},
        PendingCase{"ExtendedBehind", kExtendedAutoKey, 3, 7, 0}),
    [](const ::testing::TestParamInfo<PendingCase>& info) {
      return std::string(info.param.name);
    });

// Before the key step there is no key, and so no source to name.
TEST(LookUpTest, NoKeyNoSource) {
  WorkingTexts texts;
  texts.InputText = "ANGRIFFIMMORGENGRAUEN";
  for (Direction direction : {kEncode, kDecode}) {
    for (KeyMode mode : {kClassicAutoKey, kExtendedAutoKey}) {
      const SquareLookup lookup = LookUpPosition(
          {mode, direction, Procedure::kVigenere, MatrixEntry::kStandard},
          texts, 10);
      EXPECT_EQ(lookup.key, 0);
      // An absent key differs from a pending one: BuildKey has not run, so the flag stays false
      // even when decoding, where PendingKeyTest sees it set after that step.
      EXPECT_FALSE(lookup.key_pending);
      EXPECT_EQ(lookup.key_source, std::nullopt);
    }
  }
}

TEST(LookUpTest, PositionsOutsideTheTextAndNonLetters) {
  WorkingTexts texts;
  texts.InputText = "AB";
  texts.KeyText = "K?";
  const SquareSettings settings;
  EXPECT_FALSE(LookUpPosition(settings, texts, 0).in_text);
  EXPECT_FALSE(LookUpPosition(settings, texts, 3).in_text);
  // The '?' lies inside the text but has no row in the square, so the lookup stays incomplete
  // without counting as pending.
  const SquareLookup second = LookUpPosition(settings, texts, 2);
  EXPECT_TRUE(second.in_text);
  EXPECT_FALSE(second.complete());
  EXPECT_FALSE(second.key_pending);
  // OutputText is empty, so the letter comes from the square: A (0) under key K (10) gives 10,
  // which is K.
  EXPECT_EQ(LookUpPosition(settings, texts, 1).cipher, 'K');
}

}  // namespace
}  // namespace core
