#include "app/connect_windows.h"

#include <utility>

#include "ui/analysis_window/analysis_window.h"
#include "ui/help/connect_help.h"
#include "ui/help/help_sections.h"
#include "ui/main_window/main_window.h"
#include "ui/statistics_window/form2.h"

void ConnectStatisticsWindow(MainWindow& main_window, TForm2& form2) {
  QObject::connect(&main_window, &MainWindow::statisticsRequested, &form2,
                   &TForm2::Open);
  QObject::connect(&main_window, &MainWindow::runReset, &form2,
                   &TForm2::ResetCount);
}

void ConnectAnalysisWindow(MainWindow& main_window,
                           AnalysisWindow& analysis_window) {
  AnalysisWindow::Host host;
  host.text = [&main_window](AnalysisSource source) {
    return main_window.AnalysisText(source);
  };
  host.hand_over = [&main_window](const KeywordHandOver& hand_over) {
    return main_window.TakeFoundKeyword(hand_over);
  };
  analysis_window.SetHost(std::move(host));
  QObject::connect(&main_window, &MainWindow::analysisRequested,
                   &analysis_window, &AnalysisWindow::Open);
}

void ConnectHelp(MainWindow& main_window, TForm2& form2,
                 AnalysisWindow& analysis_window) {
  help::ConnectHelp(&main_window, help::HelpWindowKind::kMain);
  help::ConnectHelp(&form2, help::HelpWindowKind::kStatistics);
  help::ConnectHelp(&analysis_window, help::HelpWindowKind::kAnalysis);
}
