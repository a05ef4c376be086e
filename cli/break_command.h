// `vigenere break`: breaking a cipher text without its key, in the key
// mode given or the one recognised, with the output lines of that mode.
#ifndef CLI_BREAK_COMMAND_H_
#define CLI_BREAK_COMMAND_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"

namespace cli {

// The values of --mode: "auto" (recognise the key mode), then the
// --key-mode names of the modes break has an attack for.
const std::vector<std::string_view>& BreakModes();

struct BreakRequest {
  std::string mode = "auto";  // one of BreakModes()
  core::analysis::Language language = core::analysis::Language::kGerman;
  int key_length = 0;  // the key length or the primer's; 0: not given
  std::optional<core::analysis::Variant> variant;
  bool blocks = false;  // the plain text in groups of five
  // The cipher text as it was given (UTF-8): the plain text is then shown
  // in its layout (core::KeepLayout). Null: the letters alone.
  const std::string* layout = nullptr;
  // The attacks' progress (0..1); empty: none.
  std::function<bool(double)> progress;
  // A running key is searched on this many letters at most (0: all).
  std::size_t running_letters = 0;
  // Set by RunBreak: the number of letters of the cipher text.
  int64_t letters = 0;
};

// The letters the tool searches a running key on. Its search costs about
// 0.8 ms a letter (20,000 letters 9.7 s) and, unlike the periodic keys,
// finds nothing on the rest from what it found: a key text is read letter
// by letter. The recognition decides on the first 1,000 letters and weighs
// the evidence over 2,000 at most; what share of the letters comes out
// right does not grow with the length (bench/running_eval: 62-72 % from
// 100 to 800 letters). The analysis window searches the whole text, with
// progress and a cancel button.
inline constexpr std::size_t kToolRunningLetters = 2000;

// Why `letters` (A-Z) cannot be broken at all: no letter, fewer than a
// key mode can be told by, or one letter over and over. Empty when it can
// be tried.
std::string Unbreakable(std::string_view letters);

struct BreakOutcome {
  // The lines for standard output (UTF-8): always "Schlüsselart: <name>",
  // the key lines of that mode, then "Klartext:" and the plain text.
  std::string out;
  // Empty on success; otherwise the one German line for standard error
  // (no plausible plain text), and `out` holds no key and no plain text.
  std::string failure;
};

// `letters` is the cleaned cipher text. The request's mode must be one of
// BreakModes().
BreakOutcome RunBreak(std::string_view letters, const BreakRequest& request);

}  // namespace cli

#endif  // CLI_BREAK_COMMAND_H_
