#include "cli/vigenere_cli.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "cli/break_command.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"
#include "core/blocks.h"
#include "core/branches.h"
#include "core/frequencies.h"
#include "core/key_modes.h"
#include "core/random_source.h"
#include "core/text_cleaning.h"
#include "core/text_encoding.h"
#include "core/workbench_session.h"
#include "core/working_texts.h"

namespace cli {

const std::vector<std::string_view>& KnownOptions() {
  static const std::vector<std::string_view> options = {
      "--key-mode",  "--keyword",    "--primer",      "--insert-position",
      "--procedure", "--matrix",     "--keyword-use", "--running-key",
      "--blender",   "--seed",       "--stream-key",  "--key-out",
      "--lang",      "--key-length", "--variant",     "--blocks",
      "--mode",      "--help",       "--version"};
  return options;
}

namespace {

namespace analysis = core::analysis;

// A wrong call: the message goes to standard error with a hint at --help.
struct UsageError {
  std::string message;
};

// A run that cannot go on (unreadable file, a warning of the engine).
struct Failure {
  std::string message;
};

// Option names with a value, and flags, as the user writes them; short
// forms map to the long ones.
const std::map<std::string_view, std::string_view>& ShortOptions() {
  static const std::map<std::string_view, std::string_view> options = {
      {"-m", "--key-mode"},  {"-k", "--keyword"}, {"-p", "--insert-position"},
      {"-v", "--procedure"}, {"-x", "--matrix"},  {"-u", "--keyword-use"},
      {"-b", "--blender"},   {"-l", "--lang"},    {"-h", "--help"}};
  return options;
}

bool TakesValue(std::string_view option) {
  return option != "--help" && option != "--blocks" && option != "--version";
}

bool IsKnownOption(std::string_view option) {
  const std::vector<std::string_view>& known = KnownOptions();
  return std::find(known.begin(), known.end(), option) != known.end();
}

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

Call Parse(const std::vector<std::string>& args) {
  Call call;
  bool only_files = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (only_files || arg == "-" || arg.empty() || arg[0] != '-') {
      if (call.command.empty() && !only_files) {
        call.command = arg;
      } else {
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
    if (const size_t eq = arg.find('=');
        arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    if (const auto it = ShortOptions().find(name); it != ShortOptions().end()) {
      name = std::string(it->second);
    }
    if (!IsKnownOption(name)) {
      throw UsageError{"unbekannte Option „" + arg + "“"};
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
    call.options[name] = value.value_or("");
  }
  return call;
}

// A choice given by name or by the item index of its radio group.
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
  throw UsageError{"„" + *given + "“ ist kein Wert für " + option +
                   " (möglich: " + known + ")"};
}

int64_t Number(const Call& call, const std::string& option, int64_t min,
               int64_t max, int64_t fallback) {
  const std::optional<std::string> given = call.Get(option);
  if (!given) return fallback;
  int64_t value = 0;
  const char* end = given->data() + given->size();
  const auto [ptr, error] = std::from_chars(given->data(), end, value);
  if (error != std::errc() || ptr != end || value < min || value > max) {
    throw UsageError{"„" + *given + "“ ist für " + option + " keine Zahl von " +
                     std::to_string(min) + " bis " + std::to_string(max)};
  }
  return value;
}

std::string ReadStream(std::istream& in) {
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

// The bytes of a file, or of standard input for "-".
std::string ReadBytes(const std::string& path, std::istream& in) {
  if (path == "-") return ReadStream(in);
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw Failure{"Die Datei „" + path + "“ lässt sich nicht öffnen."};
  }
  std::string bytes;
  try {
    bytes = ReadStream(file);
  } catch (const std::ios_base::failure&) {
    // A directory opens, but reading it throws from the stream buffer.
    file.setstate(std::ios::badbit);
  }
  if (file.bad()) {
    throw Failure{"Die Datei „" + path + "“ lässt sich nicht lesen."};
  }
  return bytes;
}

// Whether `path` can be read, without reading it: the same failures as
// ReadBytes, at the place of the call where the file is named.
void CheckReadable(const std::string& path) {
  if (path == "-") return;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw Failure{"Die Datei „" + path + "“ lässt sich nicht öffnen."};
  }
  try {
    file.peek();
  } catch (const std::ios_base::failure&) {
    file.setstate(std::ios::badbit);
  }
  if (file.bad()) {
    throw Failure{"Die Datei „" + path + "“ lässt sich nicht lesen."};
  }
}

// The files of the call one after another (standard input without any),
// each read as UTF-8 or Windows-1252 as the window's memos read a file.
std::string ReadInput(const Call& call, std::istream& in) {
  const std::vector<std::string> files =
      call.files.empty() ? std::vector<std::string>{"-"} : call.files;
  std::string text;
  for (const std::string& path : files) {
    text += core::DecodeText(ReadBytes(path, in));
  }
  return text;
}

void WriteFile(const std::string& path, std::string_view utf8) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
  file.put('\n');
  file.close();
  if (!file) {
    throw Failure{"Die Datei „" + path + "“ lässt sich nicht schreiben."};
  }
}

// The keyword as the keyword box of the window takes it: small letters
// become capitals; anything but A-Z is refused.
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

// Numbers as the window shows them: a decimal comma.
std::string Decimal(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

void Print(std::ostream& out, std::string_view cp1252) {
  out << core::Cp1252ToUtf8(cp1252) << '\n';
}

// --- Commands --------------------------------------------------------------

// The key modes by --key-mode name and by their item in the window, from
// the key mode table.
const std::vector<std::vector<std::string_view>>& KeyModeNames() {
  static const std::vector<std::vector<std::string_view>> names = [] {
    std::vector<std::vector<std::string_view>> rows;
    for (const core::KeyModeRow& row : core::KeyModes()) {
      rows.push_back({row.command_name, row.name});
    }
    return rows;
  }();
  return names;
}

// "--key-mode NAME" for every key mode that has `property`, as a message
// names them ("--key-mode running", or several with "|").
template <typename Property>
std::string ModesWith(Property property) {
  std::string names;
  for (const core::KeyModeRow& row : core::KeyModes()) {
    if (!property(row)) continue;
    names += names.empty() ? "" : "|";
    names += row.command_name;
  }
  return "--key-mode " + names;
}

const std::vector<std::vector<std::string_view>> kProcedures = {
    {"vigenere", "Vigenère"}, {"beaufort", "Beaufort"}};
const std::vector<std::vector<std::string_view>> kMatrixEntries = {
    {"standard", "Standard"}, {"revers", "Revers"}};
const std::vector<std::vector<std::string_view>> kKeywordUses = {
    {"without", "ohne"}, {"with", "mit"}};
const std::vector<std::vector<std::string_view>> kLanguages = {{"de"}, {"en"}};
const std::vector<std::vector<std::string_view>> kVariants = {
    {"vigenere"}, {"vigenere-revers"}, {"beaufort"}};

// An option that the chosen settings do not use.
void Refuse(const Call& call, const std::string& option,
            const std::string& only_with) {
  if (call.Has(option)) {
    throw UsageError{option + " gilt nur mit " + only_with};
  }
}

int Clean(const Call& call, std::istream& in, std::ostream& out) {
  if (call.direct != nullptr) {
    const std::optional<int> code =
        StreamClean(call.files, call.Has("--blocks"), *call.direct);
    if (code) return *code;
  }
  core::WorkingTexts texts;
  core::WorkbenchSession session(texts);
  // An empty input is an empty text here, not a warning.
  session.CleanInput(ReadInput(call, in));
  Print(out, call.Has("--blocks") ? session.Blocks(texts.InputText)
                                  : texts.InputText);
  return kOk;
}

// "Text bereinigen", "&Alle Eingaben gültig???" and "Verschlüsseln" /
// "Entschlüsseln" with the settings of the call, in the window's order.
int Cipher(const Call& call, core::Direction direction, std::istream& in,
           std::ostream& out) {
  core::WorkingTexts texts;
  core::WorkbenchSession session(texts);
  core::KeySettings& settings = session.settings();
  settings.KeyMode =
      static_cast<core::KeyMode>(Choose(call, "--key-mode", KeyModeNames(), 0));
  settings.Direction = direction;
  settings.Procedure =
      static_cast<core::Procedure>(Choose(call, "--procedure", kProcedures, 0));
  settings.MatrixEntry = static_cast<core::MatrixEntry>(
      Choose(call, "--matrix", kMatrixEntries, 0));
  settings.KeywordUsage = static_cast<core::KeywordUsage>(
      Choose(call, "--keyword-use", kKeywordUses, 1));
  const core::KeyModeRow& mode = *core::FindKeyMode(settings.KeyMode);
  // The window sets and locks "Keyword-Nutzung" as the mode's row says.
  if (const std::optional<core::KeywordUsage> forced =
          mode.forced_keyword_usage) {
    if (call.Has("--keyword-use") && settings.KeywordUsage != *forced) {
      throw UsageError{
          std::string("dieser Schlüsselmodus verlangt "
                      "--keyword-use ") +
          std::string(kKeywordUses[static_cast<int>(*forced)].front())};
    }
    settings.KeywordUsage = *forced;
  }

  settings.Keyword = Keyword(call, "--keyword");
  settings.PrimerText =
      call.Has("--primer") ? Keyword(call, "--primer") : settings.Keyword;
  settings.InsertPosition =
      static_cast<int>(Number(call, "--insert-position", 1, 100, 1));
  const std::string subject = mode.subject;
  if (mode.needs_keyword && settings.Keyword.empty()) {
    throw UsageError{"dieser Schlüsselmodus braucht --keyword"};
  }
  if (mode.needs_blender_letter) {
    settings.BlenderLetter = Keyword(call, "--blender");
    if (settings.BlenderLetter.size() != 1) {
      throw UsageError{subject + " braucht --blender mit einem Buchstaben"};
    }
  } else {
    Refuse(call, "--blender",
           ModesWith([](const auto& row) { return row.needs_blender_letter; }));
  }
  // The key files are read once the call is known to be right, each
  // checked here, where a whole reading found its failures.
  std::optional<std::string> running_key_file;
  std::optional<std::string> stream_key_file;
  if (mode.needs_running_key) {
    running_key_file = call.Get("--running-key");
    if (!running_key_file) {
      throw UsageError{subject + " braucht --running-key DATEI"};
    }
    CheckReadable(*running_key_file);
  } else {
    Refuse(call, "--running-key",
           ModesWith([](const auto& row) { return row.needs_running_key; }));
  }
  if (core::KeyIsEnteredByUser(settings.KeyMode, direction)) {
    // The key memo, where the window takes this key from.
    stream_key_file = call.Get("--stream-key");
    if (!stream_key_file) {
      throw UsageError{subject +
                       " entschlüsselt nur mit --stream-key DATEI, dem "
                       "Schlüssel der Verschlüsselung"};
    }
    CheckReadable(*stream_key_file);
  } else {
    Refuse(call, "--stream-key", "decode " + ModesWith([](const auto& row) {
                                   return row.key_entered_when_decoding;
                                 }));
  }
  std::unique_ptr<core::RandomSource> random;
  if (mode.draws_key && call.Has("--seed")) {
    random = std::make_unique<core::SeededRandomSource>(
        static_cast<uint32_t>(Number(call, "--seed", 0, UINT32_MAX, 0)));
  } else {
    Refuse(call, "--seed",
           ModesWith([](const auto& row) { return row.draws_key; }));
    random = std::make_unique<core::SystemRandomSource>();
  }
  const core::BranchChoice choice = core::ChooseBranch(settings);
  if (call.direct != nullptr && choice.branch != 0) {
    const std::optional<int> code = StreamCipher(
        {settings, choice.branch, call.files, running_key_file, stream_key_file,
         call.Get("--key-out"), call.Has("--blocks")},
        *random, *call.direct);
    if (code) return *code;
  }
  if (running_key_file) {
    // As "Running-Key bereinigen" leaves it in its memo.
    settings.RunningKeyText =
        core::CleanText(core::DecodeText(ReadBytes(*running_key_file, in)));
  }
  if (stream_key_file) {
    settings.EnteredKeyText = core::DecodeText(ReadBytes(*stream_key_file, in));
  }

  // "Text bereinigen"; an empty input goes on as an empty text, whose key
  // step then says what is missing.
  session.CleanInput(ReadInput(call, in));
  // "&Alle Eingaben gültig???".
  if (const core::StepOutcome built = session.BuildKey(*random);
      built.warned()) {
    throw Failure{built.text};
  }
  // "Verschlüsseln" / "Entschlüsseln".
  if (const core::StepOutcome run = session.RunCipher(); run.warned()) {
    throw Failure{run.text};
  }

  if (const std::optional<std::string> path = call.Get("--key-out")) {
    WriteFile(*path, core::Cp1252ToUtf8(texts.KeyText));
  }
  Print(out, call.Has("--blocks") ? session.Blocks(texts.OutputText)
                                  : texts.OutputText);
  return kOk;
}

// The letter counts of the statistics window: count and share of each
// letter in the cleaned text.
int Count(const Call& call, std::istream& in, std::ostream& out) {
  if (call.direct != nullptr) {
    const std::optional<int> code = StreamCount(call.files, *call.direct);
    if (code) return *code;
  }
  core::WorkingTexts texts;
  core::WorkbenchSession session(texts);
  session.CleanInput(ReadInput(call, in));
  const std::string& text = texts.InputText;
  const auto frequencies = session.CountLetters(',');
  for (int letter = 0; letter < 26; ++letter) {
    const core::LetterFrequency& f = frequencies[letter];
    out << static_cast<char>('A' + letter) << '\t' << f.input_count << '\t'
        << (f.percent_defined ? f.input_text : std::string("-")) << '\n';
  }
  out << "Summe\t" << text.size() << '\n';
  return kOk;
}

analysis::Language LanguageOf(const Call& call) {
  return static_cast<analysis::Language>(Choose(call, "--lang", kLanguages, 0));
}

void PrintList(std::ostream& out, const std::vector<int>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    out << (i == 0 ? "" : " ") << values[i];
  }
}

// The three tests' figures.
int Analyse(const Call& call, std::istream& in, std::ostream& out) {
  const analysis::Language language = LanguageOf(call);
  const std::string letters =
      analysis::ExtractLetters(core::CleanText(ReadInput(call, in)));
  out << "Buchstaben: " << letters.size() << '\n';

  const analysis::KasiskiResult kasiski = analysis::Kasiski(letters, 20);
  out << "\nKasiski-Test\n";
  out << "Wiederholte Folgen: " << kasiski.total_sequences << '\n';
  for (const analysis::RepeatedSequence& s : kasiski.sequences) {
    out << "  " << s.letters << "  Abstände:";
    for (const int64_t d : s.distances) out << ' ' << d;
    out << '\n';
  }
  out << "Teiler der Abstände (Länge: Anzahl):";
  for (int length = 2; length <= analysis::kMaxKeyLength; ++length) {
    if (kasiski.divisor_counts[length] > 0) {
      out << ' ' << length << ':' << kasiski.divisor_counts[length];
    }
  }
  out << "\nWahrscheinliche Schlüssellängen: ";
  PrintList(out, kasiski.ranked_lengths);

  const analysis::FriedmanResult friedman =
      analysis::Friedman(letters, language);
  out << "\n\nFriedman-Test (" << analysis::LanguageName(language) << ")\n";
  out << "Koinzidenzindex: " << Decimal(friedman.index_of_coincidence, 4)
      << '\n';
  out << "Erwartet: Deutsch " << Decimal(friedman.expected_german, 4)
      << ", Englisch " << Decimal(friedman.expected_english, 4) << ", Zufall "
      << Decimal(friedman.expected_random, 4) << '\n';
  out << "Geschätzte Schlüssellänge: "
      << Decimal(friedman.estimated_key_length, 2) << '\n';
  out << "Mittlerer Index der Spalten (Länge: Index):";
  for (int length = 1; length <= analysis::kMaxKeyLength; ++length) {
    out << ' ' << length << ':' << Decimal(friedman.column_index[length], 4);
  }
  out << "\nBeste Spaltenlänge: " << friedman.best_length << '\n';

  const analysis::KappaResult kappa = analysis::Kappa(letters);
  out << "\nKappa-Test\n";
  out << "Koinzidenzrate (Verschiebung: Rate):";
  for (int shift = 1; shift <= analysis::kMaxShift; ++shift) {
    out << ' ' << shift << ':' << Decimal(kappa.rate[shift], 4);
  }
  out << "\nSpitzen: ";
  PrintList(out, kappa.peaks);
  out << "\nGeschätzte Periode: " << kappa.estimated_period << '\n';

  out << "\nSchlüssellänge aus allen drei Tests: "
      << analysis::EstimateKeyLength(letters, language) << '\n';
  return kOk;
}

// Breaking without the key, in the key mode given or recognised.
int Break(const Call& call, std::istream& in, std::ostream& out) {
  BreakRequest request;
  std::vector<std::vector<std::string_view>> modes;
  for (const std::string_view mode : BreakModes()) modes.push_back({mode});
  request.mode = std::string(BreakModes()[Choose(call, "--mode", modes, 0)]);
  request.language = LanguageOf(call);
  request.key_length = static_cast<int>(
      Number(call, "--key-length", 1, analysis::kMaxKeyLength, 0));
  if (call.Has("--variant")) {
    request.variant =
        static_cast<analysis::Variant>(Choose(call, "--variant", kVariants, 0));
  }
  request.blocks = call.Has("--blocks");
  const std::string text = core::CleanText(ReadInput(call, in));
  const BreakOutcome outcome = RunBreak(text, request);
  out << outcome.out;
  if (!outcome.failure.empty()) throw Failure{outcome.failure};
  return kOk;
}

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
            "--blender", "--stream-key", "--key-out", "--blocks"}},
          {"count", {}},
          {"analyse", {"--lang"}},
          {"break",
           {"--mode", "--lang", "--key-length", "--variant", "--blocks"}},
      };
  const auto it = kTaken.find(command);
  if (it == kTaken.end()) return false;
  return option == "--help" || std::find(it->second.begin(), it->second.end(),
                                         option) != it->second.end();
}

