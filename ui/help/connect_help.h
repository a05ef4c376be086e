// Help on F1 in the three windows: F1 opens the help window on the section
// of the control under the focus (or of the window), Shift+F1 and the title
// bar's "?" (where the window manager offers one) ask "Was ist das?" for a
// control, whose answer links to its section.
#ifndef UI_HELP_CONNECT_HELP_H_
#define UI_HELP_CONNECT_HELP_H_

class QWidget;

namespace help {

enum class HelpWindowKind;

// Gives `window` its help. Call once per window, after its controls and
// tool tips are made.
void ConnectHelp(QWidget* window, HelpWindowKind kind);

}  // namespace help

#endif  // UI_HELP_CONNECT_HELP_H_
