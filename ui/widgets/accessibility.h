// What a screen reader hears of the controls. Qt already speaks buttons,
// edits, memos, radio groups and scroll bars by their accessible names; this
// covers the control kinds whose value Qt would not tell.
#ifndef UI_WIDGETS_ACCESSIBILITY_H_
#define UI_WIDGETS_ACCESSIBILITY_H_

#include <QString>

class QWidget;

namespace vcl {

class StatusBar;

// Installs, once per process, the accessibility interfaces of our own
// control kinds:
// - a label or panel that carries a name of its own (say "Anzahl der
//   bereinigten Eingabezeichen") tells its caption ("0") as its value, where
//   Qt would drop the caption for the name;
// - a shape (a security lamp) tells whether and in which colour it is lit;
// - an up-down spinner is a spin box with a value and the two step actions.
void InstallAccessibleInterfaces();

// Gives the widget its accessible name; an up-down also names its two
// arrow buttons and reports each step to the screen reader, an editable
// combo box gives the same name to its edit, and a shape named here is
// spoken as a lamp (the only shapes that show a value are the lamps).
void SetAccessibleName(QWidget* widget, const QString& name);

// Names each value panel of a label/value status bar (panels 1, 3, 5 ...)
// after the label panel before it, without its colon.
void NameStatusBarValues(StatusBar* bar);

}  // namespace vcl

#endif  // UI_WIDGETS_ACCESSIBILITY_H_