bool IsCommand(std::string_view command) {
  return OptionFits(command, "--help");
}

// --- Help ------------------------------------------------------------------

// Columns of a UTF-8 text: its code points.
size_t Columns(std::string_view text) {
  return static_cast<size_t>(std::count_if(
      text.begin(), text.end(),
      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An option's line of the help: `option` and its description from column
// 27 on, wrapped at the blanks so that no line passes column 76.
std::string OptionHelp(std::string_view option, std::string_view description) {
  constexpr size_t kDescriptionColumn = 27;
  constexpr size_t kLastColumn = 76;
  std::string help(option);
  help.append(kDescriptionColumn - Columns(option), ' ');
  size_t column = kDescriptionColumn;
  bool line_start = true;
  size_t from = 0;
  while (from < description.size()) {
    size_t to = description.find(' ', from);
    if (to == std::string_view::npos) to = description.size();
    const std::string_view word = description.substr(from, to - from);
    if (!line_start && column + 1 + Columns(word) > kLastColumn) {
      help += '\n';
      help.append(kDescriptionColumn, ' ');
      column = kDescriptionColumn;
      line_start = true;
    }
    if (!line_start) {
      help += ' ';
      ++column;
    }
    help += word;
    column += Columns(word);
    line_start = false;
    from = to + 1;
  }
  return help + '\n';
}

// The --key-mode names of the key modes that have `property`, as German
// lists them: "a, b und c".
template <typename Property>
std::string ModeList(Property property) {
  std::vector<std::string_view> names;
  for (const core::KeyModeRow& row : core::KeyModes()) {
    if (property(row)) names.push_back(row.command_name);
  }
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " und " : ", ";
    list += names[i];
  }
  return list;
}

// --key-mode and --keyword, from the key mode table.
std::string KeyModeOptionsHelp() {
  std::string modes = "„Key-Verwendung“:";
  const std::span<const core::KeyModeRow> rows = core::KeyModes();
  for (size_t i = 0; i < rows.size(); ++i) {
    modes += std::string(i == 0 ? " " : ", ") + rows[i].command_name + " (" +
             rows[i].name + (i == 0 ? ", Vorgabe)" : ")");
  }
  modes += "; auch 0 bis " + std::to_string(rows.size() - 1);
  return OptionHelp("  -m, --key-mode MODUS", modes) +
         OptionHelp(
             "  -k, --keyword WORT",
             "das Keyword (A–Z, Kleinbuchstaben werden groß); nötig "
             "für " +
                 ModeList([](const auto& row) { return row.needs_keyword; }));
}

// --keyword-use, --running-key and --blender, from the key mode table.
std::string KeywordUseOptionsHelp() {
  std::string forced;
  for (const core::KeyModeRow& row : core::KeyModes()) {
    if (!row.forced_keyword_usage) continue;
    // "a verlangt without, b with".
    forced +=
        std::string(forced.empty() ? "" : ", ") + row.command_name +
        (forced.empty() ? " verlangt " : " ") +
        std::string(
            kKeywordUses[static_cast<int>(*row.forced_keyword_usage)].front());
  }
  return OptionHelp("  -u, --keyword-use U",
                    "„Keyword-Nutzung“: with (Vorgabe) oder without; " +
                        forced + " (das Fenster stellt es ebenso ein)") +
         OptionHelp("      --running-key DATEI",
                    "der Text des Running-Keys (nötig für " +
                        ModeList([](const auto& row) {
                          return row.needs_running_key;
                        }) +
                        "); wird gelesen wie eine Eingabedatei und bereinigt "
                        "wie mit „Running-Key bereinigen“") +
         OptionHelp("  -b, --blender BUCHSTABE",
                    "der „Auto-Key Blender“ (nötig für " +
                        ModeList([](const auto& row) {
                          return row.needs_blender_letter;
                        }) +
                        ")");
}

}  // namespace

std::string HelpText() {
  return R"(Aufruf: vigenere BEFEHL [OPTION]... [DATEI]...

Die Werkbank für Vigenère- und Beaufort-Verschlüsselung als Filter: liest
die DATEIen nacheinander (ohne DATEI oder bei „-“ die Standardeingabe), jede
als UTF-8 (mit oder ohne BOM) oder, wenn sie kein gültiges UTF-8 ist, als
Windows-1252, und schreibt das Ergebnis als UTF-8 auf die Standardausgabe.
Jeder Befehl bereinigt den Text zuerst wie „Text bereinigen“ im Fenster
(nur A–Z, Ziffern als Zahlwörter, Umlaute und ß umschrieben). Die
Ergebnisse sind Byte für Byte die des Fensters.

Befehle:
  clean     den bereinigten Text ausgeben
  encode    verschlüsseln („Arbeitsrichtung“ Encode)
  decode    entschlüsseln („Arbeitsrichtung“ Decode)
  count     Anzahl und Anteil (Prozent) jedes Buchstabens, wie die
            „Statistische Auswertung“
  analyse   Kasiski-, Friedman- und Kappa-Test: Wiederholungen und ihre
            Abstände, Koinzidenzindizes, Koinzidenzraten, Schlüssellänge
  break     eine Vigenère- oder Beaufort-Verschlüsselung ohne Schlüssel
            brechen: Schlüsselart („Key-Verwendung“), Verfahren, Schlüssel
            und Klartext; unbekannte Buchstaben stehen als „?“

Optionen für encode und decode (die Einstellungen des Fensters):
)" + KeyModeOptionsHelp() +
         R"(      --primer WORT        das Startwort des klassischen Auto-Keys (das Feld
                           unter der Keyword-Liste); Vorgabe: das Keyword
  -p, --insert-position N  „... einfügen ab“: Position des Keywords, 1 bis
                           100 (Vorgabe 1)
  -v, --procedure V        „Verfahren“: vigenere (Vorgabe) oder beaufort
  -x, --matrix M           „Matrix-Eintrag“: standard (Vorgabe) oder revers
)" + KeywordUseOptionsHelp() +
         R"(      --seed N             nur encode mit stream: der Schlüsselstrom kommt
                           aus einem Zufallsgenerator mit diesem Startwert
                           (0 bis 4294967295) und ist wiederholbar; ohne
                           --seed aus dem Zufall des Systems wie im Fenster
      --stream-key DATEI   nur decode mit stream: der Schlüssel der
                           Verschlüsselung (etwa von --key-out), den das
                           Fenster im Feld „Aktueller Gesamtschlüssel“
                           nimmt
      --key-out DATEI      schreibt den Schlüsseltext nach dem Lauf (was
                           „Aktueller Gesamtschlüssel“ zeigt) als UTF-8
                           in DATEI

