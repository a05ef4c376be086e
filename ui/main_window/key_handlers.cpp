// Key settings, security lights and the key text.
#include <QTextDocument>
#include <cstdint>
#include <optional>
#include <string>

#include "core/clamp.h"
#include "core/key_modes.h"
#include "core/key_settings.h"
#include "core/rounding.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/widgets/cp1252.h"
#include "ui/widgets/warning_box.h"

namespace {

QColor LampQColor(core::LampColor lamp) {
  return QColor::fromRgb(core::LampRgb(lamp));
}

QString Decimal(int64_t value) { return QString::number(value); }

void ShowLamps(MainWindow& f, const core::SecurityLights& lights) {
  f.Shape6->setBrushColor(LampQColor(lights.top));
  f.Shape7->setBrushColor(LampQColor(lights.middle));
  f.Shape8->setBrushColor(LampQColor(lights.bottom));
}

core::KeyMode KeyModeOf(const vcl::RadioGroup* group) {
  return static_cast<core::KeyMode>(group->itemIndex());
}

core::Direction DirectionOf(const vcl::RadioGroup* group) {
  return static_cast<core::Direction>(group->itemIndex());
}

void ApplyKeywordFilter(char& key) {
  const std::optional<char> passed = core::FilterKeywordChar(key);
  key = passed ? *passed : '\0';
}

}  // namespace

void MainWindow::KeyModeChosen() {
  const core::KeyMode key_mode = KeyModeOf(RadioGroup1);
  // A value that is no key mode is treated as the key repeater.
  const core::KeyModeRow* found = core::FindKeyMode(key_mode);
  const core::KeyModeRow& mode =
      found != nullptr ? *found : core::KeyModes().front();
  GroupBox5->setEnabled(mode.running_key_box);
  GroupBox8->setEnabled(mode.blender_box);
  if (mode.forced_keyword_usage) {
    RadioGroup5->setItemIndex(static_cast<int>(*mode.forced_keyword_usage));
    RadioGroup5->setEnabled(false);
  } else {
    RadioGroup5->setEnabled(true);
  }
  ShowLamps(*this, core::LightsForKeyMode(key_mode));
  ShowKeyEntryHint();
}

void MainWindow::ShowKeyEntryHint() {
  // Shown by the empty key memo, where the key step then takes the key from.
  const bool entered = core::KeyIsEnteredByUser(KeyModeOf(RadioGroup1),
                                                DirectionOf(RadioGroup2));
  Memo4->setPlaceholderText(
      entered ? QStringLiteral("Stromchiffre entschlüsseln: hier den "
                               "Schlüssel der Verschlüsselung einfügen "
                               "(Strg+V), dann „Alle Eingaben gültig???“ "
                               "drücken.")
              : QString());
}

void MainWindow::KeywordChosen() {
  const std::string keyword = ComboBox1->ansiText();
  const QString length = Decimal(static_cast<int64_t>(keyword.size()));
  const QString index = Decimal(ComboBox1->itemIndex());
  Label1->setCaption(length);
  Label4->setCaption(index);
  StatusBar1->setPanelText(kKeywordPanel, vcl::FromCp1252(keyword));
  StatusBar1->setPanelText(kKeywordLengthPanel, length);
  StatusBar1->setPanelText(kKeywordNumberPanel, index);
  Edit3->setAnsiText(keyword);
}

void MainWindow::KeywordKeyPressed(char& key) { ApplyKeywordFilter(key); }

void MainWindow::KeywordCopyKeyPressed(char& key) { ApplyKeywordFilter(key); }

void MainWindow::InsertPositionStepped(bool /*up*/) {
  const QString position = Decimal(UpDown1->position());
  Edit1->setText(position);
  StatusBar1->setPanelText(kInsertPositionPanel, position);
}

void MainWindow::BlenderLetterStepped(bool /*up*/) {
  const char letter = static_cast<char>(UpDown2->position());
  Edit2->setAnsiText(std::string(1, letter));
}

