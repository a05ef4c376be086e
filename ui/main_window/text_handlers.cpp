// Cleaning of the input and running-key texts, and the five-letter blocks.
#include "ui/main_window/form1.h"

void TForm1::WireTextHandlers() {}
