#ifndef UI_STATISTICS_WINDOW_STATISTICS_WINDOW_LAYOUT_H_
#define UI_STATISTICS_WINDOW_STATISTICS_WINDOW_LAYOUT_H_

#include <span>

#include "ui/widgets/layout_table.h"

// The fixed controls of the statistics window, in creation order.
std::span<const vcl::ControlSpec> StatisticsWindowControls();

#endif  // UI_STATISTICS_WINDOW_STATISTICS_WINDOW_LAYOUT_H_