Optionen für analyse und break:
  -l, --lang SPRACHE       Sprache des Klartexts: de (Vorgabe) oder en
      --mode MODUS         nur break: die Schlüsselart, auto (Vorgabe:
                           erkennen), repeater, autokey, extended, running
                           oder stream; findet sich kein glaubhafter
                           Klartext, endet break mit 1 und nennt keinen
                           Schlüssel
      --key-length N       nur break: Länge des Schlüssels oder des
                           Startworts vorgeben (1 bis 40)
      --variant V          nur break: vigenere, vigenere-revers oder
                           beaufort vorgeben; ohne: alle drei versuchen

Weitere Optionen:
      --blocks             clean, encode, decode, break: den Text in
                           Fünfer-Blöcken ausgeben
  -h, --help               diese Hilfe zeigen und beenden
      --version            die Versionsnummer zeigen und beenden

Rückgabewert: 0 bei Erfolg, 1 wenn eine Datei nicht lesbar ist oder der
Lauf mit einer Warnung des Fensters endet (die Warnung steht dann auf der
Standardfehlerausgabe), 2 bei einem falschen Aufruf. Meldungen stehen auf
der Standardfehlerausgabe.

Beispiele:
  vigenere clean brief.txt
  vigenere encode -k ANKER brief.txt > geheim.txt
  vigenere decode -k ANKER geheim.txt
  vigenere encode -m running --running-key buch.txt brief.txt
  vigenere encode -m stream --key-out schluessel.txt brief.txt > geheim.txt
  vigenere decode -m stream --stream-key schluessel.txt geheim.txt
  vigenere break --lang de geheim.txt
  vigenere break --mode autokey geheim.txt
)";
}

