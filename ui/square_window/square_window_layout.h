#ifndef UI_SQUARE_WINDOW_SQUARE_WINDOW_LAYOUT_H_
#define UI_SQUARE_WINDOW_SQUARE_WINDOW_LAYOUT_H_

#include <span>

#include "ui/widgets/layout_table.h"

// The fixed controls of the window "Vigenère-Quadrat", in creation order,
// at its designed client size (SquareWindow::kDesignedSize).
std::span<const vcl::ControlSpec> SquareWindowControls();

#endif  // UI_SQUARE_WINDOW_SQUARE_WINDOW_LAYOUT_H_
