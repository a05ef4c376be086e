// Button glyphs of our own drawing, one per button kind. Qt derives the
// greyed form shown on a disabled button from the icon.
#ifndef UI_WIDGETS_GLYPHS_H_
#define UI_WIDGETS_GLYPHS_H_

#include <QIcon>

#include "ui/widgets/controls.h"

namespace vcl {

QIcon GlyphFor(BitBtn::Kind kind);

// The window icon: a small cipher disc.
QIcon WindowIcon();

}  // namespace vcl

#endif  // UI_WIDGETS_GLYPHS_H_
