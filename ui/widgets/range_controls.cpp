/*
 * Keeps a position inside a range and moves it by mouse or arrow keys. In the up-down pair, both
 * buttons and the Up and Down keys end in Step, which stores the new position before it emits
 * clicked, so a slot already reads the new value; setRange and setPosition change it without a
 * signal. The scroll bar leaves its value to QScrollBar and turns plain Left and Right into single
 * steps.
 */
#include "ui/widgets/range_controls.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

#include "ui/widgets/look.h"

namespace vcl {

// ---------------------------------------------------------------- UpDown

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
  // The buttons take no focus, so a click on them leaves it where it is, and the arrow keys reach
  // keyPressEvent of the pair itself.
  setFocusPolicy(Qt::TabFocus);
  up_ = new QToolButton(this);
  up_->setObjectName("UpButton");
  up_->setArrowType(Qt::UpArrow);
  up_->setAutoRepeat(true);
  up_->setFocusPolicy(Qt::NoFocus);
  down_ = new QToolButton(this);
  down_->setObjectName("DownButton");
  down_->setArrowType(Qt::DownArrow);
  down_->setAutoRepeat(true);
  down_->setFocusPolicy(Qt::NoFocus);
  // The arrows keep the system colours, whatever the colours of the box
  // the spinner sits in.
  KeepSystemColors(up_);
  KeepSystemColors(down_);
  connect(up_, &QToolButton::clicked, this, [this] { Step(true); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(false); });
}

void UpDown::setRange(int min, int max) {
  min_ = min;
  // std::clamp needs bounds in order, so a maximum below min is raised to it: setRange(5, 2) gives
  // 5 to 5.
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
}

void UpDown::setPosition(int position) {
  position_ = std::clamp(position, min_, max_);
}

void UpDown::Step(bool up) {
  int next = position_ + (up ? 1 : -1);
  // In a range of 0 to 100, a step up from 100 gives 101, which becomes 0 when wrapping and 100
  // otherwise.
  if (next > max_) next = wrap_ ? min_ : max_;
  if (next < min_) next = wrap_ ? max_ : min_;
  position_ = next;
  emit clicked(up);
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up) {
    Step(true);
  } else if (event->key() == Qt::Key_Down) {
    Step(false);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void UpDown::resizeEvent(QResizeEvent*) {
  // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setTracking(true);
  KeepSystemColors(this);
  // A click on the bar gives it the focus, so that the arrow keys step it
  // next.
  setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier &&
      (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
    triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd
                                                : SliderSingleStepSub);
    event->accept();
    return;
  }
  QScrollBar::keyPressEvent(event);
}

}  // namespace vcl
