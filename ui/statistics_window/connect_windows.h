// Connects the main window and the statistics window, as the start-up does:
// the main window's "Frequenzanalyse" and "Statistische Auswertung" open the
// statistics window, and its reset clears the statistics window's count.
#ifndef UI_STATISTICS_WINDOW_CONNECT_WINDOWS_H_
#define UI_STATISTICS_WINDOW_CONNECT_WINDOWS_H_

class TForm1;
class TForm2;

void ConnectStatisticsWindow(TForm1& form1, TForm2& form2);

#endif  // UI_STATISTICS_WINDOW_CONNECT_WINDOWS_H_
