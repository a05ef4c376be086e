// The periodic key on the page "Schlüsselsuche": the key found, a column's
// letters against the language and the text in rows of the key length, a
// key letter the user picks, and the hand-over of the key to the main
// window.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/analysis/variant_settings.h"
#include "ui/analysis_window/analysis_window.h"
#include "ui/analysis_window/display_text.h"

namespace analysis = core::analysis;
using analysis_display::Confidence;
using analysis_display::Decimal;
using analysis_display::MaxOf;

void AnalysisWindow::ShowBreak(const analysis::BreakResult& found) {
  // An exercise shows the columns under a key of "A"s, not the key found.
  const bool exercise =
      exercise_ && found.ok && chosen_length_ > 0 && !letters_.empty();
  const analysis::BreakResult result =
      exercise
          ? analysis::ResultOfKey(letters_, std::string(chosen_length_, 'A'),
                                  found.variant, 1, language())
          : found;
  broken_ = result;
  key_ = result.ok ? result.key : std::string();
  const int length = result.ok ? result.key_length : 0;
  if (length > 0) {
    UpDown1->setPosition(length);
    Edit1->setText(QString::number(length));
    UpDown2->setRange(1, length);
    UpDown2->setPosition(1);
    KeyRows->SetText(letters_, key_, result.variant, result.insert_position);
  } else {
    KeyRows->Clear();
    Edit1->setText(chosen_length_ > 0 ? QString::number(chosen_length_)
                                      : QStringLiteral("–"));
  }
  Label15->setCaption(
      result.ok ? QString::fromUtf8(analysis::VariantName(result.variant))
                : QStringLiteral("–"));
  Label16->setCaption(result.ok ? Confidence(result.confidence)
                                : QStringLiteral("–"));
  if (exercise) {
    // The key shown is the learner's, set letter by letter: nothing found.
    StaticText15->setCaption(QStringLiteral("Eingestelltes Keyword"));
    Label16->setCaption(QStringLiteral("–"));
    Label17->setCaption(QStringLiteral(
        "Übung: Für jede Spalte den Schlüsselbuchstaben suchen, bei dem die "
        "Balken zu den roten Marken passen und die Zeilen sich lesen lassen; "
        "das Keyword dann im Fenster „Üben“ prüfen."));
  } else if (result.ok && result.insert_position > 1) {
    // A keyword set in from a later position: the note leads with where,
    // as for the extended auto-key.
    Label17->setCaption(
        QStringLiteral("Einfügeposition %1. „Schlüssel übernehmen“ stellt "
                       "das Keyword ab dieser Position und die "
                       "Einstellungen zum Entschlüsseln ins Hauptfenster.")
            .arg(result.insert_position));
  } else if (result.ok) {
    Label17->setCaption(QStringLiteral(
        "„Schlüssel übernehmen“ stellt das Keyword und die Einstellungen "
        "zum Entschlüsseln ins Hauptfenster."));
  } else if (!letters_.empty()) {
    Label17->setCaption(QStringLiteral(
        "Kein Schlüssel gefunden: Der Text ist zu kurz oder zu gleichförmig "
        "für eine Schlüsselsuche. Mehr Geheimtext hilft, oder eine andere "
        "Schlüssellänge."));
  }
  ShowKey();
}

void AnalysisWindow::ShowKey() {
  const bool found = !key_.empty();
  Edit2->setText(QString::fromLatin1(key_.c_str()));
  // The exercise's key is the learner's guess; the practice window checks
  // it, the main window does not get it.
  BitBtn6->setEnabled(found && !exercise_);
  std::string preview;
  if (found && broken_.insert_position > 1) {
    preview = analysis::DecryptFromPosition(letters_, key_, broken_.variant,
                                            broken_.insert_position)
                  .substr(0, kPreviewLetters);
  } else if (found) {
    preview =
        analysis::Decrypt(std::string_view(letters_).substr(0, kPreviewLetters),
                          key_, broken_.variant);
  }
  ShowPlain(std::move(preview));
  ShowColumn();
}

void AnalysisWindow::ColumnStepped(bool /*up*/) { ShowColumn(); }

