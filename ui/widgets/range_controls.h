// The controls that hold a position within a range and step it by the
// arrow keys: the up-down pair and the scroll bar. Both keep the system
// colours whatever the colours of the box they sit in.
#ifndef UI_WIDGETS_RANGE_CONTROLS_H_
#define UI_WIDGETS_RANGE_CONTROLS_H_

#include <QScrollBar>
#include <QWidget>

class QToolButton;

namespace vcl {

// Vertical pair of arrow buttons holding a position within a range.
class UpDown : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int position READ position WRITE setPosition)
  Q_PROPERTY(int min READ min)
  Q_PROPERTY(int max READ max)

 public:
  explicit UpDown(QWidget* parent);
  void setRange(int min, int max);
  int min() const { return min_; }
  int max() const { return max_; }
  int position() const { return position_; }
  void setPosition(int position);
  void setWrap(bool wrap) { wrap_ = wrap; }
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
  void Step(bool up);

 signals:
  // After the position moved (or stayed at its end) on a click.
  void clicked(bool up);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  bool wrap_ = false;
};

// Horizontal scroll bar. Every change of its position, also one caused by a
// smaller maximum, emits valueChanged at once.
class ScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit ScrollBar(QWidget* parent);
  int position() const { return value(); }
  void setPosition(int position) { setValue(position); }
  int largeChange() const { return pageStep(); }
  void setLargeChange(int step) { setPageStep(step); }

 protected:
  // The arrow keys move a focused scroll bar by one step, as users expect
  // of it; Qt's own scroll bar leaves them unused.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vcl

#endif  // UI_WIDGETS_RANGE_CONTROLS_H_
