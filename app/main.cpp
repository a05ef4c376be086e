// Start-up: the working texts, then the main window, then the hidden
// statistics, analysis and practice windows, then the event loop until the main
// window closes.
#include <QApplication>

#include "app/allocator.h"
#include "app/connect_windows.h"
#include "core/working_texts.h"
#include "ui/analysis_window/analysis_window.h"
#include "ui/main_window/main_window.h"
#include "ui/practice_window/practice_window.h"
#include "ui/square_window/square_window.h"
#include "ui/statistics_window/statistics_window.h"
#include "ui/widgets/translations.h"

int main(int argc, char* argv[]) {
  app::TakeHugePagesForLargeBlocks(argv);
  app::ReleaseLargeBlocksAtOnce();
  core::WorkingTexts texts;
  QApplication application(argc, argv);
  // Ties the windows to the installed menu entry (the Wayland app id).
  QGuiApplication::setDesktopFileName(QStringLiteral("vigenere-workbench"));
  application.setQuitOnLastWindowClosed(false);
  // German throughout, whatever the system's locale: the windows' own texts
  // are German, so Qt's menus and dialogs and every number are too.
  vcl::UseGermanInterface();

  MainWindow main_window(texts);
  StatisticsWindow statistics_window(texts);
  AnalysisWindow analysis_window;
  SquareWindow square_window(texts);
  ConnectStatisticsWindow(main_window, statistics_window);
  ConnectAnalysisWindow(main_window, analysis_window);
  ConnectSquareWindow(main_window, square_window);
  PracticeWindow practice_window;
  ConnectPracticeWindow(main_window, practice_window, analysis_window);
  ConnectHelp(main_window, statistics_window, analysis_window);

  main_window.show();
  return application.exec();
}