void MainWindow::BuildKeyClicked() {
  // Refused before anything freezes, so the user fills in what is missing
  // and presses the button again. The choices and the primer suffice (the
  // memos may hold megabytes).
  core::KeySettings asked;
  ReadChoices(asked);
  asked.PrimerText = Edit3->ansiText();
  if (const core::StepOutcome refused =
          core::WorkbenchSession::RefuseKeySettings(asked);
      refused.warned()) {
    vcl::ShowWarning(this, QString::fromUtf8(refused.text));
    return;
  }
  // "Eingabetext löschen" leaves this button open, but the run has no text
  // until the next cleaning fixes the memo (FixInput): a text typed
  // meanwhile would be shown and not encoded.
  if (!Memo1->isReadOnly() && !Memo1->document()->isEmpty()) {
    vcl::ShowWarning(this, QStringLiteral("Der Eingabetext ist noch nicht "
                                          "bereinigt: zuerst „Text "
                                          "bereinigen“!"));
    return;
  }
  if (!MayDropStreamKey(StreamKeyStep::kNewKey)) return;
  // Freeze: the settings that define the key stay as they are until the
  // reset.
  GroupBox5->setEnabled(false);
  UpDown1->setEnabled(false);
  ComboBox1->setEnabled(false);
  RadioGroup1->setEnabled(false);
  RadioGroup2->setEnabled(false);
  RadioGroup3->setEnabled(false);
  ScrollBar1->setPosition(1);  // redraws the strip when the position moves
  BitBtn2->setEnabled(false);
  BitBtn3->setEnabled(true);
  BitBtn6->setEnabled(false);
  BitBtn11->setEnabled(false);
  BitBtn12->setEnabled(true);
  BitBtn12->setCaption(QStringLiteral("Fünfer Blöcke generieren"));
  Button1->setEnabled(true);
  BitBtn2->setEnabled(false);

  session_.settings() = ReadSettings();
  const core::KeySettings& settings = session_.settings();

  // Build and show, in the steps the key mode's row asks for; a value that
  // is no key mode builds nothing.
  const core::KeyModeRow* mode = core::FindKeyMode(settings.KeyMode);
  auto key_row = [this] {
    strip_.ShowRowStart(AnalysisStrip::kKeyRow, texts_.KeyText);
  };
  if (mode != nullptr) {
    UpDown1->setEnabled(!mode->key_starts_at_position_one);
    if (mode->key_starts_at_position_one) {
      UpDown1->setPosition(1);
      Edit1->setText(QStringLiteral("1"));
    }
    if (const std::optional<core::SecurityLights> lights =
            core::LightsForBuiltKey(settings.KeyMode,
                                    settings.InsertPosition)) {
      ShowLamps(*this, *lights);
    }
    if (mode->key_row_before_build) key_row();
    if (mode->empties_key_memo) Memo4->clear();
  }
  const core::StepOutcome built = session_.BuildKey(*random_);
  if (mode != nullptr) {
    // The warning comes at once, before the display steps that follow it.
    if (built.warned()) vcl::ShowWarning(this, QString::fromUtf8(built.text));
    StreamKeyBuilt(!built.warned() && mode->draws_key &&
                   settings.Direction == core::kEncode &&
                   !texts_.KeyText.empty());
    if (!built.warned() || !mode->warning_ends_step) {
      if (!built.warned()) Memo4->setAnsiText(texts_.KeyText);
      if (core::Happens(mode->shows_counts, settings.Direction)) {
        StatusBar1->setPanelText(kInputLengthPanel,
                                 Decimal(texts_.InputLength));
        StatusBar1->setPanelText(
            kKeyLengthPanel,
            Decimal(static_cast<int64_t>(texts_.KeyText.size())));
      }
      if (core::Happens(mode->shows_key_row, settings.Direction)) key_row();
    }
  }

  // Tail: the centre column and the scroll range for the new texts.
  AnalysisStrip::ShowCentreStart(Label11, texts_.InputText);
  AnalysisStrip::ShowCentreStart(Label12, texts_.KeyText);
  // At the maximum the centre column shows the last character.
  const int64_t n = static_cast<int64_t>(texts_.InputText.size());
  if (n > 10) {
    ScrollBar1->setLargeChange(
        core::ClampToInt32(core::DivideRoundHalfEven(n, 10)));
    ScrollBar1->setMaximum(core::ClampToInt32(n - 9));
  }
}

void MainWindow::ReadChoices(core::KeySettings& settings) const {
  settings.KeyMode = KeyModeOf(RadioGroup1);
  settings.Direction = DirectionOf(RadioGroup2);
  settings.Procedure = static_cast<core::Procedure>(RadioGroup3->itemIndex());
  settings.KeywordUsage =
      static_cast<core::KeywordUsage>(RadioGroup5->itemIndex());
  settings.MatrixEntry =
      static_cast<core::MatrixEntry>(RadioGroup6->itemIndex());
}

core::KeySettings MainWindow::ReadSettings() const {
  core::KeySettings settings;
  ReadChoices(settings);
  settings.Keyword = ComboBox1->ansiText();
  settings.InsertPosition = Edit1->text().toInt();
  settings.PrimerText = Edit3->ansiText();
  settings.BlenderLetter = Edit2->ansiText();
  if (const core::KeyModeRow* mode = core::FindKeyMode(settings.KeyMode)) {
    if (mode->needs_running_key) settings.RunningKeyText = Memo3->ansiText();
    if (core::KeyIsEnteredByUser(settings.KeyMode, settings.Direction)) {
      settings.EnteredKeyText = Memo4->ansiText();
    }
  }
  return settings;
}
