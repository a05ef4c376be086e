// The command-line tool `vigenere`: the workbench's cleaning, ciphers,
// letter counts and cryptanalysis as a Unix filter, on the same engine
// calls as the window, so that its results are the window's byte for byte.
#ifndef CLI_VIGENERE_CLI_H_
#define CLI_VIGENERE_CLI_H_

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/stream_filter.h"

namespace cli {

// The version `vigenere --version` prints: the project's.
inline constexpr const char* kVersion = VIGENERE_VERSION;

// Exit codes.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;  // unreadable file, warning of the run
inline constexpr int kUsage = 2;   // wrong call

// Runs the tool with `args` (without the program name), reading standard
// input from `in` where the call asks for it. Results go to `out` in UTF-8,
// messages to `err`. Returns the exit code.
int Run(const std::vector<std::string>& args, std::istream& in,
        std::ostream& out, std::ostream& err);

// The same for the program itself: `in` and `out` are its standard input
// and output, whose descriptors `files` names, and the filter commands
// clean, count, encode and decode read and write these in blocks where the
// call allows it (cli/stream_filter.h); `out` must hold nothing unwritten.
int Run(const std::vector<std::string>& args, std::istream& in,
        std::ostream& out, std::ostream& err, const FilterFiles& files);

// The text of --help.
std::string HelpText();

// Every long option the tool takes.
const std::vector<std::string_view>& KnownOptions();

}  // namespace cli

#endif  // CLI_VIGENERE_CLI_H_
