#include "cli/break_command.h"

#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "cli/cipher_input.h"
#include "cli/files.h"
#include "cli/vigenere_cli.h"
#include "core/analysis/autokey_attack.h"
#include "core/analysis/extended_autokey_attack.h"
#include "core/analysis/key_mode_recognition.h"
#include "core/analysis/plausibility.h"
#include "core/analysis/repeater_attack.h"
#include "core/analysis/running_key_attack.h"
#include "core/analysis/variant_settings.h"
#include "core/blocks.h"
#include "core/branches.h"
#include "core/cipher_letters.h"
#include "core/key_modes.h"
#include "core/piecewise_cipher.h"
#include "core/random_source.h"
#include "core/text_encoding.h"

namespace cli {
namespace {

namespace analysis = core::analysis;

std::string ModeLine(core::KeyMode mode) {
  return std::string("Schlüsselart: ") + core::FindKeyMode(mode)->name + "\n";
}

// A stream of letters as the request shows it: in groups of five, in the
// cipher text's layout, or as it is.
std::string Shown(const std::string& letters, const BreakRequest& request) {
  if (request.layout != nullptr) {
    std::string laid_out = core::KeepLayout(*request.layout, letters);
    if (!laid_out.empty() && laid_out.back() == '\n') laid_out.pop_back();
    return laid_out;
  }
  return request.blocks ? core::FormatBlocks(letters) : letters;
}

std::string PlainLines(const std::string& plain, const BreakRequest& request) {
  return "Klartext:\n" + Shown(plain, request) + "\n";
}

std::string NoPlainText(analysis::Language language) {
  return std::string(
             "kein Klartext gefunden: keine Lösung ergibt einen "
             "glaubhaften Text in der Sprache ") +
         analysis::LanguageName(language) + ".";
}

BreakOutcome Repeater(const analysis::BreakResult& r,
                      const BreakRequest& request) {
  BreakOutcome outcome;
  outcome.out = ModeLine(core::kKeyRepeater);
  outcome.mode = core::kKeyRepeater;
  if (!analysis::IsPlausibleBreak(r, request.language)) {
    outcome.failure = NoPlainText(request.language);
    return outcome;
  }
  outcome.out += "Schlüssellänge: " + std::to_string(r.key_length) + "\n";
  outcome.out +=
      std::string("Verfahren: ") + analysis::VariantName(r.variant) + "\n";
  outcome.out += "Schlüssel: " + r.key + "\n";
  // Only a keyword set in from a later position has the line, so that
  // the lines of position 1 stay as they were.
  if (r.insert_position > 1) {
    outcome.out +=
        "Einfügeposition: " + std::to_string(r.insert_position) + "\n";
  }
  outcome.out += "Zuverlässigkeit: " + Decimal(r.confidence, 2) + "\n";
  outcome.plain_at = outcome.out.size();
  outcome.decoding =
      analysis::DecodingSettings(r.variant, r.key, r.insert_position);
  outcome.out += PlainLines(r.plaintext, request);
  return outcome;
}

BreakOutcome AutoKey(const analysis::AutoKeyResult& r,
                     const BreakRequest& request) {
  BreakOutcome outcome;
  outcome.out = ModeLine(core::kClassicAutoKey);
  outcome.mode = core::kClassicAutoKey;
  if (!r.ok) {
    outcome.failure = NoPlainText(request.language);
    return outcome;
  }
  outcome.out +=
      "Länge des Startworts: " + std::to_string(r.primer_length) + "\n";
  outcome.out +=
      std::string("Verfahren: ") + analysis::VariantName(r.variant) + "\n";
  outcome.out += "Startwort: " + r.primer + "\n";
  outcome.out += "Zuverlässigkeit: " + Decimal(r.confidence, 2) + "\n";
  outcome.plain_at = outcome.out.size();
  // The primer as keyword, in the classic auto-key's own mode.
  core::KeySettings decoding = analysis::DecodingSettings(r.variant, r.primer);
  decoding.KeyMode = core::kClassicAutoKey;
  outcome.decoding = decoding;
  outcome.out += PlainLines(r.plaintext, request);
  return outcome;
}

std::string Sure(bool known) { return known ? "" : " (unsicher)"; }

BreakOutcome Extended(const analysis::ExtendedAutoKeyResult& r,
                      const BreakRequest& request) {
  BreakOutcome outcome;
  outcome.out = ModeLine(core::kExtendedAutoKey);
  outcome.mode = core::kExtendedAutoKey;
  if (!r.ok) {
    outcome.failure = NoPlainText(request.language);
    return outcome;
  }
  std::string& out = outcome.out;
  out += std::string("Verfahren: ") + analysis::VariantName(r.variant) + "\n";
  out += "Einfügeposition: " + std::to_string(r.insert_position) +
         Sure(r.insert_position_known) +
         (r.insert_position_may_be_one
              ? " (oder 1 mit einem Keyword-Buchstaben mehr, der ohne Wirkung "
                "bleibt)"
              : "") +
         "\n";
  out += "Keyword-Länge: " + std::to_string(r.keyword_length) +
         Sure(r.keyword_length_known) + "\n";
  out += "Keyword: " + r.keyword + "\n";
  out += std::string("Blender: ") + r.blender + "\n";
  out += "Zuverlässigkeit: " + Decimal(r.confidence, 2) + "\n";
  out += "Bekannte Buchstaben: " + std::to_string(r.known_letters) + " von " +
         std::to_string(r.plaintext.size()) + "\n";
  for (const analysis::UnknownStretch& s : r.unknown) {
    out += "Unbekannt: ";
    out += s.count == 1 ? "Position " + std::to_string(s.first + 1)
                        : "Positionen " + std::to_string(s.first + 1) +
                              " bis " + std::to_string(s.first + s.count);
    out += std::string(", ") + analysis::UnknownReasonText(s.reason) + "\n";
  }
  out += PlainLines(r.plaintext, request);
  return outcome;
}

BreakOutcome Running(const analysis::RunningKeyResult& r,
                     const BreakRequest& request) {
  BreakOutcome outcome;
  outcome.out = ModeLine(core::kRunningKey);
  outcome.mode = core::kRunningKey;
  if (!analysis::IsPlausibleRunningKey(r, request.language)) {
    outcome.failure = NoPlainText(request.language);
    return outcome;
  }
  std::string& out = outcome.out;
  out += std::string("Verfahren: ") + analysis::VariantName(r.variant) + "\n";
  out += "Sichere Buchstaben: " + Decimal(100.0 * r.trusted_share, 0) + " %\n";
  // Which of the two streams was the message the cipher text cannot say.
  out += "Klartext und Schlüsseltext lassen sich vertauschen.\n";
  if (request.letters > static_cast<int64_t>(r.plaintext.size())) {
    out += "Gesucht: die ersten " + Grouped(r.plaintext.size()) + " von " +
           Grouped(request.letters) +
           " Buchstaben (ein Schlüsseltext lässt sich nur Buchstabe für "
           "Buchstabe lesen)\n";
  }
  outcome.plain_at = out.size();
  outcome.running_plain = r.plaintext;
  outcome.running_key = r.key_text;
  out += PlainLines(r.plaintext, request);
  out += "Schlüsseltext:\n" + Shown(r.key_text, request) + "\n";
  return outcome;
}

// The evidence that a text is a random stream.
BreakOutcome Stream(analysis::KeyModeEvidence e, const BreakRequest& request,
                    bool recognised) {
  if (request.total_counts != nullptr) {
    analysis::TakeWholeTextCounts(*request.total_counts, e);
  }
  BreakOutcome outcome;
  outcome.out = ModeLine(core::kStreamKey);
  outcome.mode = core::kStreamKey;
  std::string& out = outcome.out;
  const double language_ic =
      analysis::StatsFor(request.language).index_of_coincidence;
  out += "Koinzidenzindex: " + Decimal(e.index_of_coincidence, 4) +
         " (Zufall " + Decimal(analysis::kRandomIndexOfCoincidence, 4) + ", " +
         analysis::LanguageName(request.language) + " " +
         Decimal(language_ic, 4) + ")\n";
  const std::string looked = e.letters > analysis::kStatisticsLetters
                                 ? " (in den ersten " +
                                       Grouped(analysis::kStatisticsLetters) +
                                       " Buchstaben)"
                                 : "";
  out += "Höchster Spaltenindex: " + Decimal(e.best_column_index, 4) +
         " bei Periode " + std::to_string(e.best_period) + looked + "\n";
  out += "Höchster Index der Differenzen: " + Decimal(e.best_lag_index, 4) +
         " bei Abstand " + std::to_string(e.best_lag) + looked + "\n";
  if (recognised) {
    out +=
        "Anpassung der Angriffe an die Sprache (0 Zufall, 1 Sprache): "
        "Key-Repeater " +
        Decimal(e.repeater_fit, 2) + ", Auto-Key - Klassisch " +
        Decimal(e.autokey_fit, 2) + ", Auto-Key - Erweitert " +
        Decimal(e.extended_fit, 2) + "\n";
  }
  outcome.failure =
      "kein Klartext gefunden: der Geheimtext verhält sich wie zufällige "
      "Buchstaben, ohne Schlüssel lässt er sich nicht lesen.";
  return outcome;
}

// The options every attack takes from the request: language and variant.
template <typename Options>
Options OptionsOf(const BreakRequest& request) {
  Options options;
  options.language = request.language;
  options.variant = request.variant;
  options.progress = request.progress;
  return options;
}

// The attack on one key mode, as --mode with the mode's --key-mode name
// asks for it.
struct Attack {
  core::KeyMode mode;
  BreakOutcome (*run)(std::string_view letters, const BreakRequest& request);
};

// In the order --mode lists them after "auto". A key mode without an
// attack of its own is not among them.
constexpr Attack kAttacks[] = {
    {core::kKeyRepeater,
     [](std::string_view letters, const BreakRequest& request) {
       auto options = OptionsOf<analysis::BreakOptions>(request);
       options.key_length = request.key_length;
       options.total_letters = request.total_letters;
       return Repeater(analysis::BreakRepeater(letters, options), request);
     }},
    {core::kClassicAutoKey,
     [](std::string_view letters, const BreakRequest& request) {
       auto options = OptionsOf<analysis::AutoKeyOptions>(request);
       options.primer_length = request.key_length;
       return AutoKey(analysis::BreakAutoKey(letters, options), request);
     }},
    {core::kExtendedAutoKey,
     [](std::string_view letters, const BreakRequest& request) {
       return Extended(
           analysis::BreakExtendedAutoKey(
               letters, OptionsOf<analysis::ExtendedAutoKeyOptions>(request)),
           request);
     }},
    {core::kRunningKey,
     [](std::string_view letters, const BreakRequest& request) {
       if (request.running_letters > 0) {
         letters = letters.substr(0, request.running_letters);
       }
       return Running(
           analysis::BreakRunningKey(
               letters, OptionsOf<analysis::RunningKeyOptions>(request)),
           request);
     }},
    {core::kStreamKey,
     [](std::string_view letters, const BreakRequest& request) {
       return Stream(analysis::KeyModeStatistics(letters, request.language),
                     request, false);
     }},
};

// The letters of a long cipher text as the text is read again, a block at
// a time: `decode` turns each block's cipher letters (A-Z) into as many
// letters, shown as Shown shows a whole text (the layout's last line break
// dropped, the blocks counted on across the blocks read), then a line
// break. `letters`: how many the first reading found.
using BlockDecoder = std::function<void(std::string_view cipher, char* out)>;
void WriteShown(CipherFiles& files, int64_t letters, bool blocks, bool layout,
                std::ostream& out, ProgressLine* progress,
                const BlockDecoder& decode) {
  std::string cipher_letters;
  std::string plain;
  std::string shown;
  std::size_t current = std::string::npos;
  int64_t done = 0;         // letters shown in blocks
  int64_t decoded = 0;      // letters of the second reading
  bool line_break = false;  // held back: the layout's last one is dropped
  // A file that grew or shrank between the readings: what was written is
  // not its plain text.
  const Failure changed{
      "Die Eingabe hat sich zwischen dem ersten und dem zweiten Lesen "
      "geändert; der ausgegebene Klartext passt nicht zu ihr."};
  files.ReadAgain(
      [&](std::size_t file, bool utf8, std::string_view bytes) {
        const bool file_start = file != current;
        current = file;
        cipher_letters.clear();
        for (const char c : bytes) {
          if (core::IsCipherLetter(c)) {
            cipher_letters.push_back(c >= 'a' ? static_cast<char>(c - 'a' + 'A')
                                              : c);
          }
        }
        decoded += static_cast<int64_t>(cipher_letters.size());
        if (decoded > letters) throw changed;
        plain.resize(cipher_letters.size());
        if (!plain.empty()) decode(cipher_letters, plain.data());
        errno = 0;
        if (layout) {
          if (!utf8) {
            shown = core::KeepLayout(core::Cp1252ToUtf8(bytes), plain);
          } else {
            if (file_start && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
              bytes.remove_prefix(3);
            }
            shown = core::KeepLayout(bytes, plain);
          }
          if (shown.empty()) return;
          if (line_break) out << '\n';
          line_break = shown.back() == '\n';
          out.write(shown.data(), static_cast<std::streamsize>(
                                      shown.size() - (line_break ? 1 : 0)));
        } else if (blocks) {
          shown.clear();
          for (const char c : plain) {
            if (done > 0 && done % 5 == 0) shown.push_back(' ');
            shown.push_back(c);
            ++done;
          }
          out << shown;
        } else {
          out << plain;
        }
        if (!out) throw Failure{CannotWriteOutput(errno)};
      },
      progress);
  if (decoded != letters) throw changed;
  out << '\n';
}

// The plain text of a long cipher text through the engine's piecewise
// decoding with the settings found. False when the settings cannot decode
// in pieces; nothing is written then.
bool WritePlain(CipherFiles& files, const core::KeySettings& settings,
                int64_t letters, const BreakRequest& request, bool layout,
                std::ostream& out, ProgressLine* progress) {
  const int branch = core::ChooseBranch(settings).branch;
  if (branch == 0 ||
      core::NeedOf(settings, branch) == core::PiecewiseNeed::kWholeText ||
      core::PiecewiseWarning(settings, static_cast<std::size_t>(letters), 0) !=
          core::KeyWarning::kNone) {
    return false;
  }
  core::InputSummary summary;
  summary.length = static_cast<std::size_t>(letters);
  // Decoding a key repeater or an auto-key draws nothing.
  core::SeededRandomSource random(1);
  core::PiecewiseCipher cipher(settings, branch, summary, random);
  out << "Klartext:\n";
  WriteShown(files, letters, request.blocks, layout, out, progress,
             [&](std::string_view cipher_letters, char* plain) {
               cipher.Feed(cipher_letters, {}, plain, nullptr);
             });
  return true;
}

// The letters of `found` over the first letters of the text, "?" over the
// rest (KeepLayout's mark of a letter not known).
BlockDecoder Known(const std::string& found) {
  return [&found, at = std::size_t{0}](std::string_view cipher,
                                       char* out) mutable {
    for (std::size_t i = 0; i < cipher.size(); ++i, ++at) {
      out[i] = at < found.size() ? found[at] : '?';
    }
  };
}

// Why a long text (more letters than were kept) cannot be broken: only
// one letter over and over.
std::string UnbreakableLong(const CipherText& text) {
  const auto letters = std::count_if(text.counts.begin(), text.counts.end(),
                                     [](int64_t count) { return count > 0; });
  if (letters > 1) return "";
  return "kein Klartext gefunden: der Text ist ein einziger Buchstabe („" +
         text.letters.substr(0, 1) + "“), " + Grouped(text.letter_count) +
         "-mal wiederholt; jeder Schlüssel, der ihn ergibt, ist gleich gut.";
}

}  // namespace

const std::vector<std::string_view>& BreakModes() {
  static const std::vector<std::string_view> modes = [] {
    std::vector<std::string_view> names = {"auto"};
    for (const Attack& attack : kAttacks) {
      names.push_back(core::FindKeyMode(attack.mode)->command_name);
    }
    return names;
  }();
  return modes;
}

std::string Unbreakable(std::string_view letters) {
  // As few letters as the analysis window needs to tell a key mode.
  constexpr std::size_t kFewest = 20;
  const std::string failed = "kein Klartext gefunden: ";
  if (letters.empty()) {
    return failed + "der Text hat keinen Buchstaben A–Z.";
  }
  if (letters.size() < kFewest) {
    return failed + "zu wenige Buchstaben zum Brechen: der Text hat " +
           (letters.size() == 1
                ? std::string("einen Buchstaben")
                : std::to_string(letters.size()) + " Buchstaben") +
           " A–Z, es braucht mindestens " + std::to_string(kFewest) + ".";
  }
  if (letters.find_first_not_of(letters.front()) == std::string_view::npos) {
    return failed + "der Text ist ein einziger Buchstabe („" +
           std::string(1, letters.front()) + "“), " +
           Grouped(static_cast<int64_t>(letters.size())) +
           "-mal wiederholt; jeder Schlüssel, der ihn ergibt, ist gleich "
           "gut.";
  }
  return "";
}

BreakOutcome RunBreak(std::string_view letters, const BreakRequest& given) {
  BreakRequest request = given;
  request.letters =
      std::max(static_cast<int64_t>(letters.size()), given.total_letters);
  for (const Attack& attack : kAttacks) {
    if (request.mode == core::FindKeyMode(attack.mode)->command_name) {
      return attack.run(letters, request);
    }
  }
  auto options = OptionsOf<analysis::KeyModeOptions>(request);
  options.key_length = request.key_length;
  options.running_letters = request.running_letters;
  options.total_letters = request.total_letters;
  const analysis::KeyModeResult r =
      analysis::RecogniseKeyMode(letters, options);
  switch (r.mode) {
    case core::kKeyRepeater:
      return Repeater(r.repeater, request);
    case core::kClassicAutoKey:
      return AutoKey(r.autokey, request);
    case core::kExtendedAutoKey:
      return Extended(r.extended, request);
    case core::kRunningKey:
      return Running(r.running, request);
    default:
      break;
  }
  return Stream(r.evidence, request, true);
}

}  // namespace cli

