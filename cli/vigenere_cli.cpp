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
#include "core/cipher.h"
#include "core/frequencies.h"
#include "core/key_text.h"
#include "core/random_source.h"
#include "core/text_cleaning.h"
#include "core/text_encoding.h"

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

const std::vector<std::vector<std::string_view>> kKeyModes = {
    {"repeater", "Key-Repeater"},
    {"autokey", "Auto-Key - Klassisch"},
    {"stream", "Stromchiffre"},
    {"running", "Running-Key"},
    {"extended", "Auto-Key - Erweitert"}};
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
  std::string cleaned = core::CleanText(ReadInput(call, in));
  Print(out, call.Has("--blocks") ? core::FormatBlocks(cleaned) : cleaned);
  return kOk;
}

// "Text bereinigen", "&Alle Eingaben gültig???" and "Verschlüsseln" /
// "Entschlüsseln" with the settings of the call, in the window's order.
int Cipher(const Call& call, core::Direction direction, std::istream& in,
           std::ostream& out) {
  const auto key_mode =
      static_cast<core::KeyMode>(Choose(call, "--key-mode", kKeyModes, 0));
  const int procedure = Choose(call, "--procedure", kProcedures, 0);
  const int matrix = Choose(call, "--matrix", kMatrixEntries, 0);
  int keyword_use = Choose(call, "--keyword-use", kKeywordUses, 1);
  // The window sets and locks "Keyword-Nutzung" as the mode's row says.
  std::optional<int> forced_use;
  if (const core::KeyModeRow* row = core::FindKeyMode(key_mode);
      row != nullptr && row->forced_keyword_usage) {
    forced_use = static_cast<int>(*row->forced_keyword_usage);
  }
  if (forced_use) {
    if (call.Has("--keyword-use") && keyword_use != *forced_use) {
      throw UsageError{std::string("dieser Schlüsselmodus verlangt "
                                   "--keyword-use ") +
                       (*forced_use == 1 ? "with" : "without")};
    }
    keyword_use = *forced_use;
  }

  core::KeySettings settings;
  settings.KeyMode = key_mode;
  settings.Direction = direction;
  settings.Keyword = Keyword(call, "--keyword");
  settings.PrimerText =
      call.Has("--primer") ? Keyword(call, "--primer") : settings.Keyword;
  settings.InsertPosition =
      static_cast<int>(Number(call, "--insert-position", 1, 100, 1));
  const bool needs_keyword = key_mode == core::kKeyRepeater ||
                             key_mode == core::kClassicAutoKey ||
                             key_mode == core::kExtendedAutoKey;
  if (needs_keyword && settings.Keyword.empty()) {
    throw UsageError{"dieser Schlüsselmodus braucht --keyword"};
  }
  if (key_mode == core::kExtendedAutoKey) {
    settings.BlenderLetter = Keyword(call, "--blender");
    if (settings.BlenderLetter.size() != 1) {
      throw UsageError{
          "der erweiterte Auto-Key braucht --blender mit einem "
          "Buchstaben"};
    }
  } else {
    Refuse(call, "--blender", "--key-mode extended");
  }
  // The key files are read once the call is known to be right, each
  // checked here, where a whole reading found its failures.
  std::optional<std::string> running_key_file;
  std::optional<std::string> stream_key_file;
  if (key_mode == core::kRunningKey) {
    running_key_file = call.Get("--running-key");
    if (!running_key_file) {
      throw UsageError{"der Running-Key braucht --running-key DATEI"};
    }
    CheckReadable(*running_key_file);
  } else {
    Refuse(call, "--running-key", "--key-mode running");
  }
  if (core::KeyIsEnteredByUser(key_mode, direction)) {
    // The key memo, where the window takes this key from.
    stream_key_file = call.Get("--stream-key");
    if (!stream_key_file) {
      throw UsageError{
          "die Stromchiffre entschlüsselt nur mit --stream-key "
          "DATEI, dem Schlüssel der Verschlüsselung"};
    }
    CheckReadable(*stream_key_file);
  } else {
    Refuse(call, "--stream-key", "decode --key-mode stream");
  }
  std::unique_ptr<core::RandomSource> random;
  if (key_mode == core::kStreamKey && call.Has("--seed")) {
    random = std::make_unique<core::SeededRandomSource>(
        static_cast<uint32_t>(Number(call, "--seed", 0, UINT32_MAX, 0)));
  } else {
    Refuse(call, "--seed", "--key-mode stream");
    random = std::make_unique<core::SystemRandomSource>();
  }
  const core::BranchChoice choice = core::ChooseBranch(
      static_cast<int>(key_mode), static_cast<int>(direction), procedure,
      keyword_use, matrix);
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

  // "Text bereinigen".
  const std::string input = core::CleanText(ReadInput(call, in));
  // "&Alle Eingaben gültig???".
  core::KeyBuildResult key = core::BuildKeyText(settings, input, *random);
  if (key.Warning != core::KeyWarning::kNone) {
    throw Failure{core::KeyWarningText(key.Warning)};
  }
  // "Verschlüsseln" / "Entschlüsseln".
  if (choice.branch == 0) throw Failure{choice.reason};
  core::CipherResult result =
      core::RunBranch(choice.branch, input, std::move(key.KeyText),
                      settings.Keyword, settings.BlenderLetter);

  if (const std::optional<std::string> path = call.Get("--key-out")) {
    WriteFile(*path, core::Cp1252ToUtf8(result.KeyText));
  }
  Print(out, call.Has("--blocks") ? core::FormatBlocks(result.OutputText)
                                  : result.OutputText);
  return kOk;
}

// The letter counts of the statistics window: count and share of each
// letter in the cleaned text.
int Count(const Call& call, std::istream& in, std::ostream& out) {
  if (call.direct != nullptr) {
    const std::optional<int> code = StreamCount(call.files, *call.direct);
    if (code) return *code;
  }
  const std::string text = core::CleanText(ReadInput(call, in));
  const auto frequencies = core::EvaluateFrequencies(
      text, {}, static_cast<int64_t>(text.size()), ',');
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
  -m, --key-mode MODUS     „Key-Verwendung“: repeater (Key-Repeater,
                           Vorgabe), autokey (Auto-Key - Klassisch), stream
                           (Stromchiffre), running (Running-Key), extended
                           (Auto-Key - Erweitert); auch 0 bis 4
  -k, --keyword WORT       das Keyword (A–Z, Kleinbuchstaben werden groß);
                           nötig für repeater, autokey und extended
      --primer WORT        das Startwort des klassischen Auto-Keys (das Feld
                           unter der Keyword-Liste); Vorgabe: das Keyword
  -p, --insert-position N  „... einfügen ab“: Position des Keywords, 1 bis
                           100 (Vorgabe 1)
  -v, --procedure V        „Verfahren“: vigenere (Vorgabe) oder beaufort
  -x, --matrix M           „Matrix-Eintrag“: standard (Vorgabe) oder revers
  -u, --keyword-use U      „Keyword-Nutzung“: with (Vorgabe) oder without;
                           running verlangt without, extended with (das
                           Fenster stellt es ebenso ein)
      --running-key DATEI  der Text des Running-Keys (nötig für running);
                           wird gelesen wie eine Eingabedatei und bereinigt
                           wie mit „Running-Key bereinigen“
  -b, --blender BUCHSTABE  der „Auto-Key Blender“ (nötig für extended)
      --seed N             nur encode mit stream: der Schlüsselstrom kommt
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
          Choose(call, "--key-mode", kKeyModes, 0) ==
              static_cast<int>(core::kStreamKey)) {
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