/*
 * Turns the words of a command line into a Call and reads checked option values out of it. Parse
 * looks only at form: known names, values present or absent, no option twice. Whether an option
 * suits the command is a separate question for OptionFits, and a value's content is judged only
 * when Choose, Number or Keyword is asked for it. Wrong input leaves Parse and these three as a
 * UsageError. The name tables tie each value to its row index, which is what Choose returns.
 */
#include "cli/options.h"

#include <algorithm>
#include <charconv>

#include "cli/vigenere_cli.h"
#include "core/key_modes.h"

namespace cli {

const std::vector<std::string_view>& KnownOptions() {
  static const std::vector<std::string_view> options = {
      "--key-mode",  "--keyword",    "--primer",      "--insert-position",
      "--procedure", "--matrix",     "--keyword-use", "--running-key",
      "--blender",   "--seed",       "--stream-key",  "--key-out",
      "--lang",      "--key-length", "--variant",     "--blocks",
      "--mode",      "--layout",     "--help",        "--version"};
  return options;
}

namespace {

// Option names with a value, and flags, as the user writes them; short
// forms map to the long ones.
const std::map<std::string_view, std::string_view>& ShortOptions() {
  static const std::map<std::string_view, std::string_view> options = {
      {"-m", "--key-mode"},  {"-k", "--keyword"}, {"-p", "--insert-position"},
      {"-v", "--procedure"}, {"-x", "--matrix"},  {"-u", "--keyword-use"},
      {"-b", "--blender"},   {"-l", "--lang"},    {"-h", "--help"}};
  return options;
}

// An option counts as taking a value unless it is named here, so a new flag must be added to this
// list as well as to KnownOptions.
bool TakesValue(std::string_view option) {
  return option != "--help" && option != "--blocks" && option != "--layout" &&
         option != "--version";
}

bool IsKnownOption(std::string_view option) {
  const std::vector<std::string_view>& known = KnownOptions();
  return std::find(known.begin(), known.end(), option) != known.end();
}

}  // namespace

// Exactly 60 characters pass uncut, because `end` then reaches the end of the value. Of 61 times
// "ä" (122 bytes) the loop stops at byte 120 and the ellipsis follows.
std::string Quoted(std::string_view value) {
  // A value of 128 KiB would otherwise fill the terminal; 60 characters
  // show what was given. Code points, so a letter is never cut in two.
  constexpr size_t kShown = 60;
  size_t shown = 0;
  size_t end = 0;
  for (; end < value.size(); ++end) {
    // UTF-8 continuation bytes are skipped before the limit is tested, so the 60th character keeps
    // all its bytes and the break falls on the first byte of the next one.
    if ((static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) continue;
    if (shown == kShown) break;
    ++shown;
  }
  std::string quoted = "„";
  quoted.append(value.substr(0, end));
  if (end < value.size()) quoted += "…";
  return quoted + "“";
}

Call Parse(const std::vector<std::string>& args) {
  Call call;
  bool only_files = false;
  bool have_command = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is a plain word, not an option. The first plain word is the command and later
    // ones are files; after "--" even the first is a file, so "-- encode" leaves the command
    // empty.
    if (only_files || arg == "-" || arg.empty() || arg[0] != '-') {
      // An empty word is a word the user wrote (an empty variable, most
      // likely): it names no command and no file, and is never passed over.
      if (!have_command && !only_files) {
        if (arg.empty()) throw UsageError{"ein leeres Wort ist kein Befehl"};
        call.command = arg;
        have_command = true;
      } else {
        if (arg.empty()) {
          throw UsageError{"ein leeres Wort ist kein Dateiname"};
        }
        call.files.push_back(arg);
      }
      continue;
    }
    if (arg == "--") {
      only_files = true;
      continue;
    }
    std::string name = arg;
    std::optional<std::string> value;
    // Only long options are split, at the first "=": "-k=ABC" stays whole and is refused as
    // unknown. "--keyword=" gives an empty value, which differs from no value.
    if (const size_t eq = arg.find('=');
        arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    // Mapped before the checks below, so "-k A --keyword B" is caught as a duplicate.
    if (const auto it = ShortOptions().find(name); it != ShortOptions().end()) {
      name = std::string(it->second);
    }
    if (!IsKnownOption(name)) {
      throw UsageError{"unbekannte Option " + Quoted(arg)};
    }
    if (name == "--help") {
      call.help = true;
      continue;
    }
    if (name == "--version") {
      if (value) throw UsageError{"die Option „--version“ nimmt keinen Wert"};
      call.version = true;
      continue;
    }
    // The next word is taken as the value whatever it looks like, even "-" or "--help". Advancing
    // `i` keeps the loop from reading it again as a file or an option.
    if (TakesValue(name) && !value) {
      if (i + 1 >= args.size()) {
        throw UsageError{"der Option „" + arg + "“ fehlt ihr Wert"};
      }
      value = args[++i];
    } else if (!TakesValue(name) && value) {
      throw UsageError{"die Option „" + name + "“ nimmt keinen Wert"};
    }
    if (call.options.contains(name)) {
      throw UsageError{"die Option „" + name + "“ steht doppelt"};
    }
    // A flag is stored with an empty string; its presence in the map is what counts.
    call.options[name] = value.value_or("");
  }
  return call;
}

// Matching is exact: for kLanguages both "en" and "1" give 1, while "EN" and "01" are refused.
// `fallback` is returned unchecked, and each row needs at least one name, since the message lists
// the first of each.
int Choose(const Call& call, const std::string& option,
           const std::vector<std::vector<std::string_view>>& names,
           int fallback) {
  const std::optional<std::string> given = call.Get(option);
  if (!given) return fallback;
  for (size_t index = 0; index < names.size(); ++index) {
    if (*given == std::to_string(index)) return static_cast<int>(index);
    for (const std::string_view name : names[index]) {
      if (*given == name) return static_cast<int>(index);
    }
  }
  std::string known;
  for (const auto& alternatives : names) {
    known += known.empty() ? "" : ", ";
    known += alternatives.front();
  }
  throw UsageError{Quoted(*given) + " ist kein Wert für " + option +
                   " (möglich: " + known + ")"};
}

int64_t Number(const Call& call, const std::string& option, int64_t min,
               int64_t max, int64_t fallback) {
  const std::optional<std::string> given = call.Get(option);
  if (!given) return fallback;
  int64_t value = 0;
  const char* end = given->data() + given->size();
  const auto [ptr, error] = std::from_chars(given->data(), end, value);
  // "12x" stops before `end`, while an empty value, "+5" or a number too large for 64 bits does
  // not parse cleanly; all are refused like a number out of range.
  if (error != std::errc() || ptr != end || value < min || value > max) {
    throw UsageError{Quoted(*given) + " ist für " + option +
                     " keine Zahl von " + std::to_string(min) + " bis " +
                     std::to_string(max)};
  }
  return value;
}

// An option not given and an empty value both return an empty string. The check goes byte by byte,
// so an umlaut is refused at its first byte.
std::string Keyword(const Call& call, const std::string& option) {
  std::string keyword = call.Get(option).value_or("");
  for (char& c : keyword) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') {
      throw UsageError{option + " nimmt nur die Buchstaben A–Z"};
    }
  }
  return keyword;
}

