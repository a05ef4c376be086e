/*
 * Builds short exercises in enciphering by hand and keeps score as the learner fills them in. A
 * task comes from settings or from a random draw, and the engine's key step and cipher branch then
 * turn it into plain text, key and cipher text of equal length. That always ends in an encoding
 * run, also when the learner deciphers; the task's direction only decides which of the two texts
 * is given and which expected. Failures travel as a German message in `problem`, and `ok` is set
 * once all checks have passed. The sheet owns its finished exercise and compares typed letters
 * with it, without running the engine again.
 */
#include "core/practice.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/analysis/variant_settings.h"
#include "core/branches.h"
#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/tabula.h"
#include "core/text_cleaning.h"

namespace core {

namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// Characters outside a to z pass through unchanged, so Type and CheckKeyword still test the result
// with IsLetter.
char Capital(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return c;
}

// Small letters are dropped, not raised, so the text has to be in capitals beforehand: "A-BcDE"
// with at_most 3 gives "ABD".
std::string LettersOf(std::string_view text, size_t at_most) {
  std::string letters;
  for (const char c : text) {
    if (letters.size() >= at_most) break;
    if (IsLetter(c)) letters.push_back(c);
  }
  return letters;
}

// What an encoding run gives: the key text and the cipher text of `plain`
// under `settings` (direction encode), or the warning text.
struct Encoding {
  // Empty means the run succeeded; callers test this before they use the other fields.
  std::string problem;
  int branch = 0;
  std::string key;
  // The output of the run, which is the plain text when the settings decode.
  std::string cipher;
};

// The same for the direction the settings have.
Encoding Run(KeySettings settings, std::string_view input) {
  Encoding result;
  const KeyModeRow* row = FindKeyMode(settings.KeyMode);
  if (row == nullptr) {
    result.problem = "Diese Schlüsselart gibt es nicht.";
    return result;
  }
  // Must come before ChooseBranch, which reads these settings: the mode's own forced usage
  // replaces whatever the caller had set.
  settings.KeywordUsage =
      row->forced_keyword_usage.value_or(KeywordUsage::kWith);
  const BranchChoice choice = ChooseBranch(settings);
  if (choice.branch == 0) {
    result.problem = choice.reason;
    return result;
  }
  // None of the modes practised by hand draws from it.
  SeededRandomSource unused(1);
  KeyBuildResult key = row->build(settings, input, unused);
  // A key text with a warning never reaches RunBranch; the caller gets the warning's wording
  // instead.
  if (key.Warning != KeyWarning::kNone) {
    result.problem = KeyWarningText(key.Warning);
    return result;
  }
  CipherResult run =
      RunBranch(choice.branch, input, std::move(key.KeyText), settings.Keyword);
  result.branch = choice.branch;
  result.key = std::move(run.KeyText);
  result.cipher = std::move(run.OutputText);
  return result;
}

Encoding Encode(KeySettings settings, std::string_view plain) {
  settings.Direction = kEncode;
  return Run(std::move(settings), plain);
}

// True for an empty text as well, so callers check emptiness or length separately.
bool AllLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsLetter);
}

}  // namespace

// DrawPracticeTask keeps its own list of the same three modes; a mode added there but not here
// would be drawn and then refused by MakePracticeExercise.
bool IsPracticeKeyMode(KeyMode key_mode) {
  return key_mode == kKeyRepeater || key_mode == kClassicAutoKey ||
         key_mode == kRunningKey;
}

std::optional<PracticeTask> PracticeTaskFromSettings(
    const KeySettings& settings) {
  if (!IsPracticeKeyMode(settings.KeyMode)) return std::nullopt;
  PracticeTask task;
  task.key_mode = settings.KeyMode;
  task.direction = settings.Direction;
  task.procedure = settings.Procedure;
  task.matrix_entry = settings.MatrixEntry;
  task.insert_position = std::max(settings.InsertPosition, 1);
  if (settings.KeyMode == kClassicAutoKey) {
    task.keyword =
        settings.Direction == kDecode ? settings.Keyword : settings.PrimerText;
    // Only the key repeater keeps a chosen position; a value left over in the settings must not
    // reach the other modes.
    task.insert_position = 1;
  } else if (settings.KeyMode == kKeyRepeater) {
    task.keyword = settings.Keyword;
  } else {
    task.running_key = CleanText(settings.RunningKeyText);
    task.insert_position = 1;
  }
  return task;
}

