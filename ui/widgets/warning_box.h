#ifndef UI_WIDGETS_WARNING_BOX_H_
#define UI_WIDGETS_WARNING_BOX_H_

#include <QString>

class QWidget;

namespace vcl {

// Modal box with the caption "Achtung" and one OK button; returns when the
// user has closed it.
void ShowWarning(QWidget* parent, const QString& message);

// Modal box with the caption "Achtung" and the buttons "Ja" and "Nein";
// "Nein" is the default button and Escape answers it. Returns whether the
// user answered "Ja".
bool AskYesNo(QWidget* parent, const QString& message);

}  // namespace vcl

#endif  // UI_WIDGETS_WARNING_BOX_H_