const std::vector<std::vector<std::string_view>>& KeyModeNames() {
  // Built once, at the first call. The views stay for the rest of the run, so the text of the key
  // mode table must last as long.
  static const std::vector<std::vector<std::string_view>> names = [] {
    std::vector<std::vector<std::string_view>> rows;
    for (const core::KeyModeRow& row : core::KeyModes()) {
      rows.push_back({row.command_name, row.name});
    }
    return rows;
  }();
  return names;
}

// Row order is meaning here and in the tables below: Choose returns the row's position, so new
// values belong at the end.
const std::vector<std::vector<std::string_view>> kProcedures = {
    {"vigenere", "Vigenère"}, {"beaufort", "Beaufort"}};
const std::vector<std::vector<std::string_view>> kMatrixEntries = {
    {"standard", "Standard"}, {"revers", "Revers"}};
const std::vector<std::vector<std::string_view>> kKeywordUses = {
    {"without", "ohne"}, {"with", "mit"}};
const std::vector<std::vector<std::string_view>> kLanguages = {{"de"}, {"en"}};
const std::vector<std::vector<std::string_view>> kVariants = {
    {"vigenere"}, {"vigenere-revers"}, {"beaufort"}};

// Which options each command takes besides --help.
bool OptionFits(std::string_view command, std::string_view option) {
  static const std::map<std::string_view, std::vector<std::string_view>>
      kTaken = {
          {"clean", {"--blocks"}},
          {"encode",
           {"--key-mode", "--keyword", "--primer", "--insert-position",
            "--procedure", "--matrix", "--keyword-use", "--running-key",
            "--blender", "--seed", "--key-out", "--blocks"}},
          {"decode",
           {"--key-mode", "--keyword", "--primer", "--insert-position",
            "--procedure", "--matrix", "--keyword-use", "--running-key",
            "--blender", "--stream-key", "--key-out", "--blocks", "--layout"}},
          {"count", {}},
          {"analyse", {"--lang"}},
          {"break",
           {"--mode", "--lang", "--key-length", "--variant", "--blocks",
            "--layout"}},
      };
  const auto it = kTaken.find(command);
  // An unknown command fails before "--help" is considered; IsCommand relies on this order.
  if (it == kTaken.end()) return false;
  return option == "--help" || std::find(it->second.begin(), it->second.end(),
                                         option) != it->second.end();
}

bool IsCommand(std::string_view command) {
  return OptionFits(command, "--help");
}

}  // namespace cli
