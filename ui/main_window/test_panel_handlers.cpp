// The tests panel: statistics window and the tests still to come.
#include "ui/main_window/form1.h"

void TForm1::WireTestPanelHandlers() {}
