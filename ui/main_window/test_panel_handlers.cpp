// The tests panel: the statistics window and the three tests, which open
// the analysis window on their page with the chosen reference text.
#include "ui/main_window/main_window.h"

void MainWindow::FrequencyAnalysisClicked() { emit statisticsRequested(); }

// RadioGroup4 offers a reference text, but the evaluation always compares
// the input with the output text; the choice is not read.
void MainWindow::StatisticalEvaluationClicked() { emit statisticsRequested(); }

void MainWindow::KasiskiTestClicked() {
  emit analysisRequested(AnalysisPage::kKasiski,
                         AnalysisSource::kReferenceText);
}

void MainWindow::FriedmanTestClicked() {
  emit analysisRequested(AnalysisPage::kFriedman,
                         AnalysisSource::kReferenceText);
}

void MainWindow::KappaTestClicked() {
  emit analysisRequested(AnalysisPage::kKappa, AnalysisSource::kReferenceText);
}
