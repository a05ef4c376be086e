// The cipher run: branch selection, transform and result display.
#include <cstdint>
#include <utility>

#include "core/branches.h"
#include "core/cipher.h"
#include "core/clamp.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/form1_layout.h"
#include "ui/widgets/warning_box.h"

void TForm1::Button1Click() {
  // A run consumes the key step: only a new key build enables the button
  // again.
  Button1->setEnabled(false);
  GroupBox6->setEnabled(true);
  GroupBox8->setEnabled(false);
  texts_.OutputText.clear();
  // Taken afresh: "Eingabetext löschen" empties InputText but not the count.
  texts_.InputCount = core::ClampToInt32(texts_.InputText.size());

  const core::BranchChoice choice =
      core::ChooseBranch(RadioGroup1->itemIndex(), RadioGroup2->itemIndex(),
                         RadioGroup3->itemIndex(), RadioGroup5->itemIndex(),
                         RadioGroup6->itemIndex());
  texts_.Branch = static_cast<uint8_t>(choice.branch);

  if (choice.branch == 0) {
    // Label15 keeps the previous run's caption; the display below then shows
    // the empty output beside the unchanged key text. The warning names a
    // setting that stays free after the key step, so the run is not used
    // up: once it is changed the button can be pressed again.
    vcl::ShowWarning(this, QString::fromUtf8(choice.reason));
    Button1->setEnabled(true);
  } else {
    Label15->setCaption(QString::fromUtf8(core::BranchCaption(choice.branch)));
    // The key text is handed over, not copied, and the new output takes
    // over the storage of the previous one: on a long text that saves
    // passes over megabytes and fresh pages.
    core::CipherResult result = core::RunBranch(
        choice.branch, texts_.InputText, std::move(texts_.KeyText),
        texts_.Keyword, texts_.BlenderLetter, std::move(texts_.OutputText));
    texts_.OutputText = std::move(result.OutputText);
    texts_.KeyText = std::move(result.KeyText);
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
