/*
 * Drives a WorkbenchSession through its steps in the order a user takes them: CleanInput,
 * BuildKey, RunCipher. The steps read the session's settings and pass their results on through the
 * shared WorkingTexts, which the tests inspect and sometimes fill themselves. Each step reports a
 * StepOutcome, and the tests check both its warning and what a refused step leaves behind. The
 * last test compares a whole decoding run with the analysis code's own decryption.
 */
#include "core/workbench_session.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/analysis/key_recovery.h"
#include "core/analysis/variant_settings.h"
#include "core/key_modes.h"
#include "core/text_cleaning.h"

namespace core {
namespace {

// Holds lower case, blanks, punctuation and a digit, so results have to be compared with
// CleanText(kPlain), not with this text.
constexpr const char* kPlain = "Angriff im Morgengrauen, 3 Uhr!";

// A session over its own texts, with the settings of a key mode.
struct Bench {
  // Must be declared before the session, which is built from it: members are initialised in the
  // order of their declaration.
  WorkingTexts texts;
  WorkbenchSession session{texts};
  // The fixed seed keeps random keys the same from run to run.
  SeededRandomSource random{7};

  // Fills in every setting that some mode may need, so one constructor serves all modes; a test
  // then overwrites just the setting it is about.
  explicit Bench(KeyMode mode, Direction direction = kEncode) {
    KeySettings& s = session.settings();
    s.KeyMode = mode;
    s.Direction = direction;
    s.Keyword = std::string("ANKER");
    s.PrimerText = s.Keyword;
    s.BlenderLetter = std::string(1, 'Q');
    s.InsertPosition = 3;
    // Some modes allow only one keyword usage. The row's value is taken over here, since other
    // settings may have no cipher branch; a mode whose row forces nothing keeps the default.
    if (const KeyModeRow* row = FindKeyMode(mode);
        row != nullptr && row->forced_keyword_usage) {
      s.KeywordUsage = *row->forced_keyword_usage;
    }
  }
};

TEST(WorkbenchSessionTest, CleaningAnEmptyInputWarnsAndEmptiesTheInputText) {
  Bench b(kKeyRepeater);
  // Fills the texts first, so that the empty input below has something to clear.
  ASSERT_FALSE(b.session.CleanInput(kPlain).warned());
  EXPECT_EQ(b.texts.InputText, CleanText(kPlain));
  EXPECT_EQ(b.texts.InputCount, static_cast<int>(b.texts.InputText.size()));

  const StepOutcome empty = b.session.CleanInput("");
  EXPECT_EQ(empty.warning, StepWarning::kEmptyInput);
  EXPECT_STREQ(empty.text, "Die Eingabeseite darf nicht leer sein!");
  EXPECT_EQ(b.texts.InputText, "");
  EXPECT_EQ(b.texts.InputCount, 0);
}

// Unlike CleanInput, a refused running key leaves the earlier text in place; only an accepted one
// overwrites it.
TEST(WorkbenchSessionTest, CleaningAnEmptyRunningKeyWarnsAndKeepsTheOldOne) {
  std::string cleaned = "VORHER";
  const StepOutcome empty = WorkbenchSession::CleanRunningKey("", cleaned);
  EXPECT_EQ(empty.warning, StepWarning::kEmptyRunningKey);
  EXPECT_STREQ(empty.text, "Der Running-Key darf nicht leer sein!");
  EXPECT_EQ(cleaned, "VORHER");
  EXPECT_FALSE(WorkbenchSession::CleanRunningKey("Ölfass 1", cleaned).warned());
  EXPECT_EQ(cleaned, CleanText("Ölfass 1"));
}

// Every key mode there and back through the session's steps: the decoding
// gives the cleaned plain text again.
// Only the classic auto-key's encoding needs its primer: without one every
// cipher letter depends on its plain letter alone.
struct RefusalCase {
  const char* name;
  KeyMode mode;
  Direction direction;
  const char* primer;
  bool refused;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class KeyStepRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Calls the check on the settings alone, with no input cleaned and no key built. The Bench sets
// ANKER as the primer, so the case's own primer has to replace it first.
TEST_P(KeyStepRefusalTest, RefusesOnlyAnEncodingWithoutItsPrimer) {
  const RefusalCase& c = GetParam();
  Bench b(c.mode, c.direction);
  b.session.settings().PrimerText = c.primer;
  const StepOutcome outcome =
      WorkbenchSession::RefuseKeySettings(b.session.settings());
  EXPECT_EQ(outcome.warned(), c.refused);
  if (c.refused) {
    EXPECT_EQ(outcome.warning, StepWarning::kEmptyPrimer);
    EXPECT_STREQ(outcome.text, "Das Startwort darf nicht leer sein!");
  }
}

// A single letter is enough of a primer. An empty one is refused for the classic auto-key's
// encoding but accepted for its decoding and for the other modes listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyStepRefusalTest,
    ::testing::Values(
        RefusalCase{"AutoKeyEncodeEmpty", kClassicAutoKey, kEncode, "", true},
        RefusalCase{"AutoKeyEncodeOneLetter", kClassicAutoKey, kEncode, "Q",
                    false},
        RefusalCase{"AutoKeyDecodeEmpty", kClassicAutoKey, kDecode, "", false},
        RefusalCase{"RepeaterEncodeEmpty", kKeyRepeater, kEncode, "", false},
        RefusalCase{"ExtendedEncodeEmpty", kExtendedAutoKey, kEncode, "",
                    false}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) {
      return std::string(info.param.name);
    });

TEST(WorkbenchSessionTest, EveryKeyModeDecodesWhatItEncoded) {
  // Walks the table of modes itself, so a mode added there is tested without a change here.
  for (const KeyModeRow& row : KeyModes()) {
    SCOPED_TRACE(row.name);
    // Has to be at least as long as the cleaned input, or the running key mode would warn in
    // BuildKey.
    const std::string running_key = CleanText(
        "Solange Menschen einander Nachrichten schicken, gibt es den Wunsch");
    Bench encode(row.mode);
    encode.session.settings().RunningKeyText = running_key;
    // ASSERT rather than EXPECT: each step works on what the one before left in the texts, so
    // going on after a warning would only add misleading failures.
    ASSERT_FALSE(encode.session.CleanInput(kPlain).warned());
    ASSERT_FALSE(encode.session.BuildKey(encode.random).warned());
    ASSERT_FALSE(encode.session.RunCipher().warned());
    EXPECT_NE(encode.texts.Branch, 0);

    // A fresh session, so nothing of the encoding reaches the decoding except the texts handed
    // over below.
    Bench decode(row.mode, kDecode);
    decode.session.settings().RunningKeyText = running_key;
    // Decoding with a stream key warns when no key has been entered, so the key the encoder built
    // is passed on.
    decode.session.settings().EnteredKeyText = encode.texts.KeyText;
    ASSERT_FALSE(decode.session.CleanInput(encode.texts.OutputText).warned());
    ASSERT_FALSE(decode.session.BuildKey(decode.random).warned());
    ASSERT_FALSE(decode.session.RunCipher().warned());
    EXPECT_EQ(decode.texts.OutputText, CleanText(kPlain));
    // Used up by the key step.
    EXPECT_EQ(decode.session.settings().RunningKeyText, "");
    EXPECT_EQ(decode.session.settings().EnteredKeyText, "");
  }
}

struct KeyWarningCase {
  const char* name;
  KeyMode mode;
  Direction direction;
  std::string input;
  std::string running_key;
  std::string entered_key;
  StepWarning expected;
  // The output keeps the key step's placeholders despite the warning.
  bool placeholders_after_warning;
};

TEST(WorkbenchSessionTest,
     KeyWarningsComeWithTheirTextAndEndTheStepAsTheRowSays) {
  // Each row falls short in one way: two input letters against insert position 3, three running
  // key letters against six of input, no entered key at all, or two entered letters against six.
  const std::vector<KeyWarningCase> cases = {
      {"repeater, input shorter than the insert position", kKeyRepeater,
       kEncode, "AB", "", "", StepWarning::kInputShorterThanKey, false},
      {"running key shorter than the input", kRunningKey, kEncode, "ABCDEF",
       "ABC", "", StepWarning::kRunningKeyTooShort, false},
      {"stream decoding without a key", kStreamKey, kDecode, "ABCDEF", "", "",
       StepWarning::kEnteredKeyMissing, false},
      {"stream decoding with a short key", kStreamKey, kDecode, "ABCDEF", "",
       "XY", StepWarning::kEnteredKeyTooShort, false},
  };
  for (const KeyWarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b(c.mode, c.direction);
    b.session.settings().RunningKeyText = c.running_key;
    b.session.settings().EnteredKeyText = c.entered_key;
    // A marker for old output: a key step that succeeds replaces it with placeholders, one that
    // warns must leave it.
    b.texts.OutputText = "ALT";
    ASSERT_FALSE(b.session.CleanInput(c.input).warned());
    const StepOutcome built = b.session.BuildKey(b.random);
    EXPECT_EQ(built.warning, c.expected);
    EXPECT_STRNE(built.text, "");
    EXPECT_EQ(b.texts.KeyText, "");
    EXPECT_EQ(b.texts.OutputText, "ALT");
    // Recorded for the strip and the status bar all the same.
    EXPECT_EQ(b.texts.Keyword, "ANKER");
    EXPECT_EQ(b.texts.BlenderLetter, "Q");
    EXPECT_EQ(b.texts.InsertPosition, 3);
    // The inputs are plain capitals, so cleaning does not change their length and the raw size can
    // be compared.
    EXPECT_EQ(b.texts.InputLength, static_cast<int>(c.input.size()));
  }
}

TEST(WorkbenchSessionTest, TheRepeatersKeyStepLeavesAPlaceholderPerLetter) {
  Bench b(kKeyRepeater);
  ASSERT_FALSE(b.session.CleanInput("ABCDEFG").warned());
  ASSERT_FALSE(b.session.BuildKey(b.random).warned());
  EXPECT_EQ(b.texts.OutputText, "???????");
  // Insert position 3 starts the whole keyword at the third letter. The two places before it take
  // the keyword's first letters, giving AN + ANKER for seven letters of input.
  EXPECT_EQ(b.texts.KeyText, "ANANKER");
}

TEST(WorkbenchSessionTest, SettingsWithoutABranchWarnAndKeepTheKeyText) {
  Bench b(kKeyRepeater);
  // The repeater has no cipher branch without its keyword, yet BuildKey still succeeds; the
  // mismatch is first reported by RunCipher.
  b.session.settings().KeywordUsage = KeywordUsage::kWithout;
  ASSERT_FALSE(b.session.CleanInput(kPlain).warned());
  ASSERT_FALSE(b.session.BuildKey(b.random).warned());
  const std::string key = b.texts.KeyText;
  const StepOutcome run = b.session.RunCipher();
  EXPECT_EQ(run.warning, StepWarning::kNoBranch);
  EXPECT_STREQ(run.text, FindKeyMode(kKeyRepeater)->keyword_usage_reason);
  EXPECT_EQ(b.texts.Branch, 0);
  // Even the placeholders from the key step are gone, so no stale output stands beside the
  // warning.
  EXPECT_EQ(b.texts.OutputText, "");
  EXPECT_EQ(b.texts.KeyText, key);
  // Changed back, the same key runs.
  b.session.settings().KeywordUsage = KeywordUsage::kWith;
  // Runs without another BuildKey, which shows that the refused run left the key usable.
  EXPECT_FALSE(b.session.RunCipher().warned());
  EXPECT_EQ(b.texts.Branch, 1);
}

TEST(WorkbenchSessionTest, CountsInputAndOutputAgainstTheInputCount) {
  Bench b(kKeyRepeater);
  ASSERT_FALSE(b.session.CleanInput("AAB").warned());
  // Set directly, without a cipher run, so that the output can be longer than the input.
  b.texts.OutputText = "BBBB";
  const auto counts = b.session.CountLetters(',');
  EXPECT_EQ(counts[0].input_count, 2);
  EXPECT_EQ(counts[1].input_count, 1);
  EXPECT_EQ(counts[1].output_count, 4);
  // Percentages refer to the input count for the output too: 4 of 3 letters is 133.33 percent,
  // written with the separator passed in.
  EXPECT_EQ(counts[1].output_text, "133,33");
}

// The settings a found key hands over decode exactly what the analysis
// decrypts with that key and variant.
TEST(VariantSettingsTest, DecodingSettingsDecryptAsTheAnalysisDoes) {
  using analysis::Variant;
  // Keyboard rows stand in for a cipher text. It need not decrypt to anything readable, since only
  // the two decryptions are compared.
  const std::string cipher = CleanText("Qwertzuiop asdfghjkl yxcvbnm qwertz");
  for (const Variant variant :
       {Variant::kVigenere, Variant::kVigenereReversed, Variant::kBeaufort}) {
    for (const std::string key : {"K", "JAGUAR", "ZEBRAFISCH"}) {
      SCOPED_TRACE(std::string(analysis::VariantName(variant)) + " " + key);
      WorkingTexts texts;
      WorkbenchSession session(texts);
      // Replaces the settings as a whole, so the run depends on nothing but what DecodingSettings
      // supplies.
      session.settings() = analysis::DecodingSettings(variant, key);
      SeededRandomSource random(1);
      ASSERT_FALSE(session.CleanInput(cipher).warned());
      ASSERT_FALSE(session.BuildKey(random).warned());
      ASSERT_FALSE(session.RunCipher().warned());
      EXPECT_EQ(texts.OutputText, analysis::Decrypt(cipher, key, variant));
    }
  }
}

}  // namespace
}  // namespace core
