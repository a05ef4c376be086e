// `vigenere break`: breaking a cipher text without its key, in the key
// mode given or the one recognised, with the output lines of that mode.
#ifndef CLI_BREAK_COMMAND_H_
#define CLI_BREAK_COMMAND_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "core/analysis/key_mode_recognition.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/key_modes.h"
#include "core/key_settings.h"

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
  // The whole cipher text's letters and their counts (A..Z) when RunBreak
  // is given only its first letters; 0 and null: the letters are the whole.
  int64_t total_letters = 0;
  const std::array<int64_t, 26>* total_counts = nullptr;
  // Set by RunBreak: the number of letters of the cipher text.
  int64_t letters = 0;
};

// The letters of a long cipher text that break searches on: as many as the
// key-mode statistics look at, far more than any attack needs (the
// periodic key and the extended auto-key 10,000, the classic auto-key
// 400, the running key in the tool 2,000). The key found there decodes
// the rest as it is read.
inline constexpr std::size_t kBreakSearchLetters =
    static_cast<std::size_t>(core::analysis::kStatisticsLetters);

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
  // On success in a mode whose plain text the engine can decode as the
  // text comes (the key repeater, the classic auto-key): the settings that
  // decode it, and where the lines "Klartext:" begin in `out`.
  std::optional<core::KeySettings> decoding;
  core::KeyMode mode = core::kStreamKey;  // of "Schlüsselart"
  // The running key's two streams as found (also plain_at is set).
  std::string running_plain;
  std::string running_key;
  std::size_t plain_at = 0;
};

// `letters` is the cleaned cipher text. The request's mode must be one of
// BreakModes().
BreakOutcome RunBreak(std::string_view letters, const BreakRequest& request);

// The command: reads the files of `call` once for their letters, breaks
// the text on its first kBreakSearchLetters letters and writes the lines
// of RunBreak. The plain text of a longer text comes from reading it again
// and decoding it with the key found, a block at a time, so that memory
// does not grow with the text (the running key's two streams in the
// layout take a reading each); where the mode's plain text cannot be
// decoded so (the extended auto-key), the text is read whole as before.
// `layout`: the plain text in the cipher text's layout. Returns the exit
// code; throws Failure.
int BreakCipherText(const Call& call, std::istream& in, std::ostream& out,
                    std::ostream& err, BreakRequest request, bool layout);

}  // namespace cli

#endif  // CLI_BREAK_COMMAND_H_