namespace {

int RunCall(const std::vector<std::string>& args, std::istream& in,
            std::ostream& out, std::ostream& err, const FilterFiles* files) {
  try {
    Call call = Parse(args);
    call.direct = files;
    if (call.help) {
      out << HelpText();
      return kOk;
    }
    if (call.version) {
      out << "vigenere " << kVersion << '\n';
      return kOk;
    }
    if (call.command.empty()) throw UsageError{"es fehlt der Befehl"};
    for (const auto& [option, value] : call.options) {
      if (IsCommand(call.command) && !OptionFits(call.command, option)) {
        throw UsageError{option + " gilt nicht für " + call.command};
      }
    }
    if (call.command == "clean") return Clean(call, in, out);
    if (call.command == "encode") {
      const int code = Cipher(call, core::kEncode, in, out);
      // The drawn key exists nowhere else once the run is over.
      if (code == kOk && !call.Has("--key-out") &&
          core::KeyModes()[Choose(call, "--key-mode", KeyModeNames(), 0)]
              .draws_key) {
        err << "vigenere: Ohne --key-out DATEI geht der Schlüssel der "
               "Stromchiffre verloren; ohne ihn lässt sich der Geheimtext "
               "nie mehr entschlüsseln.\n";
      }
      return code;
    }
    if (call.command == "decode") return Cipher(call, core::kDecode, in, out);
    if (call.command == "count") return Count(call, in, out);
    if (call.command == "analyse") return Analyse(call, in, out);
    if (call.command == "break") return Break(call, in, out);
    throw UsageError{"unbekannter Befehl „" + call.command + "“"};
  } catch (const UsageError& error) {
    err << "vigenere: " << error.message << "\nMehr mit: vigenere --help\n";
    return kUsage;
  } catch (const Failure& failure) {
    err << "vigenere: " << failure.message << '\n';
    return kFailed;
  } catch (const FilterFailure& failure) {
    err << "vigenere: " << failure.message << '\n';
    return kFailed;
  }
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in,
        std::ostream& out, std::ostream& err) {
  return RunCall(args, in, out, err, nullptr);
}

int Run(const std::vector<std::string>& args, std::istream& in,
        std::ostream& out, std::ostream& err, const FilterFiles& files) {
  return RunCall(args, in, out, err, &files);
}

}  // namespace cli