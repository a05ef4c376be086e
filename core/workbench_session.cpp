/*
 * Carries a run through shared working texts: cleaned input feeds the key build, and input and key
 * then feed the cipher branch. The keyword and blender letter that the cipher uses are the copies
 * recorded by the key step, so later edits to the settings reach it only through another key
 * build. The branch itself is chosen from the current settings. Large strings are moved through
 * the helpers and back.
 */
#include "core/workbench_session.h"

#include <algorithm>
#include <utility>

#include "core/blocks.h"
#include "core/branches.h"
#include "core/cipher.h"
#include "core/clamp.h"
#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/text_cleaning.h"

namespace core {
namespace {

// No warning returns early with the default empty text; the other cases share the text lookup at
// the end.
StepOutcome KeyStepOutcome(KeyWarning warning) {
  StepWarning step = StepWarning::kNone;
  switch (warning) {
    case KeyWarning::kNone:
      return {};
    case KeyWarning::kInputShorterThanKey:
      step = StepWarning::kInputShorterThanKey;
      break;
    case KeyWarning::kRunningKeyTooShort:
      step = StepWarning::kRunningKeyTooShort;
      break;
    case KeyWarning::kEnteredKeyMissing:
      step = StepWarning::kEnteredKeyMissing;
      break;
    case KeyWarning::kEnteredKeyTooShort:
      step = StepWarning::kEnteredKeyTooShort;
      break;
  }
  return {step, KeyWarningText(warning)};
}

}  // namespace

StepOutcome WorkbenchSession::CleanInput(std::string_view source) {
  if (source.empty()) {
    texts_.InputText.clear();
    texts_.InputCount = 0;
    return {StepWarning::kEmptyInput, "Die Eingabeseite darf nicht leer sein!"};
  }
  texts_.InputText = CleanText(source, std::move(texts_.InputText));
  texts_.InputCount = ClampToInt32(texts_.InputText.size());
  return {};
}

StepOutcome WorkbenchSession::CleanRunningKey(std::string_view source,
                                              std::string& cleaned) {
  if (source.empty()) {
    return {StepWarning::kEmptyRunningKey,
            "Der Running-Key darf nicht leer sein!"};
  }
  cleaned = CleanText(source);
  return {};
}

// The returned reference shows the new blocks after the next call, so a caller who needs both
// texts must copy the first.
const std::string& WorkbenchSession::Blocks(std::string_view text) {
  texts_.BlockText = FormatBlocks(text, std::move(texts_.BlockText));
  return texts_.BlockText;
}

// BuildKey does not make this check itself; the caller has to ask first.
StepOutcome WorkbenchSession::RefuseKeySettings(const KeySettings& settings) {
  if (settings.KeyMode == kClassicAutoKey && settings.Direction == kEncode &&
      settings.PrimerText.empty()) {
    return {StepWarning::kEmptyPrimer, "Das Startwort darf nicht leer sein!"};
  }
  return {};
}

StepOutcome WorkbenchSession::BuildKey(RandomSource& random) {
  // Recorded before the mode lookup, so an unknown mode still refreshes these while KeyText stays
  // as it was.
  texts_.KeywordLength = ClampToInt32(settings_.Keyword.size());
  texts_.InputLength = ClampToInt32(texts_.InputText.size());
  texts_.InsertPosition = settings_.InsertPosition;
  texts_.Keyword = settings_.Keyword;
  texts_.BlenderLetter = settings_.BlenderLetter;

  const KeyModeRow* mode = FindKeyMode(settings_.KeyMode);
  if (mode == nullptr) return {};
  KeyBuildResult result = BuildKeyText(settings_, texts_.InputText, random);
  texts_.KeyText = std::move(result.KeyText);
  // A result without this length leaves the previous count standing.
  if (result.RunningKeyLength) {
    texts_.RunningKeyLength = *result.RunningKeyLength;
  }
  const StepOutcome outcome = KeyStepOutcome(result.Warning);
  // KeyText is already replaced here, even when the warning ends the step. The max matters because
  // a count of -1 cast to size_t would ask for a gigantic append.
  if (!outcome.warned() || !mode->warning_ends_step) {
    texts_.OutputText.append(
        static_cast<size_t>(std::max(result.OutputPlaceholders, 0)), '?');
  }
  // Used up; they may hold megabytes.
  std::string().swap(settings_.RunningKeyText);
  // Swapping with a temporary releases the buffer, which clear() need not do. Another key build
  // needs both texts set again.
  std::string().swap(settings_.EnteredKeyText);
  return outcome;
}

StepOutcome WorkbenchSession::RunCipher() {
  texts_.OutputText.clear();
  // Taken afresh: "Eingabetext löschen" empties InputText but not the count.
  texts_.InputCount = ClampToInt32(texts_.InputText.size());
  const BranchChoice choice = ChooseBranch(settings_);
  texts_.Branch = static_cast<uint8_t>(choice.branch);
  // Leaves before KeyText is moved, so the key survives a refused run.
  if (choice.branch == 0) return {StepWarning::kNoBranch, choice.reason};
  CipherResult result = RunBranch(
      choice.branch, texts_.InputText, std::move(texts_.KeyText),
      texts_.Keyword, texts_.BlenderLetter, std::move(texts_.OutputText));
  texts_.OutputText = std::move(result.OutputText);
  texts_.KeyText = std::move(result.KeyText);
  return {};
}

std::array<LetterFrequency, 26> CountWorkingTexts(const WorkingTexts& texts,
                                                  char decimal_separator) {
  return EvaluateFrequencies(texts.InputText, texts.OutputText,
                             texts.InputCount, decimal_separator);
}

}  // namespace core