PracticeExercise MakePracticeExercise(std::string_view text,
                                      const PracticeTask& task, size_t letters,
                                      PracticeText text_is) {
  PracticeExercise exercise;
  exercise.task = task;
  const std::string cleaned = CleanText(text);
  // With PracticeText::kCipher these are cipher letters for now; the decoding run further down
  // replaces them with the plain text.
  exercise.plain = LettersOf(cleaned, std::min(letters, kMaxPracticeLetters));
  if (!IsPracticeKeyMode(task.key_mode)) {
    exercise.problem =
        "Üben geht mit „Key-Repeater“, „Auto-Key - Klassisch“ und "
        "„Running-Key“: Diese Schlüssel lassen sich von Hand bilden.";
    return exercise;
  }
  if (exercise.plain.empty()) {
    exercise.problem = "Der Text hat keine Buchstaben zum Üben.";
    return exercise;
  }
  if (task.key_mode != kRunningKey &&
      (task.keyword.empty() || !AllLetters(task.keyword))) {
    exercise.problem =
        task.key_mode == kClassicAutoKey
            ? "Das Startwort muss aus den Buchstaben A bis Z bestehen."
            : "Das Keyword muss aus den Buchstaben A bis Z bestehen.";
    return exercise;
  }
  // Raised to 1 before the cast, since a negative int would turn into a huge size_t.
  const auto insert_position =
      static_cast<size_t>(std::max(task.insert_position, 1));
  if (task.key_mode == kKeyRepeater &&
      insert_position > exercise.plain.size()) {
    const std::string at =
        "Die Einfügeposition " + std::to_string(insert_position);
    // The text may have the letters that the length chosen, or the
    // longest exercise, leaves out.
    const auto text_letters = static_cast<size_t>(
        std::count_if(cleaned.begin(), cleaned.end(), IsLetter));
    // Three cases, for an exercise of 20 letters from a text of 100: position 30 fits once more
    // letters are chosen, position 80 lies beyond the 60 an exercise can have, and position 120
    // lies beyond the text itself.
    if (insert_position <= std::min(text_letters, kMaxPracticeLetters)) {
      exercise.problem =
          at + " liegt hinter den " + std::to_string(exercise.plain.size()) +
          " Buchstaben der Aufgabe: bitte mindestens " +
          std::to_string(insert_position) + " Buchstaben wählen.";
    } else if (insert_position <= text_letters) {
      exercise.problem = at + " liegt hinter den " +
                         std::to_string(kMaxPracticeLetters) +
                         " Buchstaben, die eine Aufgabe höchstens hat.";
    } else {
      exercise.problem =
          at + " liegt hinter dem letzten Buchstaben des Textes.";
    }
    return exercise;
  }
  KeySettings settings;
  settings.KeyMode = task.key_mode;
  settings.Procedure = task.procedure;
  settings.MatrixEntry = task.matrix_entry;
  settings.Keyword = task.keyword;
  // The auto-key reads the primer when encoding and the keyword when decoding, and both runs below
  // use these settings, so both fields get the same word.
  settings.PrimerText = task.keyword;
  settings.InsertPosition = std::max(task.insert_position, 1);
  settings.RunningKeyText = CleanText(task.running_key);
  if (text_is == PracticeText::kCipher) {
    // The decoding run of the engine gives the plain text; encoding it
    // again below gives the cipher letters back.
    KeySettings decoding = settings;
    decoding.Direction = kDecode;
    Encoding decoded = Run(std::move(decoding), exercise.plain);
    if (!decoded.problem.empty()) {
      exercise.problem = std::move(decoded.problem);
      return exercise;
    }
    if (decoded.cipher.size() != exercise.plain.size() ||
        !AllLetters(decoded.cipher)) {
      exercise.problem = "Mit diesem Schlüssel lässt sich nicht üben.";
      return exercise;
    }
    exercise.plain = std::move(decoded.cipher);
  }
  Encoding encoding = Encode(std::move(settings), exercise.plain);
  if (!encoding.problem.empty()) {
    exercise.problem = std::move(encoding.problem);
    return exercise;
  }
  const size_t n = exercise.plain.size();
  // The key may be longer than the text and is cut to n below; a shorter one would leave positions
  // without a key letter for KnownKey to return.
  if (encoding.key.size() < n || encoding.cipher.size() != n ||
      !AllLetters(encoding.cipher)) {
    exercise.problem = "Mit diesem Schlüssel lässt sich nicht üben.";
    return exercise;
  }
  exercise.rule = ComputationOf(encoding.branch).rule;
  exercise.key = encoding.key.substr(0, n);
  exercise.cipher = std::move(encoding.cipher);
  // The direction is kEncode whatever the learner does, because the key was built by the encoding
  // run.
  const KeyOrigin origin{
      .key_mode = task.key_mode,
      .direction = kEncode,
      .lead_length = static_cast<int64_t>(task.keyword.size())};
  exercise.key_source.assign(n, -1);
  for (size_t i = 0; i < n; ++i) {
    const std::optional<int64_t> source = KeySourcePosition(
        origin, static_cast<int64_t>(i) + 1, static_cast<int64_t>(n));
    // KeySourcePosition counts from 1, key_source from 0. With a primer of 3 letters, index 5
    // takes its key from the plain letter at index 2; positions without a source keep -1.
    if (source) exercise.key_source[i] = *source - 1;
  }
  exercise.ok = true;
  return exercise;
}

