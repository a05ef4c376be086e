/*
 * Tests the practice mode, in which a learner enciphers or deciphers a short text letter by
 * letter. A task holds the settings, MakePracticeExercise turns it and a text into matching rows
 * of plain, key and cipher letters, and the sheet takes typed letters and marks them against the
 * expected row. Tasks can also be taken from the main settings or drawn at random, and whatever is
 * drawn must make a valid exercise. A failed exercise carries a message, so `ok` has to be looked
 * at before its letters. The keyword check and the key search exercise stand apart from the sheet.
 */
#include "core/practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/random_source.h"

namespace core {
namespace {

// Short names keep the rows of the table below readable.
constexpr Procedure kVig = Procedure::kVigenere;
constexpr Procedure kBeau = Procedure::kBeaufort;
constexpr MatrixEntry kStd = MatrixEntry::kStandard;
constexpr MatrixEntry kRev = MatrixEntry::kReverse;

// Each exercise's key and cipher letters, worked out by hand with the
// square: Vigenère c = p + k, revers c = p - k, Beaufort c = k - p.
struct ExerciseCase {
  const char* name;
  KeyMode mode;
  Procedure procedure;
  MatrixEntry entry;
  // For the classic auto-key this is the primer that the key starts with; the running key rows
  // leave it empty.
  const char* keyword;
  int insert_position;
  const char* running_key;
  const char* text;
  const char* key;
  const char* cipher;
};

void PrintTo(const ExerciseCase& c, std::ostream* os) { *os << c.name; }

class PracticeExerciseTest : public ::testing::TestWithParam<ExerciseCase> {};

TEST_P(PracticeExerciseTest, GivesTheLettersOfAnEncodingRun) {
  const ExerciseCase& c = GetParam();
  // The direction only swaps which row is given and which is asked for; the three rows of letters
  // must be the same both ways.
  for (const Direction direction : {kEncode, kDecode}) {
    PracticeTask task;
    task.key_mode = c.mode;
    task.direction = direction;
    task.procedure = c.procedure;
    task.matrix_entry = c.entry;
    task.keyword = c.keyword;
    task.insert_position = c.insert_position;
    task.running_key = c.running_key;
    const PracticeExercise e = MakePracticeExercise(c.text, task, 60);
    ASSERT_TRUE(e.ok) << e.problem;
    EXPECT_EQ(e.plain, "HALLOWELT");
    EXPECT_EQ(e.key, c.key);
    EXPECT_EQ(e.cipher, c.cipher);
    EXPECT_EQ(e.given(), direction == kEncode ? e.plain : e.cipher);
    EXPECT_EQ(e.expected(), direction == kEncode ? e.cipher : e.plain);
  }
}

// First letters worked through: H=7 with K=10 gives 17=R, and O=14 with R=17 gives 31-26=5=F;
// revers A-N is -13, so 13=N; Beaufort A-H is -7, so 19=T. From position 3 the keyword covers
// seven letters as ANKERAN, and its next two, K and E, go to the first two places. The Beaufort
// rows use both matrix entries and still follow k - p. Texts and running keys are cleaned first,
// so the \xFC becomes UE.
INSTANTIATE_TEST_SUITE_P(
    Table, PracticeExerciseTest,
    ::testing::Values(
        ExerciseCase{"RepeaterVigenere", kKeyRepeater, kVig, kStd, "ANKER", 1,
                     "", "Hallo, Welt!", "ANKERANKE", "HNVPFWRVX"},
        ExerciseCase{"RepeaterFromPosition3", kKeyRepeater, kVig, kStd, "ANKER",
                     3, "", "HALLOWELT", "KEANKERAN", "RELYYAVLG"},
        ExerciseCase{"RepeaterRevers", kKeyRepeater, kVig, kRev, "ANKER", 1, "",
                     "HALLOWELT", "ANKERANKE", "HNBHXWRBP"},
        ExerciseCase{"RepeaterBeaufort", kKeyRepeater, kBeau, kStd, "ANKER", 1,
                     "", "HALLOWELT", "ANKERANKE", "TNZTDEJZL"},
        ExerciseCase{"AutoKeyVigenere", kClassicAutoKey, kVig, kStd, "KEY", 1,
                     "", "HALLOWELT", "KEYHALLOW", "REJSOHPZP"},
        ExerciseCase{"AutoKeyRevers", kClassicAutoKey, kVig, kRev, "KEY", 1, "",
                     "HALLOWELT", "KEYHALLOW", "XWNEOLTXX"},
        ExerciseCase{"AutoKeyBeaufort", kClassicAutoKey, kBeau, kRev, "KEY", 1,
                     "", "HALLOWELT", "KEYHALLOW", "DENWMPHDD"},
        ExerciseCase{"RunningKeyVigenere", kRunningKey, kVig, kStd, "", 1,
                     "Der Schl\xFCssel", "HALLOWELT", "DERSCHLUE", "KECDQDPFX"},
        ExerciseCase{"RunningKeyRevers", kRunningKey, kVig, kRev, "", 1,
                     "DERSCHLUESSEL", "HALLOWELT", "DERSCHLUE", "EWUTMPTRP"},
        ExerciseCase{"RunningKeyBeaufort", kRunningKey, kBeau, kStd, "", 1,
                     "DERSCHLUESSEL", "HALLOWELT", "DERSCHLUE", "WEGHOLHJL"}),
    [](const auto& info) { return std::string(info.param.name); });

// Exercises that cannot be made say why, and never read past a text.
struct ProblemCase {
  const char* name;
  KeyMode mode;
  const char* keyword;
  int insert_position;
  const char* running_key;
  const char* text;
  // Only the beginning of the message is compared, so a row can fix as much of the wording as
  // matters to it.
  const char* problem_start;
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class PracticeProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(PracticeProblemTest, SaysWhyThereIsNoExercise) {
  const ProblemCase& c = GetParam();
  PracticeTask task;
  task.key_mode = c.mode;
  task.keyword = c.keyword;
  task.insert_position = c.insert_position;
  task.running_key = c.running_key;
  const PracticeExercise e = MakePracticeExercise(c.text, task, 20);
  EXPECT_FALSE(e.ok);
  // Searching backwards from place 0 can match only at the very start, so 0 means that the message
  // begins with the expected words.
  EXPECT_EQ(e.problem.rfind(c.problem_start, 0), 0u) << e.problem;
}

// Three rows place the keyword too far back and expect different advice. Position 9 is beyond the
// five letters of HALLO. Position 25 would fit the 30 letters given but not the 20 taken. Position
// 65 fits the 78 given but not the longest exercise, so asking for more letters would not help.
INSTANTIATE_TEST_SUITE_P(
    Table, PracticeProblemTest,
    ::testing::Values(
        ProblemCase{"StreamKey", kStreamKey, "ANKER", 1, "", "HALLO", "Üben"},
        ProblemCase{"ExtendedAutoKey", kExtendedAutoKey, "ANKER", 1, "",
                    "HALLO", "Üben"},
        ProblemCase{"NoLetters", kKeyRepeater, "ANKER", 1, "", "?! -", "Der"},
        ProblemCase{"EmptyKeyword", kKeyRepeater, "", 1, "", "HALLO", "Das"},
        ProblemCase{"KeywordNotLetters", kKeyRepeater, "AN?ER", 1, "", "HALLO",
                    "Das Keyword"},
        ProblemCase{"EmptyPrimer", kClassicAutoKey, "", 1, "", "HALLO",
                    "Das Startwort"},
        ProblemCase{"InsertBeyondText", kKeyRepeater, "ANKER", 9, "", "HALLO",
                    "Die Einfügeposition 9 liegt hinter dem letzten"},
        // The text has the letters, the exercise takes fewer: the learner
        // is told to take more.
        ProblemCase{"InsertBeyondTheLettersTaken", kKeyRepeater, "ANKER", 25,
                    "", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD",
                    "Die Einfügeposition 25 liegt hinter den 20 Buchstaben "
                    "der Aufgabe: bitte mindestens 25 Buchstaben wählen."},
        ProblemCase{"InsertBeyondTheLongestExercise", kKeyRepeater, "ANKER", 65,
                    "",
                    "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ"
                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                    "Die Einfügeposition 65 liegt hinter den 60 Buchstaben, "
                    "die eine Aufgabe höchstens hat."},
        ProblemCase{"RunningKeyTooShort", kRunningKey, "", 1, "ABC", "HALLO",
                    "Der"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cipher text made with the task's key is decoded first: its letters
// are then the exercise's cipher letters, in every key mode.
TEST_P(PracticeExerciseTest, ACipherTextIsDecodedFirst) {
  const ExerciseCase& c = GetParam();
  PracticeTask task;
  task.key_mode = c.mode;
  task.procedure = c.procedure;
  task.matrix_entry = c.entry;
  task.keyword = c.keyword;
  task.insert_position = c.insert_position;
  task.running_key = c.running_key;
  // The text is now the cipher row, and the plain row has to be computed back: HNVPFWRVX under
  // ANKER must give HALLOWELT. For the auto-key this works only from left to right, because each
  // key letter beyond the primer is a plain letter found before.
  const PracticeExercise e =
      MakePracticeExercise(c.cipher, task, 60, PracticeText::kCipher);
  ASSERT_TRUE(e.ok) << e.problem;
  EXPECT_EQ(e.plain, "HALLOWELT");
  EXPECT_EQ(e.key, c.key);
  EXPECT_EQ(e.cipher, c.cipher);
}

TEST(PracticeExerciseTest, TakesAtMostTheLettersAsked) {
  PracticeTask task;
  task.keyword = "ANKER";
  EXPECT_EQ(MakePracticeExercise("HALLOWELT", task, 4).plain, "HALL");
  // Both the text and the number asked for are 500, so only the fixed upper limit can shorten the
  // exercise.
  const std::string long_text(500, 'E');
  EXPECT_EQ(MakePracticeExercise(long_text, task, 500).size(),
            kMaxPracticeLetters);
}

TEST(PracticeTaskTest, FollowsTheMainWindowsSettings) {
  KeySettings settings;
  settings.KeyMode = kClassicAutoKey;
  settings.Keyword = "ANKER";
  settings.PrimerText = "KEY";
  settings.Direction = kEncode;
  // Enciphering with the classic auto-key starts from the primer field, not from the keyword
  // field, though both are filled here.
  EXPECT_EQ(PracticeTaskFromSettings(settings)->keyword, "KEY");
  settings.Direction = kDecode;  // the decoder starts from the keyword
  EXPECT_EQ(PracticeTaskFromSettings(settings)->keyword, "ANKER");
  settings.KeyMode = kRunningKey;
  settings.RunningKeyText = "der\r\nSchl\xFCssel";
  // The running key arrives cleaned: the line break is gone, the small letters are capitals, and
  // \xFC is UE.
  EXPECT_EQ(PracticeTaskFromSettings(settings)->running_key, "DERSCHLUESSEL");
  settings.KeyMode = kKeyRepeater;
  settings.InsertPosition = 4;
  EXPECT_EQ(PracticeTaskFromSettings(settings)->insert_position, 4);
  settings.KeyMode = kStreamKey;
  // The stream key cannot be practised, so there is no task; callers must look at the optional
  // before using it.
  EXPECT_FALSE(PracticeTaskFromSettings(settings).has_value());
}

// The sheet, driven as the keyboard drives it: a letter types into the
// field under the cursor and moves on, "<" is Backspace, "?" is "Tipp",
// a digit moves the cursor to that field. HALLO under ANKER enciphers to
// HNVPF.
struct SheetCase {
  const char* name;
  const char* keys;
  const char* marks;  // per field: + right, - wrong, . empty
  // Follows the fields as they stand now: clearing or overwriting a right letter lowers it.
  int right;
  // Counts wrong letters as they are typed and does not go down when they are mended: HX<N ends
  // with two right fields and still one wrong.
  int wrong;
  // Counts fields for which a tip was taken, not requests.
  int tips;
  // Fields count from 0, and after the last one the cursor stays on it, so with five letters it
  // ends at 4.
  size_t cursor;
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class PracticeSheetTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(PracticeSheetTest, MarksAndCounts) {
  const SheetCase& c = GetParam();
  PracticeTask task;
  task.keyword = "ANKER";
  PracticeSheet sheet(MakePracticeExercise("HALLO", task, 5));
  // The marks in the table rest on this row, so the test stops if the exercise is another one.
  ASSERT_EQ(sheet.exercise().expected(), "HNVPF");
  for (const char* k = c.keys; *k != '\0'; ++k) {
    if (*k == '<') {
      sheet.Backspace();
    } else if (*k == '?') {
      sheet.Tip();
    } else if (*k >= '0' && *k <= '9') {
      // The digit is the index of the field, so '0' is the first one.
      sheet.MoveTo(static_cast<size_t>(*k - '0'));
    } else {
      sheet.Type(*k);
    }
  }
  std::string marks;
  for (size_t i = 0; i < sheet.size(); ++i) {
    const PracticeSheet::Mark m = sheet.mark(i);
    marks += m == PracticeSheet::Mark::kRight   ? '+'
             : m == PracticeSheet::Mark::kWrong ? '-'
                                                : '.';
  }
  EXPECT_EQ(marks, c.marks);
  EXPECT_EQ(sheet.right(), c.right);
  EXPECT_EQ(sheet.wrong(), c.wrong);
  EXPECT_EQ(sheet.tips(), c.tips);
  EXPECT_EQ(sheet.cursor(), c.cursor);
  // The sheet is done when all five fields are right, not merely filled: HNVPFQ fills them and is
  // not done.
  EXPECT_EQ(sheet.done(), c.right == 5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PracticeSheetTest,
    ::testing::Values(
        SheetCase{"Nothing", "", ".....", 0, 0, 0, 0},
        SheetCase{"TwoRight", "HN", "++...", 2, 0, 0, 2},
        SheetCase{"SmallLettersCount", "hn", "++...", 2, 0, 0, 2},
        SheetCase{"OneWrong", "HX", "+-...", 1, 1, 0, 2},
        SheetCase{"BackspaceClearsTheLetterBefore", "HX<", "+....", 1, 1, 0, 1},
        SheetCase{"WrongThenMended", "HX<N", "++...", 2, 1, 0, 2},
        SheetCase{"BackspaceTwice", "HN<<", ".....", 0, 0, 0, 0},
        SheetCase{"BackspaceAtTheStart", "<<", ".....", 0, 0, 0, 0},
        SheetCase{"BackspaceOnAFilledField", "HN0<", ".+...", 1, 0, 0, 0},
        SheetCase{"NoLetterIsIgnored", "H!N", "++...", 2, 0, 0, 2},
        SheetCase{"AllRight", "HNVPF", "+++++", 5, 0, 0, 4},
        SheetCase{"TheLastFieldKeepsTheCursor", "HNVPFQ", "++++-", 4, 1, 0, 4},
        SheetCase{"TipCountsOncePerField", "??H??", "+....", 1, 0, 2, 1},
        SheetCase{"MoveAndOverwrite", "HNVPF2X", "++-++", 4, 1, 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Deciphering the classic auto-key, a key letter beyond the primer is a
// plain letter the learner writes; it is known once that one is right.
TEST(PracticeSheetTest, AutoKeyLettersBecomeKnownAsThePlainTextIsWritten) {
  PracticeTask task;
  task.key_mode = kClassicAutoKey;
  task.direction = kDecode;
  task.keyword = "KEY";
  // The key row is KEYHALLOW: places 0 to 2 come from the primer, and place 3 is the plain letter
  // of place 0. Showing it at once would give the answer away, so it reads '\0' at first.
  PracticeSheet sheet(MakePracticeExercise("HALLOWELT", task, 9));
  ASSERT_TRUE(sheet.exercise().ok);
  EXPECT_EQ(sheet.KnownKey(0), 'K');
  EXPECT_EQ(sheet.KnownKey(2), 'Y');
  EXPECT_EQ(sheet.KnownKey(3), '\0');
  sheet.Type('X');  // wrong
  EXPECT_EQ(sheet.KnownKey(3), '\0');
  // Typing the wrong X moved the cursor on to field 1, so it has to go back before H can take the
  // place of X.
  sheet.Backspace();
  sheet.Type('H');
  EXPECT_EQ(sheet.KnownKey(3), 'H');
  // Place 4 needs the plain letter of place 1, which has not been written yet.
  EXPECT_EQ(sheet.KnownKey(4), '\0');
  // Enciphering, the key is the given plain text: all of it known.
  task.direction = kEncode;
  const PracticeSheet encoding(MakePracticeExercise("HALLOWELT", task, 9));
  // The last key letter is the sixth plain letter, W, known although nothing has been typed.
  EXPECT_EQ(encoding.KnownKey(8), 'W');
}

TEST(PracticeDrawTest, DrawsExercisesAPersonCanDo) {
  const std::vector<std::string> keywords = {"ANKER", "KOMPASS", "WINDROSE"};
  // KURZ has only four letters. The other three pieces have more than 20, so a draw of KURZ would
  // fail the length check below.
  const std::vector<std::string> pieces = {
      "KURZ", "EINLANGERTEXTMITVIELENBUCHSTABEN",
      "NOCHEINLANGERTEXTFUERDENSCHLUESSEL", "DERDRITTELANGETEXTHIERZUMUEBEN"};
  // With a fixed seed the 200 draws are the same on each run, so the counts at the end do not
  // depend on luck.
  SeededRandomSource random(7);
  std::set<KeyMode> modes;
  std::set<std::string> keys;
  for (int i = 0; i < 200; ++i) {
    const PracticeDraw draw =
        DrawPracticeTask(random, kDecode, keywords, pieces, 20);
    modes.insert(draw.task.key_mode);
    EXPECT_EQ(draw.text.size(), 20u);
    // The text is the beginning of one of the pieces, not a stretch from its middle.
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [&](auto& p) {
      return p.rfind(draw.text, 0) == 0;
    })) << draw.text;
    EXPECT_EQ(draw.task.direction, kDecode);
    if (draw.task.key_mode == kRunningKey) {
      // The piece that gives the key must not be the one that gives the text.
      EXPECT_NE(draw.task.running_key, draw.text);
      keys.insert(draw.task.running_key);
    } else {
      EXPECT_NE(std::find(keywords.begin(), keywords.end(), draw.task.keyword),
                keywords.end());
    }
    // What was drawn is put through the real construction, so a mode that cannot be practised, or
    // a key shorter than the text, would show here.
    const PracticeExercise e = MakePracticeExercise(draw.text, draw.task, 20);
    EXPECT_TRUE(e.ok) << e.problem;
  }
  // The repeater, the classic auto-key and the running key all have to turn up; the stream key and
  // the extended auto-key would already have failed above.
  EXPECT_EQ(modes.size(), 3u);
  EXPECT_GE(keys.size(), 2u);
}

TEST(PracticeDrawTest, TakesTheLongestPieceWhenNoneIsLongEnough) {
  const std::vector<std::string> keywords = {"ANKER"};
  const std::vector<std::string> pieces = {"KURZ", "LAENGER"};
  SeededRandomSource random(1);
  const PracticeDraw draw =
      DrawPracticeTask(random, kEncode, keywords, pieces, 30);
  // No piece reaches 30 letters, so the longest is taken whole, with its seven letters.
  EXPECT_EQ(draw.text, "LAENGER");
  // Empty lists leave nothing to choose from; the draw must answer with an empty text instead of
  // reaching into them.
  const PracticeDraw none = DrawPracticeTask(random, kEncode, {}, {}, 30);
  EXPECT_EQ(none.text, "");
}

struct KeywordCase {
  const char* name;
  const char* typed;
  bool solved;
  // Letters that agree with the keyword at the same place, counted also when the lengths differ.
  int right_letters;
  bool length_matches;
};

void PrintTo(const KeywordCase& c, std::ostream* os) { *os << c.name; }

class CheckKeywordTest : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(CheckKeywordTest, ComparesLetterByLetter) {
  const KeywordCase& c = GetParam();
  const KeywordCheck check = CheckKeyword(c.typed, "ANKER");
  EXPECT_EQ(check.solved, c.solved);
  EXPECT_EQ(check.right_letters, c.right_letters);
  EXPECT_EQ(check.length_matches, c.length_matches);
}

// ANKERS has all five letters right and is still not solved, because its length is wrong; ANK has
// three right for the same reason. Small letters count as capitals.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckKeywordTest,
    ::testing::Values(KeywordCase{"Right", "ANKER", true, 5, true},
                      KeywordCase{"SmallLetters", "anker", true, 5, true},
                      KeywordCase{"OneWrong", "ANKEB", false, 4, true},
                      KeywordCase{"TooShort", "ANK", false, 3, false},
                      KeywordCase{"TooLong", "ANKERS", false, 5, false},
                      KeywordCase{"Empty", "", false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The key search exercise enciphers with the repeated keyword under the
// variant's procedure and matrix entry.
TEST(KeySearchExerciseTest, EnciphersWithTheKeyword) {
  using analysis::Variant;
  // The three results equal the repeater rows of the exercise table above, so both ways of
  // enciphering have to agree.
  EXPECT_EQ(
      MakeKeySearchExercise("HALLOWELT", "ANKER", Variant::kVigenere).cipher,
      "HNVPFWRVX");
  EXPECT_EQ(
      MakeKeySearchExercise("HALLOWELT", "ANKER", Variant::kVigenereReversed)
          .cipher,
      "HNBHXWRBP");
  const KeySearchExercise e =
      MakeKeySearchExercise("HALLOWELT", "ANKER", Variant::kBeaufort);
  EXPECT_EQ(e.cipher, "TNZTDEJZL");
  EXPECT_EQ(e.keyword, "ANKER");
  // A keyword without letters cannot be repeated along the text, so the cipher stays empty.
  EXPECT_EQ(MakeKeySearchExercise("HALLO", "", Variant::kVigenere).cipher, "");
}

}  // namespace
}  // namespace core
