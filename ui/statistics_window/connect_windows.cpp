/*
 * Joins two main window signals to statistics window slots; Qt drops both connections once either
 * window is destroyed.
 */
#include "ui/statistics_window/connect_windows.h"

#include "ui/main_window/form1.h"
#include "ui/statistics_window/form2.h"

void ConnectStatisticsWindow(TForm1& form1, TForm2& form2) {
  QObject::connect(&form1, &TForm1::statisticsRequested, &form2, &TForm2::Open);
  QObject::connect(&form1, &TForm1::runReset, &form2, &TForm2::ResetCount);
}