// Empty lists leave text or keyword empty, which MakePracticeExercise reports as a problem where
// the mode needs them. The insert position stays at its default of 1.
PracticeDraw DrawPracticeTask(RandomSource& random, Direction direction,
                              std::span<const std::string> keywords,
                              std::span<const std::string> pieces,
                              size_t letters) {
  static constexpr KeyMode kModes[] = {kKeyRepeater, kClassicAutoKey,
                                       kRunningKey};
  PracticeDraw draw;
  PracticeTask& task = draw.task;
  task.key_mode = kModes[random.Uniform(3)];
  task.direction = direction;
  task.procedure = static_cast<Procedure>(random.Uniform(2));
  task.matrix_entry = static_cast<MatrixEntry>(random.Uniform(2));
  // With 0 letters even an empty piece would count as long enough.
  letters = std::clamp<size_t>(letters, 1, kMaxPracticeLetters);

  // The pieces long enough; the longest one when none is.
  std::vector<size_t> long_enough;
  size_t longest = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].size() >= letters) long_enough.push_back(i);
    if (pieces[i].size() > pieces[longest].size()) longest = i;
  }
  if (long_enough.empty() && !pieces.empty()) long_enough.push_back(longest);
  size_t text_piece = 0;
  if (!long_enough.empty()) {
    text_piece =
        long_enough[random.Uniform(static_cast<int>(long_enough.size()))];
    draw.text = LettersOf(pieces[text_piece], letters);
  }
  if (!keywords.empty()) {
    task.keyword = LettersOf(
        keywords[random.Uniform(static_cast<int>(keywords.size()))], 64);
  }
  if (task.key_mode == kRunningKey && !long_enough.empty()) {
    // Another piece as the key, where there is one.
    size_t key_piece = text_piece;
    if (long_enough.size() > 1) {
      // Draws among all entries but the last, and the last stands in when the text's own piece
      // comes up, so no second draw is needed. With pieces 2, 5, 7 and text piece 5, a 0 gives 2
      // and a 1 gives 7.
      const int other =
          random.Uniform(static_cast<int>(long_enough.size()) - 1);
      key_piece = long_enough[other];
      if (key_piece == text_piece) key_piece = long_enough.back();
    }
    task.running_key = LettersOf(pieces[key_piece], letters);
  }
  return draw;
}

// The sizes are read from exercise_, not from the moved-from parameter, so exercise_ has to stay
// declared before the two lists.
PracticeSheet::PracticeSheet(PracticeExercise exercise)
    : exercise_(std::move(exercise)),
      written_(exercise_.size(), '\0'),
      tipped_(exercise_.size(), false) {}

