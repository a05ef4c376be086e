#include "cli/break_command.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/cipher_input.h"
#include "cli/files.h"
#include "core/analysis/autokey_attack.h"
#include "core/analysis/extended_autokey_attack.h"
#include "core/analysis/key_mode_recognition.h"
#include "core/analysis/plausibility.h"
#include "core/analysis/repeater_attack.h"
#include "core/analysis/running_key_attack.h"
#include "core/blocks.h"
#include "core/cipher_letters.h"
#include "core/key_modes.h"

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
  BreakOutcome outcome{ModeLine(core::kKeyRepeater), ""};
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
  outcome.out += PlainLines(r.plaintext, request);
  return outcome;
}

BreakOutcome AutoKey(const analysis::AutoKeyResult& r,
                     const BreakRequest& request) {
  BreakOutcome outcome{ModeLine(core::kClassicAutoKey), ""};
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
  outcome.out += PlainLines(r.plaintext, request);
  return outcome;
}

std::string Sure(bool known) { return known ? "" : " (unsicher)"; }

BreakOutcome Extended(const analysis::ExtendedAutoKeyResult& r,
                      const BreakRequest& request) {
  BreakOutcome outcome{ModeLine(core::kExtendedAutoKey), ""};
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
  BreakOutcome outcome{ModeLine(core::kRunningKey), ""};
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
  out += PlainLines(r.plaintext, request);
  out += "Schlüsseltext:\n" + Shown(r.key_text, request) + "\n";
  return outcome;
}

// The evidence that a text is a random stream.
BreakOutcome Stream(const analysis::KeyModeEvidence& e,
                    const BreakRequest& request, bool recognised) {
  BreakOutcome outcome{ModeLine(core::kStreamKey), ""};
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
  request.letters = static_cast<int64_t>(letters.size());
  for (const Attack& attack : kAttacks) {
    if (request.mode == core::FindKeyMode(attack.mode)->command_name) {
      return attack.run(letters, request);
    }
  }
  auto options = OptionsOf<analysis::KeyModeOptions>(request);
  options.key_length = request.key_length;
  options.running_letters = request.running_letters;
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
