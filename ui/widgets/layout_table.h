// Windows are described once, as a table of their fixed controls in
// creation order, and built from it.
#ifndef UI_WIDGETS_LAYOUT_TABLE_H_
#define UI_WIDGETS_LAYOUT_TABLE_H_

#include <QColor>
#include <span>

#include "ui/widgets/controls.h"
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
};

struct ControlSpec {
  const char* name;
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

// Creates the controls in table order under `form`, registers the buttons
// for the keyboard roles, applies each parent's tab order, and puts labels
// and shapes beneath the windowed controls, as they are painted on their
// parent rather than being windows of their own.
void BuildFromTable(Form* form, std::span<const ControlSpec> table);

}  // namespace vcl

#endif  // UI_WIDGETS_LAYOUT_TABLE_H_
