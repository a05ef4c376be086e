// The tests panel: the statistics window and the three tests, which open
// the analysis window on their page with the chosen reference text.
#include <QPushButton>

#include "ui/main_window/form1.h"
#include "ui/statistics_window/form2.h"

namespace {

// The statistics window stands beside the main window, which stays usable;
// showing it does not evaluate anything.
void ShowStatisticsWindow() {
  if (Form2 == nullptr) return;  // not (or no longer) there
  Form2->show();
  Form2->raise();
  Form2->activateWindow();
}

}  // namespace

void TForm1::WireTestPanelHandlers() {
  connect(BitBtn7, &QPushButton::clicked, this, &TForm1::BitBtn7Click);
  connect(BitBtn8, &QPushButton::clicked, this, &TForm1::BitBtn8Click);
  connect(BitBtn9, &QPushButton::clicked, this, &TForm1::BitBtn9Click);
  connect(BitBtn10, &QPushButton::clicked, this, &TForm1::BitBtn10Click);
  connect(BitBtn15, &QPushButton::clicked, this, &TForm1::BitBtn15Click);
}

void TForm1::BitBtn7Click() { ShowStatisticsWindow(); }

// RadioGroup4 offers a reference text, but the evaluation always compares
// the input with the output text; the choice is not read.
void TForm1::BitBtn10Click() { ShowStatisticsWindow(); }

void TForm1::BitBtn8Click() {
  emit analysisRequested(AnalysisPage::kKasiski,
                         AnalysisSource::kReferenceText);
}

void TForm1::BitBtn9Click() {
  emit analysisRequested(AnalysisPage::kFriedman,
                         AnalysisSource::kReferenceText);
}

void TForm1::BitBtn15Click() {
  emit analysisRequested(AnalysisPage::kKappa, AnalysisSource::kReferenceText);
}
