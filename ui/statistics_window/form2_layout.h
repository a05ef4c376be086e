#ifndef UI_STATISTICS_WINDOW_FORM2_LAYOUT_H_
#define UI_STATISTICS_WINDOW_FORM2_LAYOUT_H_

#include <span>

#include "ui/widgets/layout_table.h"

// The fixed controls of the statistics window, in creation order.
std::span<const vcl::ControlSpec> Form2Controls();

#endif  // UI_STATISTICS_WINDOW_FORM2_LAYOUT_H_
