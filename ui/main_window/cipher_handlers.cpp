// The cipher run: branch selection, transform and result display.
#include "ui/main_window/form1.h"

void TForm1::WireCipherHandlers() {}
