/*
 * Hands out a read-only view of control specs; the span does not own them.
 */
#ifndef UI_ANALYSIS_WINDOW_ANALYSIS_WINDOW_LAYOUT_H_
#define UI_ANALYSIS_WINDOW_ANALYSIS_WINDOW_LAYOUT_H_

#include <span>

#include "ui/widgets/layout_table.h"

std::span<const vcl::ControlSpec> AnalysisWindowControls();

#endif  // UI_ANALYSIS_WINDOW_ANALYSIS_WINDOW_LAYOUT_H_
