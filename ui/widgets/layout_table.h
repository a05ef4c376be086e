// Windows are described once, as a table of their fixed controls in
// creation order, and built from it.
#ifndef UI_WIDGETS_LAYOUT_TABLE_H_
#define UI_WIDGETS_LAYOUT_TABLE_H_

#include <QColor>
#include <span>

#include "ui/widgets/buttons.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/look.h"

namespace vcl {

class Form;

enum class Kind {
  kPanel,
  kGroupBox,
  kMemo,
  kComboBox,
  kEdit,
  kUpDown,
  kBitBtn,
  kButton,
  kRadioGroup,
  kStaticText,
  kLabel,
  kShape,
  kScrollBar,
  kPageControl,
  kTabSheet,  // its parent is a page control; place and size are the page's
  kListBox,
  kProgressBar,
  kCheckBox,
};

// Stores a control made from the table in the window member that holds
// it; false when the control is not of the member's type.
using BindFn = bool (*)(QWidget* form, QWidget* control);

namespace internal {
template <typename Member>
struct MemberTraits;
template <typename Window, typename Control>
struct MemberTraits<Control * Window::*> {
  using WindowType = Window;
  using ControlType = Control;
};
}  // namespace internal

// The BindFn of a member pointer such as &MainWindow::Memo1.
template <auto kMember>
bool BindMember(QWidget* form, QWidget* control) {
  using Traits = internal::MemberTraits<decltype(kMember)>;
  auto* window = qobject_cast<typename Traits::WindowType*>(form);
  auto* typed = qobject_cast<typename Traits::ControlType*>(control);
  if (window == nullptr || typed == nullptr) return false;
  window->*kMember = typed;
  return true;
}

struct ControlSpec {
  const char* name;
  // Set for a control the window keeps in a member (see VCL_MEMBER);
  // nullptr for one that only the table knows.
  BindFn bind = nullptr;
  Kind kind;
  const char* parent;  // nullptr: the window itself
  int left, top, width, height;
  int tab = -1;  // place in the parent's tab order; -1 for none
  const char* caption = nullptr;  // caption or text (UTF-8)
  // What a screen reader calls the control (UTF-8). Needed where the
  // caption is a value or a text rather than a caption: memos, edits, the
  // combo box, up-downs, value labels, lamps, the scroll bar. nullptr: Qt
  // speaks the caption.
  const char* accessible = nullptr;
  const char* items = nullptr;  // radio and list items, '|' between
  int item_index = -1;
  bool enabled = true;
  const char* font = nullptr;  // family; nullptr: the parent's font
  int font_px = 0;
  FontStyle style = FontStyle::kRegular;
  const QColor* text_color = nullptr;
  const QColor* back_color = nullptr;
  BitBtn::Kind button_kind = BitBtn::Kind::kOK;
  Shape::Type shape = Shape::Type::kRectangle;
  int min = 0, max = 0, position = 0;  // up-downs and scroll bars
};

// Creates the controls in table order under `form`, stores each in its
// member, registers the buttons for the keyboard roles, applies each
// parent's tab order, and puts labels and shapes beneath the windowed
// controls, as they are painted on their parent rather than being windows
// of their own. A table that names a parent not made before, names a
// control twice or binds a control to a member of another type stops the
// program with a message, in every build type.
void BuildFromTable(Form* form, std::span<const ControlSpec> table);

// Starts a table entry for a control that `Window` keeps in a member of the
// control's own name, so that the name is written once:
//   {VCL_MEMBER(MainWindow, Memo1), .kind = Kind::kMemo, ...}
#define VCL_MEMBER(Window, member) \
  .name = #member, .bind = &::vcl::BindMember<&Window::member>

}  // namespace vcl

#endif  // UI_WIDGETS_LAYOUT_TABLE_H_
