#ifndef UI_MAIN_WINDOW_FORM1_LAYOUT_H_
#define UI_MAIN_WINDOW_FORM1_LAYOUT_H_

#include <QString>
#include <span>
#include <vector>

#include "ui/widgets/controls.h"
#include "ui/widgets/layout_table.h"

// The blender letter Edit2 shows at start, and the letter (as its character
// code) UpDown2 starts from; the two differ on purpose, as nothing binds the
// spinner to its edit.
inline constexpr const char* kDefaultBlenderLetter = "Q";
inline constexpr int kUpDown2StartPosition = 'K';

std::span<const vcl::ControlSpec> Form1Controls();
std::vector<vcl::StatusBar::PanelSpec> Form1StatusPanels(
    const QString& default_keyword);

#endif  // UI_MAIN_WINDOW_FORM1_LAYOUT_H_
