// "Schlüsselart" on the page "Schlüsselsuche": the key mode chosen or
// recognised, its lamps beside what the attack achieved, and one display
// per key mode.
#include <cmath>
#include <string>
#include <vector>

#include "core/analysis/variant_settings.h"
#include "ui/analysis_window/analysis_window.h"
#include "ui/analysis_window/display_text.h"

namespace analysis = core::analysis;
using analysis_display::Confidence;
using analysis_display::Decimal;

// Item 0 and an empty selection (index -1) both mean that no mode is forced. Each later item
// stands for the enum value one lower, so item 3 yields mode value 2; the combo box must therefore
// list the modes in the enum's numeric order behind its one leading entry.
std::optional<core::KeyMode> AnalysisWindow::chosen_mode() const {
  const int item = ComboBox1->currentIndex();
  if (item <= 0) return std::nullopt;
  return static_cast<core::KeyMode>(item - 1);
}

// Fixed letters and hits were worked out under the previous mode, so they go before Analyse runs
// again. The button for fixing a hit goes off with them, as it has no row left to act on. Without
// letters only the panel changes.
void AnalysisWindow::KeyModeChosen() {
  fixed_plain_.clear();
  hits_.clear();
  ListBox2->setItems({});
  BitBtn8->setEnabled(false);
  // An empty optional compares unequal to kRunningKey, so "no mode chosen" gets the ordinary
  // keyword panel.
  ShowTextKeyPanel(chosen_mode() == core::kRunningKey);
  if (!letters_.empty()) Analyse(false);
}

// Swaps the keyword panel for the text-key panel and resets the two captions to their defaults.
// The auto-key displays put their own caption on StaticText15, so each display method here calls
// this first: that way a caption from the last result cannot linger, and the new one is not
// overwritten.
void AnalysisWindow::ShowTextKeyPanel(bool text_key) {
  GroupBox6->setVisible(!text_key);
  GroupBox7->setVisible(text_key);
  Edit1->setEnabled(!text_key);
  UpDown1->setEnabled(!text_key);
  StaticText15->setCaption(text_key ? QStringLiteral("Gefundener Schlüsseltext")
                                    : QStringLiteral("Gefundenes Keyword"));
  StaticText20->setCaption(
      text_key ? QStringLiteral("Klartext (klein: unsichere Buchstaben)")
               : QStringLiteral("Entschlüsselter Text (Anfang)"));
}

// The key mode's name, the lamps the main window gives it once its key is
// built, and what the attack achieved.
void AnalysisWindow::ShowModeLine(const AnalysisOutcome& outcome,
                                  const QString& achieved) {
  // A mode without a table row comes back as null; its name is then shown as a dash.
  const core::KeyModeRow* row = core::FindKeyMode(outcome.key_mode);
  const QString name =
      row != nullptr ? QString::fromUtf8(row->name) : QStringLiteral("–");
  // The lights of a built key take precedence; the mode's general lights stand in when there are
  // none.
  const core::SecurityLights lights =
      core::LightsForBuiltKey(outcome.key_mode, 2)
          .value_or(core::LightsForKeyMode(outcome.key_mode));
  const core::LampColor colours[] = {lights.top, lights.middle, lights.bottom};
  vcl::Shape* lamps[] = {Shape1, Shape2, Shape3};
  const QString words[] = {QStringLiteral("potentiell unsicher"),
                           QStringLiteral("hinreichend sicher"),
                           QStringLiteral("sehr sicher")};
  QString lamp_word = QStringLiteral("–");
  for (int i = 0; i < 3; ++i) {
    const uint32_t rgb = core::LampRgb(colours[i]);
    lamps[i]->setBrushColor(QColor::fromRgb(rgb));
    // Gray and black both count as a lamp that is off. If several lamps were lit, the lowest one
    // would name the line, as later passes overwrite the word; with none lit the dash stays. Gray,
    // a colour and black from top to bottom give "hinreichend sicher".
    const bool lit = colours[i] != core::LampColor::kGray &&
                     colours[i] != core::LampColor::kBlack;
    if (lit) lamp_word = words[i];
  }
  QString line = name;
  // A mode the user chose shows its bare name. A recognised one shows its confidence as a rounded
  // percentage, 0.874 becoming "87 %", and a confidence of zero turns "erkannt" into "angenommen".
  if (outcome.recognised) {
    line = outcome.mode_confidence > 0
               ? QStringLiteral("erkannt: %1 (%2 %)")
                     .arg(name)
                     .arg(std::lround(outcome.mode_confidence * 100))
               : QStringLiteral("angenommen: %1").arg(name);
  }
  Label19->setCaption(line + QStringLiteral(" — Lampe: ") + lamp_word +
                      QStringLiteral(" — ") + achieved);
}
namespace {

QString Achieved(bool broken, size_t letters, double seconds) {
  // Letters and seconds are ignored on failure, which is why a caller may pass zeros for them.
  if (!broken) return QStringLiteral("kein Klartext gefunden");
  return QStringLiteral("gebrochen aus %1 Buchstaben in %2 s")
      .arg(letters)
      .arg(Decimal(seconds, 1));
}

}  // namespace

