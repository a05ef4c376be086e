/*
 * Wires the windows in two ways: Qt signals carry requests from one window to another, and Host
 * callbacks let a window read from or write to the main window when it needs to. Each Host is
 * filled and handed over before the signal that opens its window is connected. The callbacks hold
 * the main window by reference, so it must outlive their use; main declares it first and so
 * destroys it last. Call each function once per set of windows, since a second call would connect
 * the same signals again and run their slots twice.
 */
#include "app/connect_windows.h"

#include <utility>

#include "ui/analysis_window/analysis_window.h"
#include "ui/help/connect_help.h"
#include "ui/help/help_sections.h"
#include "ui/main_window/main_window.h"
#include "ui/practice_window/practice_window.h"
#include "ui/square_window/square_window.h"
#include "ui/statistics_window/statistics_window.h"

void ConnectStatisticsWindow(MainWindow& main_window,
                             StatisticsWindow& statistics_window) {
  QObject::connect(&main_window, &MainWindow::statisticsRequested,
                   &statistics_window, &StatisticsWindow::Open);
  QObject::connect(&main_window, &MainWindow::runReset, &statistics_window,
                   &StatisticsWindow::ResetCount);
}

void ConnectAnalysisWindow(MainWindow& main_window,
                           AnalysisWindow& analysis_window) {
  AnalysisWindow::Host host;
  // Runs at each call, so the text is the one the main window gives at that moment, not a copy
  // from start-up.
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

void ConnectSquareWindow(MainWindow& main_window, SquareWindow& square_window) {
  SquareWindow::Host host;
  host.state = [&main_window] { return main_window.SquareView(); };
  host.show_position = [&main_window](int64_t position) {
    main_window.ShowSquarePosition(position);
  };
  host.following = [&main_window](bool following) {
    main_window.SetSquareFollowing(following);
  };
  square_window.SetHost(std::move(host));
  QObject::connect(&main_window, &MainWindow::squareRequested, &square_window,
                   &SquareWindow::Open);
  // Changes travel this way by signal, while the window's own steps go back through the callbacks
  // above.
  QObject::connect(&main_window, &MainWindow::squareChanged, &square_window,
                   &SquareWindow::Refresh);
  help::ConnectHelp(&square_window, help::HelpWindowKind::kSquare);
}

void ConnectPracticeWindow(MainWindow& main_window,
                           PracticeWindow& practice_window,
                           AnalysisWindow& analysis_window) {
  PracticeWindow::Host host;
  host.input_text = [&main_window] {
    // The source is fixed to the input field, and only the first part of the returned pair is
    // passed on.
    return main_window.AnalysisText(AnalysisSource::kInputField).first;
  };
  host.settings = [&main_window] { return main_window.CurrentSettings(); };
  practice_window.SetHost(std::move(host));
  QObject::connect(&main_window, &MainWindow::practiceRequested,
                   &practice_window, &PracticeWindow::Open);
  // Goes straight to the analysis window, bypassing the main window.
  QObject::connect(&practice_window, &PracticeWindow::keySearchRequested,
                   &analysis_window, &AnalysisWindow::OpenKeySearchExercise);
  help::ConnectHelp(&practice_window, help::HelpWindowKind::kPractice);
}

void ConnectHelp(MainWindow& main_window, StatisticsWindow& statistics_window,
                 AnalysisWindow& analysis_window) {
  help::ConnectHelp(&main_window, help::HelpWindowKind::kMain);
  help::ConnectHelp(&statistics_window, help::HelpWindowKind::kStatistics);
  help::ConnectHelp(&analysis_window, help::HelpWindowKind::kAnalysis);
}
