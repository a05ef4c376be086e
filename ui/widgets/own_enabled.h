// A control's own enabled state stays apart from its parent's: Qt already
// keeps it (WA_ForceDisabled); OwnEnabled() reads it.
#ifndef UI_WIDGETS_OWN_ENABLED_H_
#define UI_WIDGETS_OWN_ENABLED_H_

#include <QWidget>

namespace vcl {

// The enabled state set on the control itself, whatever its parents say.
inline bool OwnEnabled(const QWidget* widget) {
  return !widget->testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace vcl

#endif  // UI_WIDGETS_OWN_ENABLED_H_
