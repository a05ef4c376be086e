// Connects the main window and the analysis window, as the start-up does:
// the test buttons and Ctrl+G of the main window open the analysis window,
// which reads its texts from the main window and hands a found keyword back.
#ifndef UI_ANALYSIS_WINDOW_CONNECT_WINDOWS_H_
#define UI_ANALYSIS_WINDOW_CONNECT_WINDOWS_H_

class TForm1;
class TForm3;

void ConnectAnalysisWindow(TForm1& form1, TForm3& form3);

#endif  // UI_ANALYSIS_WINDOW_CONNECT_WINDOWS_H_
