// How the windows meet, as the start-up wires them: each window knows only
// its own signals and slots, these functions connect them.
#ifndef APP_CONNECT_WINDOWS_H_
#define APP_CONNECT_WINDOWS_H_

class MainWindow;
class StatisticsWindow;
class AnalysisWindow;
class SquareWindow;
class PracticeWindow;

// The main window's "Frequenzanalyse" and "Statistische Auswertung" open the
// statistics window, and its reset clears the statistics window's count.
void ConnectStatisticsWindow(MainWindow& main_window,
                             StatisticsWindow& statistics_window);

// The test buttons and Ctrl+G of the main window open the analysis window,
// which reads its texts from the main window and hands a found keyword back.
void ConnectAnalysisWindow(MainWindow& main_window,
                           AnalysisWindow& analysis_window);

// Button2 and Ctrl+T of the main window open the window "Vigenère-Quadrat",
// which follows the strip and the settings and moves the strip by its steps;
// F1 in it gives its help.
void ConnectSquareWindow(MainWindow& main_window, SquareWindow& square_window);

// Ctrl+U in the main window opens the practice window, which reads the
// main window's input field and settings and opens the analysis window's
// key search on its exercise; F1 there leads to its help.
void ConnectPracticeWindow(MainWindow& main_window,
                           PracticeWindow& practice_window,
                           AnalysisWindow& analysis_window);

// F1, Shift+F1 and "Was ist das?" in the three windows, each on the help
// sections of its own controls.
void ConnectHelp(MainWindow& main_window, StatisticsWindow& statistics_window,
                 AnalysisWindow& analysis_window);

#endif  // APP_CONNECT_WINDOWS_H_
