// `vigenere break`: breaking a cipher text without its key, in the key
// mode given or the one recognised, with the output lines of that mode.
#ifndef CLI_BREAK_COMMAND_H_
#define CLI_BREAK_COMMAND_H_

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
};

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
