// Reset for a new run, and the working direction.
#include "ui/main_window/form1.h"

void TForm1::WireResetHandlers() {}
