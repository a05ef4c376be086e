#include "window_test_support.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/random_source.h"

namespace testing_ui {

Windows::Windows() {
  form1 = std::make_unique<TForm1>(
      texts, std::make_unique<core::SeededRandomSource>(2024));
  Form1 = form1.get();
  form2 = std::make_unique<TForm2>(texts);
  Form2 = form2.get();
  form1->show();
  QApplication::setActiveWindow(form1.get());
}

Windows::~Windows() {
  Form2 = nullptr;
  Form1 = nullptr;
}

namespace {

// Polls for modal boxes while `action` runs and hands each to `answer`.
void WatchModals(const std::function<void()>& action,
                 const std::function<void(QMessageBox*)>& answer) {
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) answer(box);
  });
  timer.start();
  action();
  timer.stop();
}

}  // namespace

QStringList AnswerWarnings(const std::function<void()>& action) {
  QStringList texts;
  WatchModals(action, [&](QMessageBox* box) {
    texts << box->windowTitle() + QStringLiteral(": ") + box->text();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) {
      ok->click();
    } else {
      box->reject();
    }
  });
  return texts;
}

void ExpectNoWarning(const std::function<void()>& action) {
  const QStringList texts = AnswerWarnings(action);
  if (!texts.isEmpty()) {
    QFAIL(qPrintable(QStringLiteral("unexpected box: ") + texts.join(" / ")));
  }
}

bool Click(QAbstractButton* button) {
  if (button == nullptr || !button->isEnabled() || !button->isVisible()) {
    return false;
  }
  QTest::mouseClick(button, Qt::LeftButton);
  return true;
}

QString Caption(QWidget* control) {
  if (auto* b = qobject_cast<QAbstractButton*>(control)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(control)) return g->title();
  if (auto* l = qobject_cast<QLabel*>(control)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(control)) return e->text();
  return control->property("caption").toString();
}

}  // namespace testing_ui
