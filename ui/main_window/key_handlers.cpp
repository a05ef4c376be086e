// Key settings, security lights and the key text.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/clamp.h"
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

// What a key mode asks of the groups around the keyword.
struct KeyModeGroups {
  bool running_key_box;  // GroupBox5
  bool blender_box;      // GroupBox8
  // Keyword choice forced (and locked) by the mode; nullopt keeps the
  // user's choice and unlocks it.
  std::optional<int> forced_keyword_use;
};

KeyModeGroups GroupsFor(int key_mode) {
  constexpr int kWithoutKeyword = 0;
  constexpr int kWithKeyword = 1;
  switch (key_mode) {
    case core::kClassicAutoKey:
      return {false, true, std::nullopt};
    case core::kRunningKey:
      return {true, false, kWithoutKeyword};
    case core::kExtendedAutoKey:
      return {false, true, kWithKeyword};
    default:  // Key-Repeater, Stromchiffre
      return {false, false, std::nullopt};
  }
}

void ApplyKeywordFilter(char& key) {
  const std::optional<char> passed = core::FilterKeywordChar(key);
  key = passed ? *passed : '\0';
}

}  // namespace

void TForm1::WireKeyHandlers() {
  connect(RadioGroup1, &vcl::RadioGroup::changed, this,
          &TForm1::RadioGroup1Click);
  connect(ComboBox1, &vcl::ComboBox::changed, this, &TForm1::ComboBox1Change);
  ComboBox1->onKeyPress = [this](char& key) { ComboBox1KeyPress(key); };
  Edit3->onKeyPress = [this](char& key) { Edit3KeyPress(key); };
  connect(UpDown1, &vcl::UpDown::clicked, this, &TForm1::UpDown1Click);
  connect(UpDown2, &vcl::UpDown::clicked, this, &TForm1::UpDown2Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
}

void TForm1::RadioGroup1Click() {
  const int key_mode = RadioGroup1->itemIndex();
  const KeyModeGroups groups = GroupsFor(key_mode);
  GroupBox5->setEnabled(groups.running_key_box);
  GroupBox8->setEnabled(groups.blender_box);
  if (groups.forced_keyword_use) {
    RadioGroup5->setItemIndex(*groups.forced_keyword_use);
    RadioGroup5->setEnabled(false);
  } else {
    RadioGroup5->setEnabled(true);
  }
  const core::SecurityLights lights = core::LightsForKeyMode(key_mode);
  Shape6->setBrushColor(LampQColor(lights.top));
  Shape7->setBrushColor(LampQColor(lights.middle));
  Shape8->setBrushColor(LampQColor(lights.bottom));
  ShowKeyEntryHint();
}

void TForm1::ShowKeyEntryHint() {
  // Shown by the empty key memo, where the key step then takes the key from.
  const bool entered = core::KeyIsEnteredByUser(RadioGroup1->itemIndex(),
                                                RadioGroup2->itemIndex());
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

  const int key_mode = RadioGroup1->itemIndex();
  core::KeySettings settings;
  settings.KeyMode = key_mode;
  settings.Direction = RadioGroup2->itemIndex();
  settings.Keyword = texts_.Keyword;
  settings.InsertPosition = texts_.InsertPosition;
  settings.PrimerText = Edit3->ansiText();
  settings.BlenderLetter = texts_.BlenderLetter;
  settings.RunningKeyText = Memo3->ansiText();
  settings.EnteredKeyText = Memo4->ansiText();

  auto lamps = [this, key_mode] {
    const std::optional<core::SecurityLights> lights =
        core::LightsForBuiltKey(key_mode, texts_.InsertPosition);
    if (!lights) return;
    Shape6->setBrushColor(LampQColor(lights->top));
    Shape7->setBrushColor(LampQColor(lights->middle));
    Shape8->setBrushColor(LampQColor(lights->bottom));
  };
  // Builds the key text and shows its warning at once, before the display
  // steps that follow it.
  auto build = [this, &settings]() -> core::KeyBuildResult {
    core::KeyBuildResult result =
        core::BuildKeyText(settings, texts_.InputText, *random_);
    texts_.KeyText = result.KeyText;
    if (result.RunningKeyLength) {
      texts_.RunningKeyLength = *result.RunningKeyLength;
    }
    if (result.Warning != core::KeyWarning::kNone) {
      vcl::ShowWarning(this,
                       QString::fromUtf8(core::KeyWarningText(result.Warning)));
    }
    return result;
  };
  auto show_key = [this] { Memo4->setAnsiText(texts_.KeyText); };
  auto panels = [this] {
    StatusBar1->setPanelText(kInputLengthPanel, Decimal(texts_.InputLength));
    StatusBar1->setPanelText(
        kKeyLengthPanel, Decimal(static_cast<int64_t>(texts_.KeyText.size())));
  };
  auto key_row = [this] {
    strip_.ShowRowStart(AnalysisStrip::kKeyRow, texts_.KeyText);
  };

  switch (key_mode) {
    case core::kKeyRepeater: {
      UpDown1->setEnabled(true);
      lamps();
      Memo4->clear();
      texts_.KeyText.clear();
      const core::KeyBuildResult result = build();
      if (result.Warning != core::KeyWarning::kNone) break;
      texts_.OutputText.append(
          static_cast<size_t>(std::max(result.OutputPlaceholders, 0)), '?');
      show_key();
      panels();
      key_row();
      break;
    }
    case core::kClassicAutoKey:
      UpDown1->setEnabled(false);
      UpDown1->setPosition(1);
      Edit1->setText(QStringLiteral("1"));
      lamps();
      // The key row shows the key text of the moment, as the rest of the
      // strip does once the scroll bar is back at 1; the cipher run fills
      // it at its end.
      key_row();
      Memo4->clear();
      texts_.KeyText.clear();
      build();
      show_key();
      panels();
      break;
    case core::kStreamKey: {
      UpDown1->setEnabled(true);
      texts_.KeyText.clear();
      const core::KeyBuildResult result = build();
      // A key brought back for decoding stays in view when it cannot be
      // used.
      if (result.Warning == core::KeyWarning::kNone) show_key();
      break;
    }
    case core::kRunningKey: {
      UpDown1->setEnabled(true);
      Memo4->clear();
      texts_.KeyText.clear();
      lamps();
      const core::KeyBuildResult result = build();
      if (result.Warning == core::KeyWarning::kNone) show_key();
      panels();
      key_row();
      break;
    }
    case core::kExtendedAutoKey:
      UpDown1->setEnabled(true);
      lamps();
      if (settings.Direction == core::kDecode) {
        build();
        show_key();
        break;
      }
      Memo4->clear();
      texts_.KeyText.clear();
      build();
      show_key();
      panels();
      key_row();
      break;
    default:
      break;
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
