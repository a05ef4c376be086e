#include "cli/commands.h"

#include <errno.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/break_command.h"
#include "cli/cipher_input.h"
#include "cli/files.h"
#include "cli/key_file.h"
#include "cli/vigenere_cli.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"
#include "core/blocks.h"
#include "core/branches.h"
#include "core/cipher_letters.h"
#include "core/error_reason.h"
#include "core/frequencies.h"
#include "core/key_modes.h"
#include "core/random_source.h"
#include "core/text_cleaning.h"
#include "core/text_encoding.h"
#include "core/workbench_session.h"
#include "core/working_texts.h"

namespace cli {
namespace {

namespace analysis = core::analysis;

// The three tests look at the first letters of a longer text: a MiB of
// letters takes them about 70 ms, and the key length shows long before
// (a column of a 40-letter key then holds 26,000 letters).
constexpr std::size_t kAnalysedLetters = std::size_t{1} << 20;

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

// An option that the chosen settings do not use.
void Refuse(const Call& call, const std::string& option,
            const std::string& only_with) {
  if (call.Has(option)) {
    throw UsageError{option + " gilt nur mit " + only_with};
  }
}

analysis::Language LanguageOf(const Call& call) {
  return static_cast<analysis::Language>(Choose(call, "--lang", kLanguages, 0));
}

// The key file would be standard output (`> F` with --key-out F,
// --key-out /dev/stdout), which carries the text: one would overwrite the
// other.
void RefuseStandardOutput(const Call& call, const std::string& path) {
  if (call.direct == nullptr) return;
  struct stat key {};
  struct stat output {};
  if (stat(path.c_str(), &key) == 0 &&
      fstat(call.direct->output, &output) == 0 && key.st_dev == output.st_dev &&
      key.st_ino == output.st_ino) {
    throw UsageError{"--key-out " + Quoted(path) +
                     " ist die Standardausgabe, die schon den Text trägt; "
                     "der Schlüssel braucht eine eigene DATEI"};
  }
}

// Whether `path` names the pipe or terminal of standard input
// (/dev/stdin, /proc/self/fd/0): read as a key, it leaves the input
// nothing. A regular file opens afresh from its start and may be both.
bool IsStandardInputStream(const Call& call, const std::string& path) {
  if (call.direct == nullptr) return false;
  struct stat key {};
  struct stat input {};
  return stat(path.c_str(), &key) == 0 &&
         fstat(call.direct->input, &input) == 0 && !S_ISREG(input.st_mode) &&
         key.st_dev == input.st_dev && key.st_ino == input.st_ino;
}

// A text larger than the memory the run may take; the large blocks are
// what failed, so the message itself still finds room.
std::string OutOfMemory(const KeyFile* key_out) {
  std::string message = core::ErrorReason(ENOMEM);
  if (key_out != nullptr) message += " " + key_out->Untouched();
  return message;
}

void PrintList(std::ostream& out, const std::vector<int>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    out << (i == 0 ? "" : " ") << values[i];
  }
}

}  // namespace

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

