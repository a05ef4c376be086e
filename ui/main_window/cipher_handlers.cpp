// The cipher run and its result display.
#include "core/branches.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/widgets/warning_box.h"

void MainWindow::RunCipherClicked() {
  // A run consumes the key step: only a new key build enables the button
  // again.
  Button1->setEnabled(false);
  GroupBox6->setEnabled(true);
  GroupBox8->setEnabled(false);
  // The settings as they stand now: keyword usage and matrix entry stay
  // free after the key step.
  ReadChoices(session_.settings());
  const core::StepOutcome run = session_.RunCipher();
  if (run.warned()) {
    // Label15 keeps the previous run's caption; the display below then shows
    // the empty output beside the unchanged key text. The warning names a
    // setting that stays free after the key step, so the run is not used
    // up: once it is changed the button can be pressed again.
    vcl::ShowWarning(this, QString::fromUtf8(run.text));
    Button1->setEnabled(true);
  } else {
    Label15->setCaption(QString::fromUtf8(core::BranchCaption(texts_.Branch)));
    StreamCipherMade();
  }

  // Always the start of the texts, wherever the scroll bar stands.
  strip_.ShowRowStart(AnalysisStrip::kKeyRow, texts_.KeyText);
  AnalysisStrip::ShowCentreStart(Label12, texts_.KeyText);
  strip_.ShowRowStart(AnalysisStrip::kOutputRow, texts_.OutputText);
  AnalysisStrip::ShowCentreStart(Label13, texts_.OutputText);
  Memo2->setAnsiText(texts_.OutputText);
  Memo4->setAnsiText(texts_.KeyText);
  StatusBar1->setPanelText(kOutputLengthPanel,
                           QString::number(texts_.OutputText.size()));
}
