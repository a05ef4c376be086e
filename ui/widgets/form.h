// A top-level window of fixed layout, with the keyboard roles of its
// buttons: Enter goes to the first enabled default button, Esc to the first
// enabled cancel button (both not while a memo has the focus), Alt+letter to
// the first enabled button whose caption has that accelerator, "first" in
// creation order.
#ifndef UI_WIDGETS_FORM_H_
#define UI_WIDGETS_FORM_H_

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

class QScrollArea;

namespace vcl {

class Button;

// What the frame and title bar add to a window's client area, as the
// windows' sizes are given: outer 1263 x 914 around 1247 x 878.
inline constexpr int kFrameWidth = 16;
inline constexpr int kFrameHeight = 36;

class Form : public QWidget {
  Q_OBJECT

 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // The look every window of the program shares: the font substitutions,
  // `title`, the program icon, 11 px "MS Sans Serif" in the window text
  // colour, and `background` as the face colour.
  void SetUpLook(const QString& title, const QColor& background);

  // Buttons take part in the keyboard roles in the order registered here.
  void RegisterButton(Button* button);

  // Puts the window's fixed layout above `bottom_bar` (everything inside
  // `page`, a child at 0, 0) on a page of the present client size inside a
  // scroll area, so that a window smaller than that scrolls its content
  // while `bottom_bar` stays along the bottom edge. At the present size or
  // larger nothing moves.
  void MakeScrollable(QWidget* page, QWidget* bottom_bar);
  // Makes the window no larger than `available` (a screen's work area,
  // frame included) and moves it inside, keeping its size (the page's, once
  // scrollable) and place where they fit.
  void FitInto(const QRect& available);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool HandleKey(QKeyEvent* event);
  void LayOutScrollArea();
  std::vector<Button*> buttons_;
  QScrollArea* scroll_area_ = nullptr;
  QWidget* bottom_bar_ = nullptr;
};

// Connects `signal` of each control in a {control, handler} table to its
// handler in `window`. The handlers take no arguments unless `Handler`
// says otherwise:
//   ConnectEach(this, &QAbstractButton::clicked,
//               {{BitBtn1, &MainWindow::CleanInputClicked}, ...});
//   ConnectEach<void(bool)>(this, &UpDown::clicked,
//                           {{UpDown1, &MainWindow::InsertPositionStepped},
//                           ...});
template <typename Handler = void(), typename Window, typename Control,
          typename Signal>
void ConnectEach(
    Window* window, Signal Control::*signal,
    std::initializer_list<std::pair<Control*, Handler Window::*>> table) {
  for (const auto& [control, handler] : table) {
    QObject::connect(control, signal, window, handler);
  }
}

}  // namespace vcl

#endif  // UI_WIDGETS_FORM_H_