// A different key letter for the shown column: the key, the preview and the
// bars follow at once; the search is not run again.
void AnalysisWindow::KeyLetterStepped(bool /*up*/) {
  const int column = UpDown2->position() - 1;
  if (column < 0 || column >= static_cast<int>(key_.size())) return;
  key_[column] = static_cast<char>(UpDown3->position());
  KeyRows->SetKey(key_);
  if (!exercise_) Label17->setCaption(QString());
  ShowKey();
}

void AnalysisWindow::ShowColumn() {
  const int column = UpDown2->position() - 1;
  const bool shown = column >= 0 && column < static_cast<int>(key_.size()) &&
                     column < static_cast<int>(broken_.columns.size());
  if (!shown) {
    Edit3->setText(QStringLiteral("–"));
    Edit4->setText(QStringLiteral("–"));
    Label18->setCaption(QString());
    LetterChart->Clear();
    return;
  }
  KeyRows->SetColumn(column);
  const char key_letter = key_[column];
  Edit3->setText(QString::number(column + 1));
  Edit4->setText(QString(QChar(key_letter)));
  UpDown3->setPosition(key_letter);
  const analysis::ColumnFit& fit = broken_.columns[column];
  if (exercise_) {
    Label18->setCaption(QStringLiteral("Welcher Buchstabe passt?"));
  } else {
    Label18->setCaption(
        QStringLiteral("Chi-Quadrat: bester Buchstabe %1 (%2), zweitbester %3 "
                       "(%4)")
            .arg(QChar(fit.best.key_letter))
            .arg(Decimal(fit.best.score, 1))
            .arg(QChar(fit.second.key_letter))
            .arg(Decimal(fit.second.score, 1)));
  }

  // The column's cipher letters decrypted with the chosen key letter.
  std::array<double, 26> plain{};
  int64_t total = 0;
  for (int c = 0; c < 26; ++c) total += fit.counts[c];
  const std::string key(1, key_letter);
  for (int c = 0; c < 26; ++c) {
    const std::string cipher(1, static_cast<char>('A' + c));
    const std::string p = analysis::Decrypt(cipher, key, broken_.variant);
    if (p.size() == 1 && p[0] >= 'A' && p[0] <= 'Z' && total > 0) {
      plain[p[0] - 'A'] += 100.0 * static_cast<double>(fit.counts[c]) /
                           static_cast<double>(total);
    }
  }
  std::array<double, 26> expected{};
  const analysis::LanguageStats& stats = analysis::StatsFor(language());
  for (int i = 0; i < 26; ++i) expected[i] = 100.0 * stats.letter_frequency[i];
  const double scale = std::max(MaxOf(plain, 1), MaxOf(expected, 1)) * 1.1;
  LetterChart->SetValues(plain, scale, {},
                         [](double v) { return Decimal(v, 1); });
  LetterChart->SetMarks(expected);
}

void AnalysisWindow::HandKeyOverClicked() {
  if (!host_.hand_over) return;
  KeywordHandOver hand_over;
  hand_over.key_mode = shown_mode_;
  if (shown_mode_ == core::kClassicAutoKey) {
    if (!autokey_.ok) return;
    hand_over.keyword = autokey_.primer;
    hand_over.variant = autokey_.variant;
  } else if (shown_mode_ == core::kRunningKey) {
    if (!running_.ok) return;
    hand_over.running_key_text = running_.key_text;
    hand_over.variant = running_.variant;
  } else if (shown_mode_ == core::kExtendedAutoKey) {
    // The keyword as "?", one per letter: the main window decodes every
    // letter the cipher text tells.
    const std::optional<core::KeySettings> settings =
        analysis::ExtendedAutoKeyDecodingSettings(extended_);
    if (!settings) return;
    hand_over.keyword = settings->Keyword;
    hand_over.insert_position = settings->InsertPosition;
    hand_over.blender_letter = settings->BlenderLetter;
    hand_over.variant = extended_.variant;
  } else {
    if (key_.empty()) return;
    hand_over.keyword = key_;
    hand_over.variant = broken_.variant;
    hand_over.insert_position = broken_.insert_position;
  }
  if (origin_ == Origin::kOwnField) hand_over.cipher_text = letters_;
  hand_over.text_in_input_field = origin_ == Origin::kInputField;
  Label17->setCaption(host_.hand_over(hand_over));
}
