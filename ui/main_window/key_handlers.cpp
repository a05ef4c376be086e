// Key settings, security lights and the key text.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/clamp.h"
#include "core/key_modes.h"
#include "core/key_settings.h"
#include "core/key_text.h"
#include "core/rounding.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/form1_layout.h"
#include "ui/widgets/cp1252.h"
#include "ui/widgets/warning_box.h"

namespace {

QColor LampQColor(core::LampColor lamp) {
  return QColor::fromRgb(core::LampRgb(lamp));
}

QString Decimal(int64_t value) { return QString::number(value); }

void ShowLamps(TForm1& f, const core::SecurityLights& lights) {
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

void TForm1::RadioGroup1Click() {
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

void TForm1::ShowKeyEntryHint() {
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

void TForm1::ComboBox1Change() {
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

void TForm1::ComboBox1KeyPress(char& key) { ApplyKeywordFilter(key); }

void TForm1::Edit3KeyPress(char& key) { ApplyKeywordFilter(key); }

void TForm1::UpDown1Click(bool /*up*/) {
  const QString position = Decimal(UpDown1->position());
  Edit1->setText(position);
  StatusBar1->setPanelText(kInsertPositionPanel, position);
}

void TForm1::UpDown2Click(bool /*up*/) {
  const char letter = static_cast<char>(UpDown2->position());
  Edit2->setAnsiText(std::string(1, letter));
}

void TForm1::BitBtn6Click() {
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

  // Record.
  const std::string keyword = ComboBox1->ansiText();
  texts_.KeywordLength = core::ClampToInt32(keyword.size());
  texts_.InputLength = core::ClampToInt32(texts_.InputText.size());
  texts_.InsertPosition = Edit1->text().toInt();
  texts_.Keyword = keyword;
  texts_.BlenderLetter = Edit2->ansiText();

  const core::KeyMode key_mode = KeyModeOf(RadioGroup1);
  core::KeySettings settings;
  settings.KeyMode = key_mode;
  settings.Direction = DirectionOf(RadioGroup2);
  settings.Keyword = texts_.Keyword;
  settings.InsertPosition = texts_.InsertPosition;
  settings.PrimerText = Edit3->ansiText();
  settings.BlenderLetter = texts_.BlenderLetter;
  // Megabytes, perhaps: each memo is read only where the mode uses it.
  if (key_mode == core::KeyMode::kRunningKey) {
    settings.RunningKeyText = Memo3->ansiText();
  }
  if (core::KeyIsEnteredByUser(key_mode, settings.Direction)) {
    settings.EnteredKeyText = Memo4->ansiText();
  }

  // Build and show, in the steps the key mode's row asks for; a value that
  // is no key mode builds nothing.
  if (const core::KeyModeRow* mode = core::FindKeyMode(key_mode)) {
    auto key_row = [this] {
      strip_.ShowRowStart(AnalysisStrip::kKeyRow, texts_.KeyText);
    };
    UpDown1->setEnabled(!mode->key_starts_at_position_one);
    if (mode->key_starts_at_position_one) {
      UpDown1->setPosition(1);
      Edit1->setText(QStringLiteral("1"));
    }
    if (const std::optional<core::SecurityLights> lights =
            core::LightsForBuiltKey(key_mode, texts_.InsertPosition)) {
      ShowLamps(*this, *lights);
    }
    if (mode->key_row_before_build) key_row();
    if (mode->empties_key_memo) Memo4->clear();

    core::KeyBuildResult result =
        core::BuildKeyText(settings, texts_.InputText, *random_);
    texts_.KeyText = std::move(result.KeyText);
    if (result.RunningKeyLength) {
      texts_.RunningKeyLength = *result.RunningKeyLength;
    }
    // The warning comes at once, before the display steps that follow it.
    const bool warned = result.Warning != core::KeyWarning::kNone;
    if (warned) {
      vcl::ShowWarning(this,
                       QString::fromUtf8(core::KeyWarningText(result.Warning)));
    }
    StreamKeyBuilt(!warned && key_mode == core::kStreamKey &&
                   settings.Direction == core::kEncode &&
                   !texts_.KeyText.empty());
    if (!warned || !mode->warning_ends_step) {
      texts_.OutputText.append(
          static_cast<size_t>(std::max(result.OutputPlaceholders, 0)), '?');
      if (!warned) Memo4->setAnsiText(texts_.KeyText);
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
