#include "ui/widgets/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "ui/widgets/buttons.h"
#include "ui/widgets/glyphs.h"
#include "ui/widgets/look.h"

namespace vcl {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
  SetDisabledTextColor(this);
  qApp->installEventFilter(this);
}

Form::~Form() { qApp->removeEventFilter(this); }

void Form::SetUpLook(const QString& title, const QColor& background) {
  InstallFontSubstitutions();
  setWindowTitle(title);
  setWindowIcon(WindowIcon());
  setFont(MakeFont(QStringLiteral("MS Sans Serif"), 11));
  SetTextColor(this, color::kWindowText);
  SetBackground(this, background);
}

void Form::RegisterButton(Button* button) { buttons_.push_back(button); }

void Form::MakeScrollable(QWidget* page, QWidget* bottom_bar) {
  auto* area = new QScrollArea(this);
  area->setObjectName(QStringLiteral("ScrollBox"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(false);
  // The Tab key goes through the controls; the area follows the focus.
  area->setFocusPolicy(Qt::NoFocus);
  auto* holder = new QWidget;
  holder->resize(width(), height() - bottom_bar->height());
  page->setParent(holder);
  page->move(0, 0);
  area->setWidget(holder);
  // Its scroll bars are the window's, in the system colours.
  KeepSystemColors(area->verticalScrollBar());
  KeepSystemColors(area->horizontalScrollBar());
  area->lower();
  scroll_area_ = area;
  bottom_bar_ = bottom_bar;
  LayOutScrollArea();
}

void Form::FitInto(const QRect& available) {
  const QSize room(available.width() - kFrameWidth,
                   available.height() - kFrameHeight);
  QSize wanted = size();
  if (scroll_area_ != nullptr) {
    wanted = scroll_area_->widget()->size() + QSize(0, bottom_bar_->height());
    // Where the page must scroll one way, the window takes the width of
    // that scroll bar more the other way, if there is room, so that it need
    // not scroll that way as well.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    wanted += QSize(wanted.height() > room.height() ? bar : 0,
                    wanted.width() > room.width() ? bar : 0);
  }
  const QSize client = wanted.boundedTo(room);
  resize(client);
  // The outer window's top-left corner, kept where it fits.
  auto inside = [](int place, int start, int room, int size) {
    return std::clamp(place, start, std::max(start, start + room - size));
  };
  const QPoint place = frameGeometry().topLeft();
  move(inside(place.x(), available.left(), available.width(),
              client.width() + kFrameWidth),
       inside(place.y(), available.top(), available.height(),
              client.height() + kFrameHeight));
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutScrollArea();
}

void Form::LayOutScrollArea() {
  if (scroll_area_ == nullptr) return;
  const int bar = bottom_bar_->height();
  // Scroll bars only where the page does not fit; Qt's own choice would
  // keep them once shown, as they take room from the page themselves.
  const QSize page = scroll_area_->widget()->size();
  const bool fits = width() >= page.width() && height() - bar >= page.height();
  const Qt::ScrollBarPolicy policy =
      fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  scroll_area_->setHorizontalScrollBarPolicy(policy);
  scroll_area_->setVerticalScrollBarPolicy(policy);
  scroll_area_->setGeometry(0, 0, width(), height() - bar);
  bottom_bar_->setGeometry(0, height() - bar, width(), bar);
}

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
