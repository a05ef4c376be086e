#ifndef UI_PRACTICE_WINDOW_PRACTICE_WINDOW_LAYOUT_H_
#define UI_PRACTICE_WINDOW_PRACTICE_WINDOW_LAYOUT_H_

#include <span>

#include "ui/widgets/layout_table.h"

// The fixed controls of the practice window, in creation order.
std::span<const vcl::ControlSpec> PracticeWindowControls();

#endif  // UI_PRACTICE_WINDOW_PRACTICE_WINDOW_LAYOUT_H_
