// A top-level window of fixed layout, with the keyboard roles of its
// buttons: Enter goes to the first enabled default button, Esc to the first
// enabled cancel button (both not while a memo has the focus), Alt+letter to
// the first enabled button whose caption has that accelerator, "first" in
// creation order.
#ifndef UI_WIDGETS_FORM_H_
#define UI_WIDGETS_FORM_H_

#include <QString>
#include <QWidget>
#include <vector>

namespace vcl {

class Button;

class Form : public QWidget {
  Q_OBJECT

 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // Buttons take part in the keyboard roles in the order registered here.
  void RegisterButton(Button* button);

  // Finds a control of this window by its name.
  template <typename T>
  T* Control(const QString& name) const {
    return findChild<T*>(name);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(QKeyEvent* event);
  std::vector<Button*> buttons_;
};

}  // namespace vcl

#endif  // UI_WIDGETS_FORM_H_
