// Shared pieces of the window tests: a fresh pair of windows over fresh
// working texts, and answering the modal boxes a handler opens.
#ifndef TESTS_UI_WINDOW_TEST_SUPPORT_H_
#define TESTS_UI_WINDOW_TEST_SUPPORT_H_

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/working_texts.h"
#include "ui/analysis_window/analysis_window.h"
#include "ui/main_window/main_window.h"
#include "ui/practice_window/practice_window.h"
#include "ui/square_window/square_window.h"
#include "ui/statistics_window/statistics_window.h"
#include "ui/widgets/buttons.h"

namespace testing_ui {

// The windows as the start-up builds and connects them (help on F1
// included), the main window shown. The stream key draws from a seeded source.
struct Windows {
  Windows();
  ~Windows();
  core::WorkingTexts texts;
  std::unique_ptr<MainWindow> main_window;
  std::unique_ptr<StatisticsWindow> statistics;
  std::unique_ptr<AnalysisWindow> analysis;
  std::unique_ptr<SquareWindow> square;
  std::unique_ptr<PracticeWindow> practice;
};

// Every window test program runs under a guard, started with its
// application object: a modal box that opens outside AnswerWarnings and
// ExpectNoWarning fails the running test and is closed once it has stood
// for kUnexpectedBoxGraceMs, so a click that was not meant to open one
// fails in a second instead of waiting for the test's time-out.
inline constexpr int kUnexpectedBoxGraceMs = 1000;

// Runs `action`; every modal box that opens meanwhile is answered with its
// OK button and its text recorded. Returns the texts in order.
QStringList AnswerWarnings(const std::function<void()>& action);

// Runs `action`; a question box (buttons "Ja" and "Nein") that opens
// meanwhile is answered with a click on "Ja" when `yes`, otherwise on
// "Nein"; a warning is answered with OK. Returns the texts in order.
QStringList AnswerQuestions(bool yes, const std::function<void()>& action);

// Runs `action` and fails the test when a modal box opens (the box is
// closed so that the test does not hang).
void ExpectNoWarning(const std::function<void()>& action);

// A click as the user makes it: with the mouse, on an enabled, visible
// control. Returns false (and does nothing) when the control cannot be
// clicked.
bool Click(QAbstractButton* button);

// The text of a control as the user reads it: caption, title or text.
QString Caption(QWidget* control);

// Picks a radio item with a click on its circle, as the user does. Returns
// false (and does nothing) when the item cannot be clicked.
bool Pick(vcl::RadioGroup* group, int index);

// Types text as a keyboard does, also characters beyond ASCII, which
// QTest::keyClicks cannot send.
void Type(QWidget* widget, const QString& text);

// Replaces the whole text of a memo or an edit by typing: select all,
// delete, type.
void ReplaceByTyping(QWidget* widget, const QString& text);

// Replaces the whole text of a memo or an edit as a user pastes: the text
// goes to the clipboard, then select all and paste (an empty text: select
// all and delete).
void Paste(QWidget* widget, const QString& text);

// Picks the item unless the group already has it: a setting made as the
// user makes it. Returns false when the item is needed but cannot be
// clicked.
bool Choose(vcl::RadioGroup* group, int index);

// `text` `n` times.
QStringList Repeat(const QString& text, int n);

// The captions of one row of the analysis strip, left to right.
QStringList RowCaptions(const AnalysisStrip& strip, AnalysisStrip::Row row);

// What a row of the strip shows of `text` from position 1: one character
// per column, empty columns beyond its end.
QStringList StartOf(const QString& text);

}  // namespace testing_ui

#endif  // TESTS_UI_WINDOW_TEST_SUPPORT_H_