// An index outside the sheet is ignored, so the cursor stays where it was.
void PracticeSheet::MoveTo(size_t index) {
  if (index < size()) cursor_ = index;
}

PracticeSheet::Mark PracticeSheet::Type(char letter) {
  letter = Capital(letter);
  if (!IsLetter(letter) || cursor_ >= size()) return mark(cursor_);
  const size_t at = cursor_;
  written_[at] = letter;
  // Counts every wrong letter typed; erasing or correcting it later does not lower the count.
  if (letter != exercise_.expected()[at]) ++wrong_;
  // On the last field the cursor stays, so the next letter typed overwrites that field.
  if (cursor_ + 1 < size()) ++cursor_;
  return mark(at);
}

void PracticeSheet::Backspace() {
  if (cursor_ >= size()) return;
  // After typing, the cursor usually stands on the empty next field, so one step back reaches the
  // letter just written. On the last field the letter is under the cursor and is cleared in place.
  if (written_[cursor_] == '\0' && cursor_ > 0) --cursor_;
  written_[cursor_] = '\0';
}

void PracticeSheet::Tip() {
  if (cursor_ >= size() || tipped_[cursor_]) return;
  tipped_[cursor_] = true;
  ++tips_;
}

PracticeSheet::Mark PracticeSheet::mark(size_t index) const {
  if (index >= size() || written_[index] == '\0') return Mark::kEmpty;
  return written_[index] == exercise_.expected()[index] ? Mark::kRight
                                                        : Mark::kWrong;
}

char PracticeSheet::written(size_t index) const {
  return index < size() ? written_[index] : '\0';
}

// Erasing or overwriting the source letter with a wrong one hides the key letter again, since the
// mark is looked up on each call.
char PracticeSheet::KnownKey(size_t index) const {
  if (index >= size()) return '\0';
  const int64_t source = exercise_.key_source[index];
  if (exercise_.task.direction == kDecode && source >= 0 &&
      mark(static_cast<size_t>(source)) != Mark::kRight) {
    return '\0';
  }
  return exercise_.key[index];
}

int PracticeSheet::right() const {
  int count = 0;
  for (size_t i = 0; i < size(); ++i) count += mark(i) == Mark::kRight;
  return count;
}

KeySearchExercise MakeKeySearchExercise(std::string_view text,
                                        std::string_view keyword,
                                        analysis::Variant variant) {
  KeySearchExercise exercise;
  exercise.keyword = LettersOf(keyword, keyword.size());
  exercise.variant = variant;
  const std::string plain = LettersOf(CleanText(text), text.size());
  // An empty cipher is the only sign of failure here; a problem from the run below ends the same
  // way, without its message.
  if (exercise.keyword.empty() || plain.empty()) return exercise;
  KeySettings settings;
  settings.KeyMode = kKeyRepeater;
  analysis::SetVariant(variant, settings);
  settings.Keyword = exercise.keyword;
  const Encoding encoding = Encode(std::move(settings), plain);
  if (encoding.problem.empty()) exercise.cipher = encoding.cipher;
  return exercise;
}

// Compares by position, so a missing first letter shifts all others: "OSE" against "ROSE" has 0
// right letters. "ro-se" solves it, while "ROSES" has 4 right but the wrong length. The keyword
// itself must already be in capitals.
KeywordCheck CheckKeyword(std::string_view typed, std::string_view keyword) {
  KeywordCheck check;
  std::string capitals;
  for (const char c : typed) {
    const char capital = Capital(c);
    if (IsLetter(capital)) capitals.push_back(capital);
  }
  for (size_t i = 0; i < std::min(capitals.size(), keyword.size()); ++i) {
    check.right_letters += capitals[i] == keyword[i];
  }
  check.length_matches = capitals.size() == keyword.size();
  // Without the test for an empty keyword, typing nothing would count as solving it.
  check.solved = check.length_matches && !keyword.empty() &&
                 check.right_letters == static_cast<int>(keyword.size());
  return check;
}

}  // namespace core
