// Practice by hand: a short text to encipher or decipher letter by letter
// with a key a person can apply with pencil and square (the repeated
// keyword, the classic auto-key, the running key), and the checking of
// every letter the learner writes. The letters to write come from the
// engine's own key builder and cipher branch, so the practice expects what
// a run of the main window gives.
#ifndef CORE_PRACTICE_H_
#define CORE_PRACTICE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/key_recovery.h"
#include "core/cipher.h"
#include "core/key_settings.h"
#include "core/random_source.h"

namespace core {

// The key modes of "Key-Verwendung" a person can apply by hand.
bool IsPracticeKeyMode(KeyMode key_mode);

// The letters a practice exercise has at most.
inline constexpr size_t kMaxPracticeLetters = 60;

// What the learner works with.
struct PracticeTask {
  KeyMode key_mode = kKeyRepeater;
  Direction direction = kEncode;  // the learner enciphers or deciphers
  Procedure procedure = Procedure::kVigenere;
  MatrixEntry matrix_entry = MatrixEntry::kStandard;
  // Key repeater: the keyword, set in from insert_position. Classic
  // auto-key: the primer, which the text itself follows.
  std::string keyword;
  int insert_position = 1;
  // Running key: its letters (cleaned; at least as many as the text).
  std::string running_key;
};

// The task as the main window's settings make it, or nullopt for a key
// mode nobody applies by hand. The classic auto-key starts from the primer
// when encoding and from the keyword when decoding, as the main window's
// key step does; the running key is cleaned.
std::optional<PracticeTask> PracticeTaskFromSettings(
    const KeySettings& settings);

// One exercise: the plain text, its key letter by letter and its cipher
// text, as an encoding run of the engine gives them.
struct PracticeExercise {
  bool ok = false;
  // Why there is no exercise (UTF-8), when !ok.
  std::string problem;
  PracticeTask task;
  BranchRule rule = BranchRule::kAdd;  // the square's rule when encoding
  std::string plain;
  std::string key;  // the key letter of each position
  std::string cipher;
  // The position (0-based) whose plain letter is the key letter of each
  // position, or -1: the classic auto-key beyond its primer.
  std::vector<int64_t> key_source;

  size_t size() const { return plain.size(); }
  // The letters the learner is given and those to write.
  const std::string& given() const {
    return task.direction == kEncode ? plain : cipher;
  }
  const std::string& expected() const {
    return task.direction == kEncode ? cipher : plain;
  }
};

// What the text of an exercise is: the plain text, or a cipher text made
// with the task's key (the main window's input when it decodes), which is
// decoded first.
enum class PracticeText { kPlain, kCipher };

// The exercise of `task` on `text`, cleaned as "Text bereinigen" cleans,
// at most `letters` (and kMaxPracticeLetters) of its letters.
PracticeExercise MakePracticeExercise(
    std::string_view text, const PracticeTask& task, size_t letters,
    PracticeText text_is = PracticeText::kPlain);

// A task drawn at random for "Neue Aufgabe": a key mode a person applies
// by hand, procedure and matrix entry, a keyword from `keywords` (the
// primer of the auto-key as well), and for the running key a key text from
// one of `pieces` other than the text's. The text is the start of one of
// `pieces` with at least `letters` letters (the longest when none has).
struct PracticeDraw {
  PracticeTask task;
  std::string text;
};
PracticeDraw DrawPracticeTask(RandomSource& random, Direction direction,
                              std::span<const std::string> keywords,
                              std::span<const std::string> pieces,
                              size_t letters);

// The learner's sheet: one field per position under the given letters, a
// cursor that typing moves on and Backspace moves back, and the counts.
class PracticeSheet {
 public:
  enum class Mark { kEmpty, kRight, kWrong };

  PracticeSheet() = default;
  explicit PracticeSheet(PracticeExercise exercise);

  const PracticeExercise& exercise() const { return exercise_; }
  size_t size() const { return exercise_.size(); }
  size_t cursor() const { return cursor_; }
  // Puts the cursor on a field (clicked, or moved with the arrow keys).
  void MoveTo(size_t index);

  // The learner writes `letter` into the field under the cursor (small
  // letters count as capitals); the cursor moves on. A character that is no
  // letter changes nothing. Returns the field's mark.
  Mark Type(char letter);
  // Backspace: clears the field under the cursor, or when it is empty the
  // one before it, where the cursor goes.
  void Backspace();
  // "Tipp" at the cursor: counted once per field.
  void Tip();

  Mark mark(size_t index) const;
  char written(size_t index) const;  // 0 for an empty field
  // The key letter the learner can know at `index`: deciphering the classic
  // auto-key, a key letter beyond the primer is the plain letter of an
  // earlier position, known once that position is written right; 0 until.
  char KnownKey(size_t index) const;

  int right() const;                    // fields written right now
  int wrong() const { return wrong_; }  // wrong letters typed so far
  int tips() const { return tips_; }
  bool done() const { return right() == static_cast<int>(size()); }

 private:
  PracticeExercise exercise_;
  std::string written_;
  std::vector<bool> tipped_;
  size_t cursor_ = 0;
  int wrong_ = 0;
  int tips_ = 0;
};

// The second exercise: a cipher text whose keyword the learner finds in
// the analysis window's key search, given the key length and the variant.
struct KeySearchExercise {
  std::string cipher;  // empty when text or keyword has no letters
  std::string keyword;
  analysis::Variant variant = analysis::Variant::kVigenere;
};
// The letters of `text` enciphered as the key repeater does with `keyword`
// from position 1, under the procedure and matrix entry of `variant`.
KeySearchExercise MakeKeySearchExercise(std::string_view text,
                                        std::string_view keyword,
                                        analysis::Variant variant);

// How a typed keyword compares, letter by letter (small letters count as
// capitals).
struct KeywordCheck {
  bool solved = false;
  int right_letters = 0;  // positions whose letter is the keyword's
  bool length_matches = false;
};
KeywordCheck CheckKeyword(std::string_view typed, std::string_view keyword);

}  // namespace core

#endif  // CORE_PRACTICE_H_
