// Values of large texts stay readable in both windows: counts up to
// 99,999,999 and the percentages of the statistics window, the strip's
// position numbers, the tests panel's counts and the status bar; scroll bars
// and spinners keep the system colours; the keyboard walks the window in
// reading order; a small screen scrolls the main window's content.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include "ui/widgets/containers.h"
#include "ui/widgets/look.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/range_controls.h"
#include "ui/widgets/text_controls.h"
#include "window_test_support.h"

using testing_ui::Click;
using testing_ui::Windows;

namespace {

constexpr int64_t kLargestCount = 99'999'999;

// Room for the text of a one-line edit that Qt does not scroll: the frame,
// the text margins, Qt's own two pixels on either side and one for the
// cursor come off its width.
int EditRoom(const QLineEdit* e) {
  const int frame =
      e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
  const QMargins m = e->textMargins();
  return e->width() - 2 * frame - m.left() - m.right() - 2 * 2 - 1;
}

int Advance(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

// The text of `e` is drawn whole inside it, at a height that still reads.
void ExpectWholeInEdit(const QLineEdit* e) {
  QVERIFY2(Advance(e->font(), e->text()) < EditRoom(e),
           qPrintable(e->objectName() + " " + e->text()));
  QCOMPARE(e->cursorPosition(), 0);
  if (e->text().size() <= 8) {
    QVERIFY2(e->font().pixelSize() >= 10,
             qPrintable(e->objectName() + " " + e->text()));
  }
}

// Pixels of exactly `color` in a picture of the widget.
int PixelsOf(QWidget* widget, const QColor& color) {
  const QImage image = widget->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += image.pixelColor(x, y).rgb() == color.rgb();
    }
  }
  return count;
}

}  // namespace

class ReadableValuesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(QLocale(QLocale::German)); }

  void statisticsFieldsShowTheLargestValuesWhole_data() {
    QTest::addColumn<int64_t>("input_letters");
    QTest::addColumn<int64_t>("input_count");
    QTest::addColumn<int64_t>("output_letters");
    QTest::addColumn<QString>("input_shown");
    QTest::addColumn<QString>("output_shown");
    QTest::newRow("99999999 letters, 100 %")
        << kLargestCount << kLargestCount << int64_t{0}
        << QStringLiteral("100,00") << QStringLiteral("0,00");
    // The output may hold far more letters than the input count.
    QTest::newRow("14285,70 %")
        << int64_t{7} << int64_t{7} << int64_t{1000} << QStringLiteral("100,00")
        << QStringLiteral("14285,70");
    QTest::newRow("1234560,00 %")
        << int64_t{7} << int64_t{7} << int64_t{86419}
        << QStringLiteral("100,00") << QStringLiteral("1234560,00");
    QTest::newRow("10000000000,00 %")
        << int64_t{1} << int64_t{1} << kLargestCount << QStringLiteral("100,00")
        << QStringLiteral("10000000000,00");
  }

  void statisticsFieldsShowTheLargestValuesWhole() {
    QFETCH(int64_t, input_letters);
    QFETCH(int64_t, input_count);
    QFETCH(int64_t, output_letters);
    QFETCH(QString, input_shown);
    QFETCH(QString, output_shown);
    Windows w;
    w.texts.InputText.assign(static_cast<size_t>(input_letters), 'E');
    w.texts.InputCount = static_cast<int32_t>(input_count);
    w.texts.OutputText.assign(static_cast<size_t>(output_letters), 'Q');
    w.main_window->GroupBox6->setEnabled(true);
    QVERIFY(Click(w.main_window->BitBtn7));
    QVERIFY(Click(w.statistics->BitBtn2));
    const StatisticsWindow& f = *w.statistics;
    QCOMPARE(f.InputCountEdits['E' - 'A']->text(),
             QString::number(input_letters));
    QCOMPARE(f.InputPercentEdits['E' - 'A']->text(), input_shown);
    QCOMPARE(f.OutputCountEdits['Q' - 'A']->text(),
             QString::number(output_letters));
    QCOMPARE(f.OutputPercentEdits['Q' - 'A']->text(), output_shown);
    for (const auto* column : {&f.InputCountEdits, &f.InputPercentEdits,
                               &f.OutputCountEdits, &f.OutputPercentEdits}) {
      for (int i = 0; i < StatisticsWindow::kLetters; ++i) {
        ExpectWholeInEdit((*column)[i]);
        // Within the letter's column of 37 pixels, apart from its
        // neighbours.
        if (i > 0) {
          QVERIFY((*column)[i - 1]->geometry().right() <
                  (*column)[i]->geometry().left());
        }
      }
    }
    ExpectWholeInEdit(f.Edit1);
  }

  void stripShowsPositionsOfEightDigitsWhole() {
    Windows w;
    MainWindow& f = *w.main_window;
    const vcl::Panel* first = f.strip().row(AnalysisStrip::kPositionRow)[0];
    // At the start the numbers 1..20 keep the panels as they are.
    QCOMPARE(first->geometry(), QRect(10, 50, 25, 20));
    QCOMPARE(
        Advance(first->captionFont(), first->caption()) <= first->width() - 2,
        true);

    // The scroll bar's range reaches the largest positions; beyond the end
    // of the texts the strip still numbers its columns.
    w.texts.InputText.assign(21, 'A');
    f.ScrollBar1->setMaximum(kLargestCount - 9);
    f.ScrollBar1->setValue(kLargestCount - 19);
    const auto& row = f.strip().row(AnalysisStrip::kPositionRow);
    QCOMPARE(row[19]->caption(), QString::number(kLargestCount));
    for (int c = 0; c < 20; ++c) {
      const vcl::Panel* p = row[c];
      QVERIFY2(Advance(p->captionFont(), p->caption()) <= p->width() - 2,
               qPrintable(p->caption()));
      QVERIFY(p->captionFont().pixelSize() >= 10);
      // Around the column's middle, one pixel from its neighbours.
      QCOMPARE(p->x() + p->width() / 2, 30 * c + 10 + 12);
      if (c > 0) QVERIFY(row[c - 1]->geometry().right() < p->x());
    }
    // The centre number lies inside its frame, Shape1.
    const QWidget* frame = f.findChild<QWidget*>("Shape1");
    QCOMPARE(f.Label9->caption(), QString::number(kLargestCount - 10));
    QVERIFY(Advance(f.Label9->font(), f.Label9->caption()) <=
            frame->width() - 4);
    QVERIFY(frame->geometry()
                .adjusted(1, 1, -1, -1)
                .contains(f.Label9->geometry()));

    // Back at the start the panels are as built again.
    f.ScrollBar1->setValue(1);
    QCOMPARE(first->geometry(), QRect(10, 50, 25, 20));
    QCOMPARE(f.Label9->pos(), QPoint(280, 24));
  }

  void testsPanelAndStatusBarShowEightDigitsWhole() {
    Windows w;
    MainWindow& f = *w.main_window;
    const QString largest = QString::number(kLargestCount);
    // The handlers write these counts with setCaption and setPanelText.
    for (vcl::Label* label : {f.Label5, f.Label6}) {
      label->setCaption(largest);
      QVERIFY(Advance(label->font(), largest) <= label->width());
      QVERIFY(label->geometry().right() < f.BitBtn14->x());
      QVERIFY(label->font().pixelSize() >= 16);
    }
    f.Label14->setCaption(largest);
    QVERIFY(f.Label14->geometry().right() <
            f.findChild<QWidget*>("StaticText14")->x());
    QCOMPARE(f.Label5->caption(), largest);

    for (int panel : {7, 11, 13}) f.StatusBar1->setPanelText(panel, largest);
    int right = 0;
    for (int i = 0; i < f.StatusBar1->panelCount(); ++i) {
      const QLabel* p = f.StatusBar1->panel(i);
      QVERIFY2(Advance(p->font(), p->text()) <=
                   p->contentsRect().width() - p->indent(),
               qPrintable(p->text()));
      QVERIFY(p->x() >= right);
      right = p->geometry().right();
    }
    QVERIFY(right < f.StatusBar1->width());
    // Small values keep the panels as wide as they were made.
    f.StatusBar1->setPanelText(7, QStringLiteral("0"));
    QCOMPARE(f.StatusBar1->panel(7)->width(), 30 - 2);
  }

  void scrollArrowsAndSpinnersKeepTheSystemColours() {
    Windows w;
    MainWindow& f = *w.main_window;
    for (vcl::Memo* memo : {f.Memo1, f.Memo2, f.Memo3, f.Memo4}) {
      QScrollBar* bar = memo->verticalScrollBar();
      const QPalette system = QApplication::palette(bar);
      for (auto role : {QPalette::ButtonText, QPalette::Button,
                        QPalette::WindowText, QPalette::Window}) {
        QCOMPARE(bar->palette().color(QPalette::Active, role),
                 system.color(QPalette::Active, role));
      }
    }
    // Yellow on navy: neither colour appears in the input memo's bar.
    QScrollBar* bar = f.Memo1->verticalScrollBar();
    QCOMPARE(PixelsOf(bar, vcl::color::kYellow), 0);
    QCOMPARE(PixelsOf(bar, vcl::color::kNavy), 0);
    // The blender's spinners sit in a box with white text.
    for (vcl::UpDown* spinner : {f.UpDown2, f.UpDown3}) {
      for (QToolButton* arrow : {spinner->upButton(), spinner->downButton()}) {
        const QPalette system = QApplication::palette(arrow);
        QCOMPARE(arrow->palette().color(QPalette::Active, QPalette::ButtonText),
                 system.color(QPalette::Active, QPalette::ButtonText));
        QCOMPARE(
            arrow->palette().color(QPalette::Disabled, QPalette::ButtonText),
            system.color(QPalette::Disabled, QPalette::ButtonText));
      }
    }
  }

  void clickingTheStripScrollBarGivesItTheFocus() {
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(QTest::qWaitForWindowExposed(f.windowHandle()));
    f.ScrollBar1->setMaximum(100);
    QCOMPARE(f.ScrollBar1->position(), 1);
    QTest::mouseClick(f.ScrollBar1, Qt::LeftButton, {},
                      QPoint(f.ScrollBar1->width() - 4, 8));
    QCOMPARE(QApplication::focusWidget(), f.ScrollBar1);
    const int after_click = f.ScrollBar1->position();
    QTest::keyClick(f.ScrollBar1, Qt::Key_Right);
    QCOMPARE(f.ScrollBar1->position(), after_click + 1);
  }

  void tabFollowsTheReadingOrder() {
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(QTest::qWaitForWindowExposed(f.windowHandle()));
    f.Memo1->setFocus();
    QStringList walked;
    for (int i = 0; i < 40; ++i) {
      QWidget* focus = QApplication::focusWidget();
      walked << focus->objectName();
      QTest::keyClick(focus, Qt::Key_Tab);
      if (QApplication::focusWidget() == f.Memo1) break;
    }
    const QStringList expected = {
        // Input side: left column, key modes, right column; a radio group
        // is entered at its chosen item.
        "Memo1", "ComboBox1", "Edit3", "RadioGroup3_Item0", "RadioGroup6_Item0",
        "RadioGroup5_Item1", "RadioGroup1_Item0", "BitBtn1", "BitBtn11",
        "UpDown1",
        // Run control.
        "Memo4", "RadioGroup2_Item0", "BitBtn4",
        // Output side and strip, with the strip's square.
        "Memo2", "ScrollBar1", "Button2", "Button3"};
    QCOMPARE(walked, expected);
  }

  // The practice window and the key search page walk in reading order
  // too: the letters of the sheet right after the task, the rows of the
  // key search after the key letter they show.
  void tabFollowsTheReadingOrderOfTheTeachingWindows() {
    Windows w;
    auto walk = [](QWidget* window, QWidget* start) {
      QApplication::setActiveWindow(window);
      start->setFocus();
      QStringList walked;
      for (int i = 0; i < 60; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) break;
        walked << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == start) break;
      }
      return walked;
    };
    PracticeWindow& p = *w.practice;
    p.Open();
    QVERIFY(QTest::qWaitForWindowExposed(p.windowHandle()));
    QCOMPARE(walk(&p, p.RadioGroup1->findChild<QWidget*>(
                          QStringLiteral("RadioGroup1_Item1"))),
             QStringList({"RadioGroup1_Item1", "Edit1", "UpDown1",
                          "RadioGroup2_Item0", "BitBtn1", "BitBtn2", "Field_0",
                          "BitBtn3", "Memo1", "BitBtn4", "BitBtn7"}));
    AnalysisWindow& a = *w.analysis;
    a.show();
    a.PageControl1->setCurrentIndex(static_cast<int>(AnalysisPage::kKeySearch));
    QVERIFY(QTest::qWaitForWindowExposed(a.windowHandle()));
    QCOMPARE(walk(&a, a.UpDown3).mid(0, 6),
             QStringList({"UpDown3", "KeyRows", "CheckBox1", "Memo2", "BitBtn4",
                          "Memo1"}));
  }

  void fromTheKeywordBoxesTabNeverReachesClosing() {
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(QTest::qWaitForWindowExposed(f.windowHandle()));
    for (QWidget* box :
         {static_cast<QWidget*>(f.ComboBox1), static_cast<QWidget*>(f.Edit3)}) {
      box->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY(QApplication::focusWidget() != f.BitBtn4);
    }
  }

  // The analysis window, which the key search exercise opens, fits a small
  // screen too: its content scrolls above the bottom bar with "Schließen"
  // and the state of the work.
  void aSmallScreenScrollsTheAnalysisWindow() {
    Windows w;
    AnalysisWindow& a = *w.analysis;
    auto* area = a.findChild<QScrollArea*>("ScrollBox");
    QVERIFY(area != nullptr);
    a.show();
    a.FitInto(QRect(0, 0, 1920, 1080));
    QTRY_COMPARE(a.size(), QSize(1106, 743));
    QVERIFY(!area->verticalScrollBar()->isVisible());
    a.FitInto(QRect(0, 0, 1366, 768));
    QTRY_VERIFY(a.height() <= 768 - 36);
    QVERIFY(a.frameGeometry().bottom() < 768);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    const QRect close =
        QRect(a.BitBtn4->mapTo(&a, QPoint(0, 0)), a.BitBtn4->size());
    QVERIFY(a.rect().contains(close));
    QVERIFY(!a.BitBtn4->visibleRegion().isEmpty());
    QVERIFY(!a.Label3->visibleRegion().isNull());
    // The pages come into view by scrolling.
    area->ensureWidgetVisible(a.PageControl1);
    QVERIFY(!a.PageControl1->visibleRegion().isEmpty());
  }

  void aSmallScreenScrollsTheContentAndKeepsTheStatusBar() {
    Windows w;
    MainWindow& f = *w.main_window;
    auto* area = f.findChild<QScrollArea*>("ScrollBox");
    QVERIFY(area != nullptr);
    // On a large screen nothing changes.
    f.FitInto(QRect(0, 0, 1920, 1080));
    QTRY_COMPARE(f.size(), QSize(1247, 878));
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(236, 62));
    QCOMPARE(f.StatusBar1->geometry(), QRect(0, 859, 1247, 19));
    QCOMPARE(f.Panel1->mapTo(&f, QPoint(0, 0)), QPoint(0, 0));
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());

    // 1366 x 768: the window with its frame fits the screen; it is wider
    // by the vertical scroll bar, so that it need not scroll sideways.
    f.FitInto(QRect(0, 0, 1366, 768));
    const int bar = f.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QTRY_COMPARE(f.size(), QSize(1247 + bar, 768 - 36));
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(1366 - 1263 - bar, 0));
    QCOMPARE(f.StatusBar1->geometry(), QRect(0, 768 - 36 - 19, 1247 + bar, 19));
    QVERIFY(f.StatusBar1->isVisible());
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // The cipher button below the fold comes into view by scrolling.
    QVERIFY(f.Button1->visibleRegion().isEmpty());
    area->ensureWidgetVisible(f.Button1);
    QVERIFY(!f.Button1->visibleRegion().isEmpty());
    QVERIFY(area->verticalScrollBar()->value() > 0);
    // Back on a large screen the content returns to its place.
    f.FitInto(QRect(0, 0, 1920, 1080));
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    QCOMPARE(f.StatusBar1->geometry(), QRect(0, 859, 1247, 19));
  }
};

QTEST_MAIN(ReadableValuesTest)
#include "readable_values_test.moc"