namespace cli {

int BreakCipherText(const Call& call, std::istream& in, std::ostream& out,
                    std::ostream& err, BreakRequest request, bool layout) {
  ProgressLine progress(err, ErrorIsTerminal(call), "break");
  CipherFiles files(call, in);
  const CipherText text = files.Read(kBreakSearchLetters, layout, &progress);
  progress.Wipe();
  NoteSkipped(err, text.skipped);
  const bool whole =
      text.letter_count <= static_cast<int64_t>(text.letters.size());
  const std::string why =
      whole ? Unbreakable(text.letters) : UnbreakableLong(text);
  if (!why.empty()) throw Failure{why};
  request.progress = progress.Callback();
  // Without a cancel button a running key is searched on its first letters
  // only (see kToolRunningLetters).
  request.running_letters = kToolRunningLetters;
  if (whole) {
    // Every letter is here: the lines as RunBreak gives them.
    if (layout) request.layout = &text.layout;
    const BreakOutcome outcome = RunBreak(text.letters, request);
    out << outcome.out;
    if (!outcome.failure.empty()) throw Failure{outcome.failure};
    return kOk;
  }
  BreakRequest first = request;
  first.total_letters = text.letter_count;
  first.total_counts = &text.counts;
  // The plain text of the first letters is not shown: only the key lines
  // are taken, or the whole of a mode that has no plain text beyond them.
  first.layout = nullptr;
  BreakOutcome outcome = RunBreak(text.letters, first);
  if (!outcome.failure.empty()) {
    out << outcome.out;
    throw Failure{outcome.failure};
  }
  // The lines that follow do not share the terminal with the progress
  // line; the decoding shows its progress only where the plain text goes
  // elsewhere.
  progress.Wipe();
  if (outcome.decoding) {
    out << std::string_view(outcome.out).substr(0, outcome.plain_at);
    const bool out_on_terminal =
        call.direct != nullptr && isatty(STDOUT_FILENO) == 1;
    if (WritePlain(files, *outcome.decoding, text.letter_count, request, layout,
                   out, out_on_terminal ? nullptr : &progress)) {
      return kOk;
    }
    // Not reached with the settings the attacks give: no repeater or
    // auto-key setting needs the whole text.
    throw Failure{"die Entschlüsselung in Blöcken ist nicht möglich."};
  }
  if (outcome.mode == core::kRunningKey && layout) {
    // Both streams of the first letters in the layout of the whole text,
    // the letters beyond them "?", each from a reading of its own.
    out << std::string_view(outcome.out).substr(0, outcome.plain_at);
    out << "Klartext:\n";
    WriteShown(files, text.letter_count, false, true, out, nullptr,
               Known(outcome.running_plain));
    out << "Schlüsseltext:\n";
    WriteShown(files, text.letter_count, false, true, out, nullptr,
               Known(outcome.running_key));
    return kOk;
  }
  if (outcome.mode == core::kStreamKey || outcome.mode == core::kRunningKey) {
    // No plain text, or that of the first letters the running key was
    // searched on: the lines stand as they are.
    out << outcome.out;
    return kOk;
  }
  // The extended auto-key decodes from the end of the text backwards: it
  // reads the text whole.
  const CipherText all = files.ReadAllAgain(layout);
  if (layout) request.layout = &all.layout;
  outcome = RunBreak(all.letters, request);
  out << outcome.out;
  if (!outcome.failure.empty()) throw Failure{outcome.failure};
  return kOk;
}

}  // namespace cli
