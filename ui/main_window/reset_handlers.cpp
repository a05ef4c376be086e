// Reset for a new run, and the working direction.
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/widgets/look.h"

namespace {

// ToggleBlocks reads a block button's state from its caption, so this wording must match
// UnformattedCaption() in text_handlers.cpp; with another text the first click after a reset would
// show the unbroken text instead of the blocks.
const QString kMakeBlocks = QStringLiteral("Fünfer Blöcke generieren");

// Captions the working direction sets: input row title, output row title,
// cipher button, input side, output side.
struct DirectionCaptions {
  QString input_row;
  QString output_row;
  QString cipher_button;
  QString input_side;
  QString output_side;
};

// Only index 0 counts as encoding; any other value gets the decoding captions, with the cipher
// text in the input row and the plain text in the output row.
DirectionCaptions CaptionsFor(int direction) {
  const QString plain_row =
      QStringLiteral("Plaintextzeichen auf Zeichenposition");
  const QString cipher_row =
      QStringLiteral("Ciphertextzeichen auf Zeichenposition");
  const QString plain_side = QStringLiteral("Plaintexteseite");
  const QString cipher_side = QStringLiteral("Ciphertexteseite");
  if (direction == 0) {
    return {plain_row, cipher_row, QStringLiteral("Verschlüsseln"), plain_side,
            cipher_side};
  }
  return {cipher_row, plain_row, QStringLiteral("Entschlüsseln"), cipher_side,
          plain_side};
}

}  // namespace

void MainWindow::DirectionChosen() {
  const DirectionCaptions captions = CaptionsFor(RadioGroup2->itemIndex());
  Label3->setCaption(captions.input_row);
  Label8->setCaption(captions.output_row);
  Button1->setCaption(captions.cipher_button);
  GroupBox1->setTitle(captions.input_side);
  GroupBox3->setTitle(captions.output_side);
  ShowKeyEntryHint();
}

void MainWindow::RepeatAllClicked() {
  // Comes before anything is touched: a refusal leaves the run, its key and the window as they
  // were.
  if (!MayDropStreamKey(StreamKeyStep::kReset)) return;
  emit runReset();
  UpDown1->setEnabled(true);
  Shape6->setBrushColor(vcl::color::kGray);
  Shape7->setBrushColor(vcl::color::kGray);
  Shape8->setBrushColor(vcl::color::kGray);
  ScrollBar1->setPosition(1);  // redraws the strip when the position moves
  // Must follow the scroll, whose redraw may still fill the panels. ResetStrip leaves the centre
  // number alone; the scroll back to 1 renews it.
  strip_.ResetStrip();
  RadioGroup1->setEnabled(true);
  RadioGroup2->setEnabled(true);
  RadioGroup3->setEnabled(true);
  GroupBox5->setEnabled(true);
  GroupBox6->setEnabled(false);
  GroupBox8->setEnabled(false);
  Label5->setCaption(QStringLiteral("0"));
  Label6->setCaption(QStringLiteral("0"));
  StatusBar1->setPanelText(kKeyLengthPanel, QStringLiteral("0"));
  StatusBar1->setPanelText(kInputLengthPanel, QStringLiteral("0"));
  StatusBar1->setPanelText(kOutputLengthPanel, QStringLiteral("0"));
  ComboBox1->setEnabled(true);
  BitBtn1->setEnabled(true);
  BitBtn2->setEnabled(false);
  BitBtn14->setCaption(kMakeBlocks);
  BitBtn3->setEnabled(true);
  BitBtn6->setEnabled(false);
  BitBtn11->setEnabled(true);
  Button1->setEnabled(false);
  // Also puts back the tooltip saved when the text was fixed; a memo already free is left alone.
  FixInput(false);
  Memo1->clear();
  Memo2->clear();
  Memo4->clear();
  // With both flags down, the next step passes MayDropStreamKey without a question.
  StreamKeyDropped();
  BitBtn2->setCaption(kMakeBlocks);
  BitBtn12->setCaption(kMakeBlocks);
}