void AnalysisWindow::ShowRepeaterOutcome(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(false);
  // ShowBreak fills the key, the rows and the column chart from the result. In an exercise it
  // replaces the key found with one of "A"s, and the line below then names only the key length, so
  // the solution does not show.
  ShowBreak(outcome.broken);
  ShowModeLine(
      outcome,
      exercise_
          ? QStringLiteral(
                "Übung: Schlüssellänge %1, das Keyword selbst finden")
                .arg(chosen_length_)
          : Achieved(outcome.broken.ok, letters_.size(), outcome.seconds));
}

void AnalysisWindow::ShowRunningKeyOutcome(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(true);
  // An empty break result clears the periodic key, its rows and its chart. It also writes Edit2,
  // Label15 to Label17 and BitBtn6, so it has to run before those are filled below.
  ShowBreak(analysis::BreakResult{});
  // The copy outlives this call: the hand-over and the probable-word search read running_ later.
  running_ = outcome.running;
  const analysis::RunningKeyResult& r = running_;
  // Letters the attack does not trust are shown small.
  auto marked = [&r](const std::string& stream) {
    // The cut starts at the front of the stream, so index i means the same letter in `shown` and
    // in `trusted`, which must hold a mark for every letter shown.
    std::string shown = stream.substr(0, kPreviewLetters);
    for (size_t i = 0; i < shown.size(); ++i) {
      // Adding 32 turns an ASCII capital into its small letter, 'A' (65) into 'a' (97), so the
      // streams must be in capitals. "ABC" with the marks "+-+" is shown as "AbC".
      if (r.trusted[i] != '+') shown[i] = static_cast<char>(shown[i] + 32);
    }
    return shown;
  };
  Edit2->setText(QString::fromLatin1(r.key_text.substr(0, 200).c_str()));
  ShowPlain(r.ok ? marked(r.plaintext) : std::string());
  Memo3->setAnsiText(r.ok ? marked(r.key_text) : std::string());
  Label15->setCaption(r.ok ? QString::fromUtf8(analysis::VariantName(r.variant))
                           : QStringLiteral("–"));
  // The share is a fraction, so 0.874 becomes 87; the label and the mode line both use this
  // rounded number.
  const int share = static_cast<int>(std::lround(r.trusted_share * 100));
  Label16->setCaption(
      r.ok ? QStringLiteral("%1 % der Buchstaben sicher").arg(share)
           : QStringLiteral("–"));
  // ShowBreak has just switched this button off because key_ is empty; a usable running key
  // switches it on again.
  BitBtn6->setEnabled(r.ok);
  if (r.ok) {
    Label17->setCaption(QStringLiteral(
        "Beide Ströme lesen sich als Text; welcher die Nachricht war, "
        "verrät der Geheimtext nicht. Klein geschrieben: unsichere "
        "Buchstaben. Ein wahrscheinliches Wort hilft weiter. „Schlüssel "
        "übernehmen“ stellt Running-Key, Decode, das Verfahren und den "
        "Schlüsseltext ins Hauptfenster."));
  } else if (!letters_.empty()) {
    Label17->setCaption(QStringLiteral(
        "Kein Klartext gefunden: Der Running-Key-Angriff braucht "
        "mindestens vier Buchstaben."));
  }
  // Only a "%" followed by a digit is a place marker for arg(), so the lone percent sign after %1
  // survives as text.
  ShowModeLine(outcome,
               r.ok ? QStringLiteral("%1 % sicher aus %2 Buchstaben in %3 s")
                          .arg(share)
                          .arg(letters_.size())
                          .arg(Decimal(outcome.seconds, 1))
                    : Achieved(false, 0, 0));
}

