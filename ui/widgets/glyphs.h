// Button glyphs of our own drawing, one per button kind. Qt derives the
// greyed form shown on a disabled button from the icon.
#ifndef UI_WIDGETS_GLYPHS_H_
#define UI_WIDGETS_GLYPHS_H_

#include <QIcon>

#include "ui/widgets/buttons.h"

namespace vcl {

QIcon GlyphFor(BitBtn::Kind kind);

// The sizes of the window icon's pictures: those of the icon theme, so
// that the platform gets an exact picture for every size it asks for (a
// 32-pixel title bar icon takes the 64-pixel one at scale 2).
inline constexpr int kWindowIconSides[] = {16, 24, 32, 48, 64, 128, 256};

// The window icon, a small cipher disc, from the files in dist/icons that
// the icon theme also installs.
QIcon WindowIcon();

}  // namespace vcl

#endif  // UI_WIDGETS_GLYPHS_H_
