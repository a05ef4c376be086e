#include "ui/widgets/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "ui/widgets/controls.h"
#include "ui/widgets/look.h"

namespace vcl {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
  SetDisabledTextColor(this);
  qApp->installEventFilter(this);
}

Form::~Form() { qApp->removeEventFilter(this); }

void Form::RegisterButton(Button* button) { buttons_.push_back(button); }

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
    return false;
  }
  // A key event travels up the parent chain and passes this filter once per
  // widget; only its first stop, the widget with the focus, decides.
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != this || widget != QApplication::focusWidget()) {
    return false;
  }
  return HandleKey(static_cast<QKeyEvent*>(event));
}

bool Form::HandleKey(QKeyEvent* event) {
  QWidget* focus = QApplication::focusWidget();
  const bool in_memo = qobject_cast<QPlainTextEdit*>(focus) != nullptr;
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;

  auto first_enabled = [this](auto matches) -> Button* {
    for (Button* b : buttons_) {
      if (b->isEnabled() && b->isVisibleTo(this) && matches(b)) return b;
    }
    return nullptr;
  };

  if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
      mods == Qt::NoModifier && !in_memo) {
    if (auto* focused = qobject_cast<QPushButton*>(focus)) {
      focused->click();
      return true;
    }
    Button* target = first_enabled([](Button* b) {
      auto* bit = qobject_cast<BitBtn*>(b);
      return bit != nullptr && bit->isDefaultRole();
    });
    if (target == nullptr) return false;
    target->click();
    return true;
  }
  if (key == Qt::Key_Escape && mods == Qt::NoModifier && !in_memo) {
    Button* target = first_enabled([](Button* b) {
      auto* bit = qobject_cast<BitBtn*>(b);
      return bit != nullptr && bit->isCancelRole();
    });
    if (target == nullptr) return false;
    target->click();
    return true;
  }
  if (mods == Qt::AltModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
    const QChar letter(u'A' + (key - Qt::Key_A));
    Button* target = first_enabled(
        [letter](Button* b) { return b->accelerator() == letter; });
    if (target == nullptr) return false;
    target->click();
    return true;
  }
  return false;
}

}  // namespace vcl