void AnalysisWindow::ShowAutoKeyOutcome(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(false);
  // Resets the periodic display first, since it writes the same fields as the code below. When no
  // primer is found, its dashes simply stay and only the note is replaced.
  ShowBreak(analysis::BreakResult{});
  autokey_ = outcome.autokey;
  const analysis::AutoKeyResult& r = autokey_;
  // Must follow ShowTextKeyPanel, which sets this caption to "Gefundenes Keyword".
  StaticText15->setCaption(QStringLiteral("Gefundener Primer"));
  if (r.ok) {
    // The field for the key length shows the length of the primer here.
    Edit1->setText(QString::number(r.primer.size()));
    Edit2->setText(QString::fromLatin1(r.primer.c_str()));
    ShowPlain(r.plaintext.substr(0, kPreviewLetters));
    Label15->setCaption(QString::fromUtf8(analysis::VariantName(r.variant)));
    Label16->setCaption(Confidence(r.confidence));
    Label17->setCaption(QStringLiteral(
        "„Schlüssel übernehmen“ stellt Auto-Key - Klassisch, den Primer "
        "als Keyword und die Einstellungen zum Entschlüsseln ins "
        "Hauptfenster."));
  } else if (!letters_.empty()) {
    Label17->setCaption(QStringLiteral(
        "Kein Klartext gefunden: Kein Primer ergibt einen Text, der nach "
        "der Sprache aussieht."));
  }
  BitBtn6->setEnabled(r.ok);
  ShowModeLine(outcome, Achieved(r.ok, letters_.size(), outcome.seconds));
}

namespace {

// The stretches of one reason as "12–19, 25", at most three of them.
QString StretchesOf(const std::vector<analysis::UnknownStretch>& unknown,
                    analysis::UnknownReason reason) {
  QStringList shown;
  for (const analysis::UnknownStretch& u : unknown) {
    if (u.reason != reason) continue;
    // The limit is tested before a stretch is added, so the dots appear only when a fourth
    // matching stretch exists; exactly three are listed without them.
    if (shown.size() == 3) {
      shown << QStringLiteral("…");
      break;
    }
    // `first` counts from 0 while the reader counts from 1. The last position is first + 1 + count
    // - 1, hence first + count: first 11 with count 8 gives "12–19", and first 24 with count 1
    // gives "25".
    shown << (u.count == 1 ? QString::number(u.first + 1)
                           : QStringLiteral("%1–%2")
                                 .arg(u.first + 1)
                                 .arg(u.first + u.count));
  }
  return shown.join(QStringLiteral(", "));
}

}  // namespace

