// The steps a user takes on the workbench, performed on the working texts:
// clean the input, show a text in five-letter blocks, build the key, run
// the cipher branch, count the letters. The main window's handlers and the
// command-line tool both drive a session, so a run's chain exists once;
// what a step shows, and when, is theirs.
#ifndef CORE_WORKBENCH_SESSION_H_
#define CORE_WORKBENCH_SESSION_H_

#include <array>
#include <string>
#include <string_view>

#include "core/frequencies.h"
#include "core/key_settings.h"
#include "core/random_source.h"
#include "core/working_texts.h"

namespace core {

// Why a step did not do its work, or left a warning behind.
enum class StepWarning {
  kNone,
  kEmptyInput,       // "Text bereinigen" on an empty input side
  kEmptyRunningKey,  // "Running-Key bereinigen" on an empty running key
  // Settings the key step refuses before it builds anything.
  kEmptyPrimer,
  // The key step (KeyWarning of core/key_text.h).
  kInputShorterThanKey,
  kRunningKeyTooShort,
  kEnteredKeyMissing,
  kEnteredKeyTooShort,
  // The settings have no cipher branch; the text names the setting to
  // change.
  kNoBranch,
};

struct StepOutcome {
  StepWarning warning = StepWarning::kNone;
  // The warning box text (UTF-8); "" without a warning.
  const char* text = "";

  bool warned() const { return warning != StepWarning::kNone; }
};

// "Statistische Auswertung": the letters of InputText and OutputText,
// percentages of InputCount, with `decimal_separator`.
std::array<LetterFrequency, 26> CountWorkingTexts(const WorkingTexts& texts,
                                                  char decimal_separator);

class WorkbenchSession {
 public:
  // The session works on `texts`, which its owner may share (the
  // statistics window reads them).
  explicit WorkbenchSession(WorkingTexts& texts) : texts_(texts) {}

  WorkingTexts& texts() { return texts_; }
  const WorkingTexts& texts() const { return texts_; }
  // The settings the next key step and cipher run use.
  KeySettings& settings() { return settings_; }
  const KeySettings& settings() const { return settings_; }

  // "Text bereinigen": InputText becomes the cleaned `source` (Windows-1252)
  // and InputCount its length. An empty source empties InputText and warns.
  StepOutcome CleanInput(std::string_view source);

  // "Running-Key bereinigen": `cleaned` becomes the cleaned `source`. An
  // empty source leaves `cleaned` as it is and warns.
  static StepOutcome CleanRunningKey(std::string_view source,
                                     std::string& cleaned);

  // The five-letter blocks of `text`, kept in BlockText (whose storage it
  // takes over).
  const std::string& Blocks(std::string_view text);

  // Whether the key step must refuse `settings` before it builds the key:
  // the classic auto-key encoding with an empty primer would make each
  // cipher letter a function of its own plain letter alone (Beaufort turns
  // every letter into A, Vigenère gives 2p mod 26), a text nobody can
  // decode. Decoding takes the keyword, not the primer, and is not refused.
  static StepOutcome RefuseKeySettings(const KeySettings& settings);

  // "Alle Eingaben gültig???": records the keyword, the blender letter and
  // the counters the strip and status bar show, builds KeyText for
  // InputText with the settings' key mode, and appends the output's
  // placeholders unless the key mode's warning ends the step. A value that
  // is no key mode builds nothing. The settings' running key and entered
  // key are used up (they may hold megabytes).
  StepOutcome BuildKey(RandomSource& random);

  // "Verschlüsseln" / "Entschlüsseln": OutputText becomes the run of the
  // settings' branch over InputText and KeyText with the recorded keyword
  // and blender letter; Branch the branch (0 with a warning, OutputText then
  // empty). The key text is handed over, not copied, and the output takes
  // over the storage of the previous one.
  StepOutcome RunCipher();

  // CountWorkingTexts of the session's texts.
  std::array<LetterFrequency, 26> CountLetters(char decimal_separator) const {
    return CountWorkingTexts(texts_, decimal_separator);
  }

 private:
  WorkingTexts& texts_;
  KeySettings settings_;
};

}  // namespace core

#endif  // CORE_WORKBENCH_SESSION_H_
