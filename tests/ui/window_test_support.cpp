/*
 * Builds the connected windows for a test, drives their controls by mouse, keyboard and clipboard,
 * and deals with modal boxes while they block. Such a box runs its own event loop inside the call
 * that opened it, so the helpers that answer boxes and the guard that rejects unanswered ones both
 * work from timers firing in that loop. They share expected_boxes: it is above zero while an
 * answering helper runs, and the guard holds back for that time. The guard starts with the
 * application object, without a call from the test.
 */
#include "window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/connect_windows.h"
#include "core/random_source.h"

namespace testing_ui {

// texts is declared before the windows, so it is constructed first and outlives them. Each Connect
// call needs its windows built already, and the fixed seeds make the random draws repeatable.
Windows::Windows() {
  main_window = std::make_unique<MainWindow>(
      texts, std::make_unique<core::SeededRandomSource>(2024));
  statistics = std::make_unique<StatisticsWindow>(texts);
  analysis = std::make_unique<AnalysisWindow>();
  square = std::make_unique<SquareWindow>(texts);
  ConnectStatisticsWindow(*main_window, *statistics);
  ConnectAnalysisWindow(*main_window, *analysis);
  ConnectSquareWindow(*main_window, *square);
  practice = std::make_unique<PracticeWindow>(
      std::make_unique<core::SeededRandomSource>(35));
  ConnectPracticeWindow(*main_window, *practice, *analysis);
  ConnectHelp(*main_window, *statistics, *analysis);
  main_window->show();
  QApplication::setActiveWindow(main_window.get());
}

// After the resets the remaining members go in reverse order of declaration: statistics,
// main_window, then texts.
Windows::~Windows() {
  // The square window asks the main window for its state while it hides.
  square.reset();
  practice.reset();
  analysis.reset();
}

namespace {

// How many AnswerWarnings are running (they may nest); while one is, the
// boxes that open are expected.
int expected_boxes = 0;

// Polls for modal boxes while `action` runs and hands each to `answer`.
void WatchModals(const std::function<void()>& action,
                 const std::function<void(QMessageBox*)>& answer) {
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) answer(box);
  });
  // A count and not a flag: when a nested call ends it falls from 2 to 1, and the guard stays off
  // for the outer call.
  ++expected_boxes;
  timer.start();
  action();
  timer.stop();
  --expected_boxes;
}

// The guard against unexpected modal boxes (see the header). It polls, as a
// modal box runs an event loop of its own until it is closed.
void StartUnexpectedBoxGuard() {
  auto* guard = new QTimer(QCoreApplication::instance());
  guard->setInterval(50);
  QObject::connect(guard, &QTimer::timeout, guard, [] {
    // Both statics carry over from one tick to the next. QPointer turns null when its widget is
    // deleted, so a later box at the same address still counts as a new one.
    static QPointer<QWidget> seen;
    static QElapsedTimer since;
    QWidget* modal = QApplication::activeModalWidget();
    if (expected_boxes > 0 || modal == nullptr || !modal->isVisible()) {
      seen = nullptr;
      return;
    }
    if (modal != seen) {
      // The first sight of a box starts its clock. With a tick every 50 ms it is failed at the
      // first tick that finds 1000 ms gone by.
      seen = modal;
      since.start();
      return;
    }
    if (since.elapsed() < kUnexpectedBoxGraceMs) return;
    // Forgotten before it is closed, so a box that stays open gets a new grace period instead of a
    // failure on every tick.
    seen = nullptr;
    auto* box = qobject_cast<QMessageBox*>(modal);
    const QString text = box != nullptr ? box->text() : modal->windowTitle();
    // qFail records the failure and carries on, whereas the QFAIL macro would return here and
    // leave the box open.
    QTest::qFail(qPrintable(QStringLiteral("unexpected modal box: ") + text),
                 __FILE__, __LINE__);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  });
  guard->start();
}

}  // namespace

// Runs while the application object is being constructed, so QCoreApplication::instance() is
// already there to own the guard's timer.
Q_COREAPP_STARTUP_FUNCTION(StartUnexpectedBoxGuard)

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

QStringList AnswerQuestions(bool yes, const std::function<void()>& action) {
  QStringList texts;
  WatchModals(action, [&](QMessageBox* box) {
    texts << box->windowTitle() + QStringLiteral(": ") + box->text();
    QAbstractButton* answer = box->findChild<QAbstractButton*>(
        yes ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    // No button of that object name means the box is a warning and not a question, so OK is tried
    // before rejecting it.
    if (answer == nullptr) answer = box->button(QMessageBox::Ok);
    if (answer != nullptr) {
      QTest::mouseClick(answer, Qt::LeftButton);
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

bool Pick(vcl::RadioGroup* group, int index) {
  QRadioButton* item = group->item(index);
  if (item == nullptr || !item->isEnabled() || !item->isVisible()) {
    return false;
  }
  // Aims 7 pixels from the left edge at half height, where the circle is, and not at the centre of
  // the item.
  QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(7, item->height() / 2));
  return true;
}

void Type(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    if (ch.unicode() < 0x80) {
      QTest::keyClicks(widget, QString(ch));
    } else {
      // The key code is the capital's code point, which matches Qt's Latin-1 key values: "ä"
      // (0xE4) is sent as 0xC4, Key_Adiaeresis, with "ä" itself as the text.
      QTest::sendKeyEvent(QTest::Click, widget,
                          static_cast<Qt::Key>(ch.toUpper().unicode()),
                          QString(ch), Qt::NoModifier);
    }
  }
}

void ReplaceByTyping(QWidget* widget, const QString& text) {
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(widget, Qt::Key_Delete);
  // Goes through keyClicks, so the text must be ASCII; Type and Paste take other characters.
  QTest::keyClicks(widget, text);
}

void Paste(QWidget* widget, const QString& text) {
  widget->setFocus();
  QApplication::clipboard()->setText(text);
  QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(widget, Qt::Key_Delete);
  } else {
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
  }
}

bool Choose(vcl::RadioGroup* group, int index) {
  return group->itemIndex() == index || Pick(group, index);
}

QStringList Repeat(const QString& text, int n) {
  QStringList list;
  for (int i = 0; i < n; ++i) list << text;
  return list;
}

QStringList RowCaptions(const AnalysisStrip& strip, AnalysisStrip::Row row) {
  QStringList captions;
  for (const vcl::Panel* p : strip.row(row)) captions << p->caption();
  return captions;
}

QStringList StartOf(const QString& text) {
  QStringList captions;
  // mid() returns an empty string past the end, so the list has kStripColumns entries whatever the
  // length: "AB" gives "A", "B" and then empty ones.
  for (int k = 0; k < core::kStripColumns; ++k) captions << text.mid(k, 1);
  return captions;
}

}  // namespace testing_ui
