#include "app/connect_windows.h"

#include <utility>

#include "ui/analysis_window/analysis_window.h"
#include "ui/help/connect_help.h"
#include "ui/help/help_sections.h"
#include "ui/main_window/form1.h"
#include "ui/statistics_window/form2.h"

void ConnectStatisticsWindow(TForm1& form1, TForm2& form2) {
  QObject::connect(&form1, &TForm1::statisticsRequested, &form2, &TForm2::Open);
  QObject::connect(&form1, &TForm1::runReset, &form2, &TForm2::ResetCount);
}

void ConnectAnalysisWindow(TForm1& form1, AnalysisWindow& analysis_window) {
  AnalysisWindow::Host host;
  host.text = [&form1](AnalysisSource source) {
    return form1.AnalysisText(source);
  };
  host.hand_over = [&form1](const KeywordHandOver& hand_over) {
    return form1.TakeFoundKeyword(hand_over);
  };
  analysis_window.SetHost(std::move(host));
  QObject::connect(&form1, &TForm1::analysisRequested, &analysis_window,
                   &AnalysisWindow::Open);
}

void ConnectHelp(TForm1& form1, TForm2& form2,
                 AnalysisWindow& analysis_window) {
  help::ConnectHelp(&form1, help::HelpWindowKind::kMain);
  help::ConnectHelp(&form2, help::HelpWindowKind::kStatistics);
  help::ConnectHelp(&analysis_window, help::HelpWindowKind::kAnalysis);
}