// The extended auto-key: what the cipher text cannot tell (the keyword, the
// letters under it, a doubtful edge) stays "?", with the reason. The
// hand-over sets the keyword as "?" too, so that the main window decodes
// every other letter and marks the same ones unknown.
void AnalysisWindow::ShowExtendedOutcome(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(false);
  ShowBreak(analysis::BreakResult{});
  extended_ = outcome.extended;
  const analysis::ExtendedAutoKeyResult& r = extended_;
  StaticText15->setCaption(QStringLiteral("Keyword (nicht bestimmbar)"));
  // HandKeyOverClicked asks the same function about the same stored result, so the note, the
  // button and the click agree on whether a hand-over is possible.
  const bool handed_over =
      analysis::ExtendedAutoKeyDecodingSettings(r).has_value();
  if (r.ok) {
    Edit2->setText(QString::fromLatin1(r.keyword.c_str()));
    ShowPlain(r.plaintext.substr(0, kPreviewLetters));
    // The variant alone fits the line; blender and place lead the note. An
    // unsure blender is shown as the likeliest, the one handed over.
    Label15->setCaption(QString::fromUtf8(analysis::VariantName(r.variant)));
    Label16->setCaption(Confidence(r.confidence));
    // A sure blender is used as it is, otherwise the guess. The guess can be unknown as well, and
    // then the note gives the insert position alone.
    const bool blender_sure = r.blender != analysis::kUnknownLetter;
    const char blender = blender_sure ? r.blender : r.blender_guess;
    QString note;
    if (blender != analysis::kUnknownLetter) {
      note = QStringLiteral("Blender %1%2, Einfügeposition %3. ")
                 .arg(QChar(blender))
                 .arg(blender_sure ? QString() : QStringLiteral(" (unsicher)"))
                 .arg(r.insert_position);
    } else {
      note = QStringLiteral("Einfügeposition %1. ").arg(r.insert_position);
    }
    // Each list picks the stretches of one reason. An empty list drops its part of the note, so no
    // empty brackets or dangling sentence appear.
    const QString under =
        StretchesOf(r.unknown, analysis::UnknownReason::kUnderKeyword);
    const QString edge =
        StretchesOf(r.unknown, analysis::UnknownReason::kBlockEdge);
    note += QStringLiteral("Das Keyword und die Buchstaben darunter");
    if (!under.isEmpty()) note += QStringLiteral(" (Stellen %1)").arg(under);
    note += QStringLiteral(
        " sind nicht zu erkennen: Der Geheimtext kennt dort nur die Summe aus "
        "Klartext- und Keyword-Buchstabe. ");
    if (!edge.isEmpty()) {
      note += QStringLiteral("Am Rand unsicher: Stellen %1. ").arg(edge);
    }
    // An attack can succeed with settings the main window cannot take; the text is then still
    // shown, but the note says why the button stays off.
    note += handed_over
                ? QStringLiteral(
                      "„Schlüssel übernehmen“ stellt Auto-Key - Erweitert, "
                      "Position, Blender und „?“ als Keyword ins "
                      "Hauptfenster.")
                : QStringLiteral(
                      "Position oder Blender liegen außerhalb dessen, was "
                      "das Hauptfenster einstellen kann.");
    Label17->setCaption(note);
  } else if (!letters_.empty()) {
    Label17->setCaption(QStringLiteral(
        "Kein Klartext gefunden: Keine Einfügeposition ergibt einen Text, "
        "der nach der Sprache aussieht."));
  }
  // Follows handed_over and not r.ok, unlike the other key modes, because a readable result may
  // still have no settings to pass on.
  BitBtn6->setEnabled(handed_over);
  ShowModeLine(outcome, Achieved(r.ok, letters_.size(), outcome.seconds));
}

// A random stream fits every plain text equally well: there is nothing to
// attack, and the window says so instead of inventing a key.
void AnalysisWindow::ShowStreamOutcome(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(false);
  ShowBreak(analysis::BreakResult{});
  // Too few letters tell no key mode apart: that is no stream cipher.
  constexpr size_t kLettersToRecognise = 20;
  // The short-text note applies only to a recognised mode: with 19 letters it appears, with 20 the
  // stream explanation does. A mode the user chose gets the stream explanation at any length.
  if (outcome.recognised && letters_.size() < kLettersToRecognise) {
    Label17->setCaption(QStringLiteral(
        "Kein Schlüssel gefunden: Der Text ist zu kurz, um die Schlüsselart "
        "zu erkennen. Mehr Geheimtext hilft."));
    ShowModeLine(outcome, QStringLiteral("kein Klartext gefunden"));
    return;
  }
  // Replaces the note ShowBreak leaves for a failed search, whose advice that more cipher text
  // helps does not hold for a random stream.
  Label17->setCaption(QStringLiteral(
      "Kein Klartext gefunden: Ein zufälliger Schlüsselstrom, so lang wie "
      "der Text, lässt jeden Klartext gleich wahrscheinlich. Ohne den "
      "gespeicherten Schlüssel ist er nicht zu entschlüsseln."));
  ShowModeLine(outcome, QStringLiteral("kein Klartext gefunden"));
}

void AnalysisWindow::ShowNoAttack(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(false);
  // Leaves the key empty and the hand-over button off; the note and the mode line then say that no
  // attack was run, not that one failed.
  ShowBreak(analysis::BreakResult{});
  Label17->setCaption(QStringLiteral(
      "Für diese Schlüsselart ist hier noch kein Angriff eingebaut."));
  ShowModeLine(outcome, QStringLiteral("kein Angriff"));
}
