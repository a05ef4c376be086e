// Key settings, security lights and the key text.
#include "ui/main_window/form1.h"

void TForm1::WireKeyHandlers() {}
