// The tests panel: the statistics window and the three tests, which open
// the analysis window on their page with the chosen reference text.
#include "ui/main_window/form1.h"

void TForm1::BitBtn7Click() { emit statisticsRequested(); }

// RadioGroup4 offers a reference text, but the evaluation always compares
// the input with the output text; the choice is not read.
void TForm1::BitBtn10Click() { emit statisticsRequested(); }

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