int Cipher(const Call& call, core::Direction direction, std::istream& in,
           std::ostream& out, bool* no_letters) {
  for (const char* option : {"--running-key", "--stream-key", "--key-out"}) {
    if (call.Get(option) == "") {
      throw UsageError{std::string(option) +
                       ": ein leeres Wort ist kein "
                       "Dateiname"};
    }
  }
  // "-" is standard input or output everywhere; standard output carries
  // the text already.
  if (call.Get("--key-out") == "-") {
    throw UsageError{
        "--key-out - ginge auf die Standardausgabe, die schon den Text "
        "trägt; der Schlüssel braucht eine eigene DATEI"};
  }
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
  // The window's rule: an empty start word leaves the classic auto-key
  // with the text as its only key, which nothing decodes again. Decoding
  // with it has no start to undo either: the text it gives is none.
  if (core::WorkbenchSession::RefuseKeySettings(settings).warned() ||
      (settings.KeyMode == core::kClassicAutoKey &&
       settings.PrimerText.empty())) {
    throw UsageError{subject +
                     std::string(" braucht ein Startwort: --primer darf "
                                 "nicht leer sein")};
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
  // Standard input can be read once, by one of the two: the input or a key.
  // An input named /dev/stdin reads the same pipe as "-".
  const bool input_is_standard =
      call.files.empty() ||
      std::any_of(call.files.begin(), call.files.end(),
                  [&call](const std::string& file) {
                    return file == "-" || IsStandardInputStream(call, file);
                  });
  auto one_standard_input = [&](const std::string& option,
                                const std::string& path) {
    if (input_is_standard &&
        (path == "-" || IsStandardInputStream(call, path))) {
      throw UsageError{option + " " + (path == "-" ? path : Quoted(path)) +
                       " und die Eingabe lesen beide die Standardeingabe; "
                       "nur eines von beiden kann sie sein (die Eingabe als "
                       "DATEI nennen)"};
    }
  };
  if (mode.needs_running_key) {
    running_key_file = call.Get("--running-key");
    if (!running_key_file) {
      throw UsageError{subject + " braucht --running-key DATEI"};
    }
    one_standard_input("--running-key", *running_key_file);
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
    one_standard_input("--stream-key", *stream_key_file);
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
  // --layout decodes the letters A-Z alone and puts them back into the
  // cipher text's places: the text is read whole.
  const bool layout = call.Has("--layout");
  if (layout && call.Has("--blocks")) {
    throw UsageError{"--layout und --blocks schließen einander aus"};
  }
  std::optional<KeyFile> key_file;
  if (const std::optional<std::string> path = call.Get("--key-out")) {
    RefuseStandardOutput(call, *path);
    key_file.emplace(*path);
  }
  KeyFile* const key_out = key_file ? &*key_file : nullptr;
  // The run up to its last byte of output; the key file takes the place of
  // the old one only after it.
  const auto run = [&] {
    if (call.direct != nullptr && choice.branch != 0 && !layout) {
      if (StreamCipher(
              {settings, choice.branch, call.files, running_key_file,
               stream_key_file, key_out, call.Has("--blocks"), no_letters},
              *random, *call.direct)) {
        return;
      }
    }
    if (running_key_file) {
      // As "Running-Key bereinigen" leaves it in its memo.
      settings.RunningKeyText =
          core::CleanText(core::DecodeText(ReadBytes(*running_key_file, in)));
    }
    if (stream_key_file) {
      settings.EnteredKeyText =
          core::DecodeText(ReadBytes(*stream_key_file, in));
    }

    // "Text bereinigen"; with --layout the cipher letters as they are, and
    // their places.
    std::optional<CipherText> cipher;
    if (layout) {
      cipher = ReadCipherText(call, in, std::string::npos, true);
      session.CleanInput(cipher->letters);
    } else {
      session.CleanInput(ReadInput(call, in));
    }
    const auto print = [&](const std::string& output) {
      // errno of a write that fails, here or in the flush below.
      errno = 0;
      if (!cipher) {
        Print(out, call.Has("--blocks") ? session.Blocks(output) : output);
        return;
      }
      std::string laid_out = core::KeepLayout(cipher->layout, output);
      if (!laid_out.empty() && laid_out.back() == '\n') laid_out.pop_back();
      out << laid_out << '\n';
    };
    if (texts.InputText.empty()) {
      // No letters in, an empty line out, as a filter has it, whatever the
      // key mode; the key of no letters is empty too. The settings
      // themselves must still have a branch.
      if (choice.branch == 0) throw Failure{choice.reason};
      if (no_letters != nullptr) *no_letters = true;
      if (key_out != nullptr) key_out->Write("\n");
      print("");
    } else {
      // "&Alle Eingaben gültig???".
      if (const core::StepOutcome built = session.BuildKey(*random);
          built.warned()) {
        throw Failure{built.text};
      }
      // "Verschlüsseln" / "Entschlüsseln".
      if (const core::StepOutcome run = session.RunCipher(); run.warned()) {
        throw Failure{run.text};
      }
      if (key_out != nullptr) {
        key_out->Write(texts.KeyText);
        key_out->Write("\n");
      }
      print(texts.OutputText);
    }
    out.flush();
    if (!out) throw Failure{CannotWriteOutput(errno)};
  };
  try {
    run();
    if (key_out != nullptr) key_out->Commit();
  } catch (Failure& failure) {
    if (key_out != nullptr) failure.message += " " + key_out->Untouched();
    throw;
  } catch (FilterFailure& failure) {
    if (key_out != nullptr) failure.message += " " + key_out->Untouched();
    throw;
  } catch (const std::bad_alloc&) {
    throw Failure{OutOfMemory(key_out)};
  }
  return kOk;
}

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

int Analyse(const Call& call, std::istream& in, std::ostream& out,
            std::ostream& err) {
  const analysis::Language language = LanguageOf(call);
  CipherText text;
  {
    ProgressLine progress(err, ErrorIsTerminal(call), "analyse");
    text = ReadCipherText(call, in, kAnalysedLetters, false, &progress);
  }
  NoteSkipped(err, text.skipped);
  const std::string& letters = text.letters;
  out << "Buchstaben: " << text.letter_count << '\n';
  if (text.letter_count > static_cast<int64_t>(letters.size())) {
    out << "Ausgewertet: die ersten " << Grouped(letters.size()) << " von "
        << Grouped(text.letter_count) << " Buchstaben\n";
  }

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

int Break(const Call& call, std::istream& in, std::ostream& out,
          std::ostream& err) {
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
  const bool layout = call.Has("--layout");
  if (layout && request.blocks) {
    throw UsageError{"--layout und --blocks schließen einander aus"};
  }
  return BreakCipherText(call, in, out, err, std::move(request), layout);
}

}  // namespace cli
