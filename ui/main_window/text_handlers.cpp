// Cleaning of the input and running-key texts, and the five-letter blocks.
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QToolTip>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/clamp.h"
#include "core/workbench_session.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/widgets/cp1252.h"
#include "ui/widgets/warning_box.h"

namespace {

// The caption is the toggle's state: this one means "the memo shows the
// unbroken text".
QString UnformattedCaption() {
  return QStringLiteral("Fünfer Blöcke generieren");
}
QString FormattedCaption() { return QStringLiteral("Fünfer Blöcke löschen"); }

QString Decimal(std::size_t length) { return QString::number(length); }

// The three block buttons: the caption is the toggle's state. From the
// unbroken form the memo shows the blocks of `source()`; back again it
// shows `unbroken`.
template <typename Source>
void ToggleBlocks(vcl::BitBtn* button, vcl::Memo* memo,
                  core::WorkbenchSession& session, const std::string& unbroken,
                  Source source) {
  if (button->caption() == UnformattedCaption()) {
    button->setCaption(FormattedCaption());
    memo->setAnsiText(session.Blocks(source()));
  } else {
    button->setCaption(UnformattedCaption());
    memo->setAnsiText(unbroken);
  }
}

}  // namespace

void MainWindow::CleanInputClicked() {
  BitBtn1->setEnabled(false);
  BitBtn3->setEnabled(false);
  BitBtn2->setEnabled(true);
  BitBtn10->setEnabled(true);

  const std::string source = Memo1->ansiText();
  Label5->setCaption(Decimal(source.size()));
  texts_.InputCount = core::ClampToInt32(source.size());

  // A smaller maximum pulls the position down; the scroll bar then redraws
  // the strip at once, still over the previous InputText.
  if (texts_.InputCount >= 1) ScrollBar1->setMaximum(texts_.InputCount);

  const core::StepOutcome cleaned = session_.CleanInput(source);
  if (cleaned.warned()) {
    vcl::ShowWarning(this, QString::fromUtf8(cleaned.text));
    Button1->setEnabled(true);
  } else {
    // The cleaned text has no line breaks and only A-Z, so the memo gives
    // back exactly InputText; no need to read it again.
    Memo1->setAnsiText(texts_.InputText);
  }

  const QString cleaned_length = Decimal(texts_.InputText.size());
  Label6->setCaption(cleaned_length);
  Label10->setCaption(cleaned_length);
  StatusBar1->setPanelText(kInputLengthPanel, cleaned_length);

  strip().ShowRowStart(AnalysisStrip::kInputRow, texts_.InputText);
  // From here on the run works on InputText; a new text typed into the
  // memo would be shown but not encoded.
  FixInput(true);
}

void MainWindow::CleanRunningKeyClicked() {
  const std::string source = Memo3->ansiText();
  std::size_t shown_length = 0;
  std::string cleaned;
  const core::StepOutcome outcome =
      core::WorkbenchSession::CleanRunningKey(source, cleaned);
  if (outcome.warned()) {
    vcl::ShowWarning(this, QString::fromUtf8(outcome.text));
  } else {
    Memo3->setAnsiText(cleaned);
    // Only A-Z: the memo holds exactly these characters.
    shown_length = cleaned.size();
  }
  Label14->setCaption(Decimal(shown_length));
}

void MainWindow::ClearInputClicked() {
  BitBtn2->setCaption(UnformattedCaption());
  BitBtn1->setEnabled(true);
  BitBtn3->setEnabled(true);
  BitBtn2->setEnabled(false);
  // The counts and the strip of the text thrown away would pass for those
  // of the next one. Back at position 1 while the old text still stands,
  // so that the numbers and the centre's number start at 1 again; then as
  // the reset leaves the strip.
  ScrollBar1->setPosition(1);
  strip_.ResetStrip();
  texts_.InputText.clear();
  texts_.InputCount = 0;
  const QString zero = Decimal(0);
  Label5->setCaption(zero);
  Label6->setCaption(zero);
  Label10->setCaption(zero);
  StatusBar1->setPanelText(kInputLengthPanel, zero);
  FixInput(false);
  Memo1->clear();
}

void MainWindow::FixInput(bool fixed) {
  if (Memo1->isReadOnly() == fixed) return;
  Memo1->setReadOnly(fixed);
  if (fixed) {
    free_input_tool_tip_ = Memo1->toolTip();
    Memo1->setToolTip(FixedInputReason());
  } else {
    Memo1->setToolTip(free_input_tool_tip_);
  }
}

QString MainWindow::FixedInputReason() {
  return QStringLiteral(
      "Der bereinigte Text ist festgelegt: „Eingabetext löschen“ oder "
      "„Alles Wiederholen“ gibt das Feld wieder frei.");
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A key that would edit the fixed input says at once why nothing happens,
  // instead of leaving the user to find the tooltip.
  if (watched == Memo1 && event->type() == QEvent::KeyPress &&
      Memo1->isReadOnly()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool edits =
        key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
        key->matches(QKeySequence::Undo) || key->key() == Qt::Key_Backspace ||
        key->key() == Qt::Key_Delete || key->key() == Qt::Key_Return ||
        (!key->text().isEmpty() && key->text()[0].isPrint() &&
         !(key->modifiers() & Qt::ControlModifier));
    if (edits) ShowFixedInputReason();
  }
  return vcl::Form::eventFilter(watched, event);
}

void MainWindow::ShowFixedInputReason() {
  QToolTip::showText(
      Memo1->viewport()->mapToGlobal(Memo1->cursorRect().center()),
      FixedInputReason(), Memo1);
}

void MainWindow::ClearRunningKeyClicked() {
  Memo3->clear();
  Label14->setCaption(QStringLiteral("0"));
}

void MainWindow::InputBlocksClicked() {
  // Showing the input once more, in either form, is what unlocks the key
  // step.
  BitBtn6->setEnabled(true);
  ToggleBlocks(BitBtn2, Memo1, session_, texts_.InputText,
               [this]() -> std::string_view { return texts_.InputText; });
}

void MainWindow::KeyBlocksClicked() {
  // The memo's own text, which may differ from KeyText if the user typed
  // into it; switching back always shows the built key.
  ToggleBlocks(BitBtn12, Memo4, session_, texts_.KeyText,
               [this] { return Memo4->ansiText(); });
}

void MainWindow::OutputBlocksClicked() {
  ToggleBlocks(BitBtn14, Memo2, session_, texts_.OutputText,
               [this]() -> std::string_view { return texts_.OutputText; });
}
