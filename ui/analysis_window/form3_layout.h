/*
 * Declares a view onto control specifications; the returned span owns no storage.
 */
#ifndef UI_ANALYSIS_WINDOW_FORM3_LAYOUT_H_
#define UI_ANALYSIS_WINDOW_FORM3_LAYOUT_H_

#include <span>

#include "ui/widgets/layout_table.h"

std::span<const vcl::ControlSpec> Form3Controls();

#endif  // UI_ANALYSIS_WINDOW_FORM3_LAYOUT_H_
