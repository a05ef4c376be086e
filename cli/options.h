// The command line of `vigenere` as the commands read it: the options and
// files of a call, the names each option's values go by, which options each
// command takes, and the two ways a call ends early.
#ifndef CLI_OPTIONS_H_
#define CLI_OPTIONS_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/stream_filter.h"

namespace cli {

// A wrong call: the message goes to standard error with a hint at --help.
struct UsageError {
  std::string message;
};

// A run that cannot go on (unreadable file, a warning of the engine).
struct Failure {
  std::string message;
};

struct Call {
  std::string command;
  std::map<std::string, std::string> options;
  std::vector<std::string> files;
  bool help = false;
  bool version = false;
  // The program's own descriptors, for the filter commands to stream.
  const FilterFiles* direct = nullptr;

  std::optional<std::string> Get(const std::string& name) const {
    const auto it = options.find(name);
    if (it == options.end()) return std::nullopt;
    return it->second;
  }
  bool Has(const std::string& name) const { return options.contains(name); }
};

// `value` in German quotes for a message, cut after 60 characters ("…").
std::string Quoted(std::string_view value);

// Splits `args` into command, options (short forms as their long names)
// and files. Throws UsageError.
Call Parse(const std::vector<std::string>& args);

// A choice given by name or by the item index of its radio group.
int Choose(const Call& call, const std::string& option,
           const std::vector<std::vector<std::string_view>>& names,
           int fallback);

// A whole number from `min` to `max`; `fallback` when the option is not
// given.
int64_t Number(const Call& call, const std::string& option, int64_t min,
               int64_t max, int64_t fallback);

// The keyword as the keyword box of the window takes it: small letters
// become capitals; anything but A-Z is refused.
std::string Keyword(const Call& call, const std::string& option);

// The key modes by --key-mode name and by their item in the window, from
// the key mode table.
const std::vector<std::vector<std::string_view>>& KeyModeNames();

// The values of --procedure, --matrix, --keyword-use, --lang and
// --variant, each by item index (and the window's caption where it has
// one).
extern const std::vector<std::vector<std::string_view>> kProcedures;
extern const std::vector<std::vector<std::string_view>> kMatrixEntries;
extern const std::vector<std::vector<std::string_view>> kKeywordUses;
extern const std::vector<std::vector<std::string_view>> kLanguages;
extern const std::vector<std::vector<std::string_view>> kVariants;

// Which options each command takes besides --help.
bool OptionFits(std::string_view command, std::string_view option);

bool IsCommand(std::string_view command);

}  // namespace cli

#endif  // CLI_OPTIONS_H_
