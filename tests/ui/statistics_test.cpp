// The statistics window and the main window's tests panel: the window's
// controls and histogram columns, the evaluation, hiding and showing, and
// the tests that are not there yet.
#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "ui/statistics_window/statistics_window_layout.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/containers.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/look.h"
#include "ui/widgets/text_controls.h"
#include "window_test_support.h"

using testing_ui::AnswerWarnings;
using testing_ui::Caption;
using testing_ui::Click;
using testing_ui::Repeat;
using testing_ui::Windows;

namespace {

// One histogram of the statistics window, as the tests walk it.
struct Histogram {
  vcl::GroupBox* box;
  const StatisticsWindow::Column<vcl::Label>& labels;
  const StatisticsWindow::Column<vcl::Edit>& counts;
  const StatisticsWindow::Column<vcl::Edit>& percents;
  const StatisticsWindow::Column<vcl::Shape>& bars;
  const StatisticsWindow::Column<vcl::Panel>& panels;
};

Histogram InputHistogram(const StatisticsWindow& f) {
  return {f.GroupBox1,         f.InputLetterLabels, f.InputCountEdits,
          f.InputPercentEdits, f.InputBars,         f.InputLetterPanels};
}

Histogram OutputHistogram(const StatisticsWindow& f) {
  return {f.GroupBox2,          f.OutputLetterLabels, f.OutputCountEdits,
          f.OutputPercentEdits, f.OutputBars,         f.OutputLetterPanels};
}

QStringList Texts(const StatisticsWindow::Column<vcl::Edit>& edits) {
  QStringList texts;
  for (const vcl::Edit* e : edits) texts << e->text();
  return texts;
}

// Everything the window shows, to compare two moments.
QStringList Shown(const StatisticsWindow& f) {
  QStringList shown{f.Edit1->text()};
  for (const Histogram& h : {InputHistogram(f), OutputHistogram(f)}) {
    shown << Texts(h.counts) << Texts(h.percents);
    for (const vcl::Shape* bar : h.bars) {
      shown << QStringLiteral("%1/%2").arg(bar->y()).arg(bar->height());
    }
  }
  return shown;
}

}  // namespace

class StatisticsTest : public QObject {
  Q_OBJECT

 private:
  // The tests panel opens after a cipher run; here it is opened as that run
  // would, and the statistics window shown through it.
  static void OpenStatistics(Windows& w) {
    w.main_window->GroupBox6->setEnabled(true);
    QVERIFY(Click(w.main_window->BitBtn7));
    QVERIFY(w.statistics->isVisible());
  }

  static void Evaluate(Windows& w) { QVERIFY(Click(w.statistics->BitBtn2)); }

 private slots:
  void init() { QLocale::setDefault(QLocale(QLocale::German)); }

  void windowIsBuiltHiddenWithEveryControlOfTheTable() {
    Windows w;
    StatisticsWindow& f = *w.statistics;
    QVERIFY(!f.isVisible());
    QCOMPARE(f.windowTitle(), QStringLiteral("Statistische Auswertung"));
    // 1106 x 743 is the outer size; the client area is what the frame and
    // title bar leave, as for the main window.
    QCOMPARE(f.size(), QSize(1106 - 16, 743 - 36));
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(382, 123));
    QCOMPARE(f.palette().color(QPalette::Window), vcl::color::kNavy);
    for (const vcl::ControlSpec& spec : StatisticsWindowControls()) {
      auto* control = f.findChild<QWidget*>(spec.name);
      QVERIFY2(control != nullptr, spec.name);
      QCOMPARE(control->parentWidget()->objectName(),
               QString(spec.parent ? spec.parent : "Form2"));
      QCOMPARE(control->pos(), QPoint(spec.left, spec.top));
      if (qobject_cast<vcl::Label*>(control) == nullptr) {
        QCOMPARE(control->size(), QSize(spec.width, spec.height));
      }
    }
    QCOMPARE(Caption(f.StaticText1),
             QStringLiteral("Frequenzanalyse für den Ein- und Ausgabetext"));
    QCOMPARE(Caption(f.GroupBox1),
             QStringLiteral("Frequenzanalyse Eingabetext"));
    QCOMPARE(Caption(f.GroupBox2),
             QStringLiteral("Frequenzanalyse Ausgabetext"));
    QCOMPARE(f.BitBtn2->text(), QStringLiteral("Statistische Auswertung"));
    QCOMPARE(f.BitBtn2->kind(), vcl::BitBtn::Kind::kOK);
    QCOMPARE(f.BitBtn1->text(), QStringLiteral("S&chließen"));
    QCOMPARE(f.BitBtn1->kind(), vcl::BitBtn::Kind::kClose);
    QCOMPARE(Caption(f.StaticText2),
             QStringLiteral("Anzahl der verarbeiteten Zeichen"));
    QCOMPARE(f.Edit1->text(), QStringLiteral("???"));
    QCOMPARE(f.Edit1->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(f.Edit1->font().pixelSize(), 19);
    QCOMPARE(f.StaticText1->font().pixelSize(), 21);
    QVERIFY(f.StaticText1->font().bold() && f.StaticText1->font().italic());
    QCOMPARE(f.StaticText1->palette().color(QPalette::WindowText),
             vcl::color::kMaroon);

    // Tab order in reading order: BitBtn2, BitBtn1, then Edit1 (the static
    // texts take no focus, the histogram fields are disabled).
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.BitBtn2->setFocus();
    QTest::keyClick(f.BitBtn2, Qt::Key_Tab);
    QCOMPARE(f.focusWidget(), f.BitBtn1);
    QTest::keyClick(f.BitBtn1, Qt::Key_Tab);
    QCOMPARE(f.focusWidget(), f.Edit1);
  }

  void eachHistogramHoldsTwentySixColumnsAToZ_data() {
    QTest::addColumn<bool>("output");
    QTest::newRow("input") << false;
    QTest::newRow("output") << true;
  }

  void eachHistogramHoldsTwentySixColumnsAToZ() {
    QFETCH(bool, output);
    Windows w;
    const StatisticsWindow& f = *w.statistics;
    const Histogram h = output ? OutputHistogram(f) : InputHistogram(f);
    const QRect inside = h.box->rect();
    for (int i = 0; i < 26; ++i) {
      const QString letter(QChar(u'A' + i));
      const int left = 37 * i;
      QWidget* column[] = {h.labels[i], h.counts[i], h.percents[i], h.bars[i],
                           h.panels[i]};
      for (QWidget* c : column) {
        QVERIFY(c != nullptr);
        QCOMPARE(c->parentWidget(), h.box);
        QCOMPARE(c->property("tag").toInt(), i);
        QVERIFY(c->isVisibleTo(w.statistics.get()));
        QVERIFY2(inside.contains(c->geometry()), qPrintable(c->objectName()));
      }
      QCOMPARE(h.labels[i]->caption(), letter);
      QCOMPARE(h.labels[i]->pos(), QPoint(30 + left, 15));
      QCOMPARE(h.labels[i]->font().family(), QStringLiteral("Courier New"));
      QCOMPARE(h.labels[i]->font().pixelSize(), 16);
      QVERIFY(h.labels[i]->font().bold());
      QCOMPARE(h.labels[i]->palette().color(QPalette::WindowText),
               vcl::color::kNavy);

      // The fields span the column but for a pixel between neighbours,
      // around the middle of the designed 20 + 37 i, 30 wide.
      for (vcl::Edit* e : {h.counts[i], h.percents[i]}) {
        QCOMPARE(e->x(), 17 + left);
        QCOMPARE(e->width(), 36);
        QCOMPARE(e->font().pixelSize(), 13);
        QVERIFY(e->font().bold());
        QCOMPARE(e->palette().color(QPalette::Active, QPalette::Text),
                 vcl::color::kNavy);
        // Tall enough for its font, as the library sizes an edit.
        QVERIFY(e->height() > QFontMetrics(e->font()).height());
      }
      QCOMPARE(h.counts[i]->y(), 35);
      QCOMPARE(h.percents[i]->y(), 55);

      QCOMPARE(h.bars[i]->geometry(), QRect(27 + left, 85, 15, 180));
      QCOMPARE(h.bars[i]->brushColor(), vcl::color::kBlack);

      QCOMPARE(h.panels[i]->caption(), letter);
      QCOMPARE(h.panels[i]->geometry(), QRect(20 + left, 270, 30, 12));
      QCOMPARE(h.panels[i]->palette().color(QPalette::Window),
               vcl::color::kFuchsia);
      QCOMPARE(h.panels[i]->font().family(), QStringLiteral("Arial"));
      QCOMPARE(h.panels[i]->font().pixelSize(), 8);
      QVERIFY(h.panels[i]->font().bold());
    }
    // The Z column closes at 985, inside the 1041-pixel box.
    QCOMPARE(h.labels[25]->x() + 30, 985);
    // Exactly these 26 columns in the box: 2 fields per letter.
    QCOMPARE(h.box->findChildren<vcl::Edit*>().size(), 52);
    QCOMPARE(h.box->findChildren<vcl::Shape*>().size(), 26);
  }

  void beforeAnyEvaluationAllFieldsShowAQuestionMarkAndAreLocked() {
    Windows w;
    OpenStatistics(w);  // opening evaluates nothing
    const StatisticsWindow& f = *w.statistics;
    int edits = 0;
    for (const Histogram& h : {InputHistogram(f), OutputHistogram(f)}) {
      for (const auto* column : {&h.counts, &h.percents}) {
        QCOMPARE(Texts(*column), Repeat("?", 26));
        for (vcl::Edit* e : *column) {
          QVERIFY(!e->isEnabled());
          ++edits;
        }
      }
    }
    QCOMPARE(edits, 104);
    QCOMPARE(f.Edit1->text(), QStringLiteral("???"));
    // Typing into a locked field changes nothing.
    QTest::keyClicks(f.InputCountEdits[0], QStringLiteral("7"));
    QCOMPARE(f.InputCountEdits[0]->text(), QStringLiteral("?"));
  }

  void evaluationShowsCountsPercentagesAndBars() {
    Windows w;
    w.texts.InputText = "ABBBDDDD";
    w.texts.InputCount = 8;
    w.texts.OutputText = "ZZZZZZZZ";
    OpenStatistics(w);
    // The main window stays usable beside the statistics window.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!w.statistics->isModal());
    QVERIFY(w.main_window->isEnabled());
    Evaluate(w);
    const StatisticsWindow& f = *w.statistics;

    QCOMPARE(f.Edit1->text(), QStringLiteral("8"));
    QStringList in_counts = Repeat("0", 26);
    in_counts[0] = "1";
    in_counts[1] = "3";
    in_counts[3] = "4";
    QCOMPARE(Texts(f.InputCountEdits), in_counts);
    QStringList out_counts = Repeat("0", 26);
    out_counts[25] = "8";
    QCOMPARE(Texts(f.OutputCountEdits), out_counts);

    QStringList in_percents = Repeat("0,00", 26);
    in_percents[0] = "12,50";
    in_percents[1] = "37,50";
    in_percents[3] = "50,00";
    QCOMPARE(Texts(f.InputPercentEdits), in_percents);
    QStringList out_percents = Repeat("0,00", 26);
    out_percents[25] = "100,00";
    QCOMPARE(Texts(f.OutputPercentEdits), out_percents);
    // A field narrower than its text shows the text from its start.
    QCOMPARE(f.OutputPercentEdits[25]->cursorPosition(), 0);

    // 8 pixels per point, halves to even, bottom edge on 280.
    QCOMPARE(f.InputBars[0]->geometry(), QRect(27, 184, 15, 96));
    QCOMPARE(f.InputBars[1]->geometry(), QRect(64, -24, 15, 304));
    QCOMPARE(f.InputBars[3]->geometry(), QRect(138, -120, 15, 400));
    QCOMPARE(f.InputBars[2]->geometry(), QRect(101, 280, 15, 0));
    QCOMPARE(f.OutputBars[25]->geometry(), QRect(952, -520, 15, 800));
    QCOMPARE(f.OutputBars[0]->geometry(), QRect(27, 280, 15, 0));
    // A bar above 35 percent is cut off at the top of its group box; its
    // foot lies behind the letter panel (270..280).
    QCOMPARE(f.InputBars[1]->visibleRegion().boundingRect(),
             QRect(0, 24, 15, 270));
  }

  void percentagesUseTheDecimalSeparatorOfTheUsersLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German") << QLocale(QLocale::German) << "12,50";
    QTest::newRow("English") << QLocale(QLocale::English) << "12.50";
    // A separator outside ASCII.
    QTest::newRow("Persian")
        << QLocale(QLocale::Persian) << QStringLiteral("12\u066B50");
  }

  void percentagesUseTheDecimalSeparatorOfTheUsersLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    Windows w;
    w.texts.InputText = "ABBBDDDD";
    w.texts.InputCount = 8;
    OpenStatistics(w);
    Evaluate(w);
    QCOMPARE(w.statistics->InputPercentEdits[0]->text(), shown);
  }

  void withoutAnInputCountThePercentagesAreNotDefined() {
    Windows w;
    w.texts.InputText = "ABBBDDDD";
    w.texts.InputCount = 8;
    w.texts.OutputText = "ZZ";
    OpenStatistics(w);
    Evaluate(w);
    // The cleaning took an empty input side; the texts stay as they were.
    w.texts.InputCount = 0;
    Evaluate(w);
    const StatisticsWindow& f = *w.statistics;
    QCOMPARE(f.Edit1->text(), QStringLiteral("0"));
    QCOMPARE(f.InputCountEdits[1]->text(), QStringLiteral("3"));
    QCOMPARE(f.OutputCountEdits[25]->text(), QStringLiteral("2"));
    QCOMPARE(Texts(f.InputPercentEdits), Repeat(QStringLiteral("–"), 26));
    QCOMPARE(Texts(f.OutputPercentEdits), Repeat(QStringLiteral("–"), 26));
    for (const Histogram& h : {InputHistogram(f), OutputHistogram(f)}) {
      for (vcl::Shape* bar : h.bars) {
        QCOMPARE(bar->y(), 280);
        QCOMPARE(bar->height(), 0);
      }
    }
  }

  void barsOfAbsurdPercentagesStayOnTheBaseline() {
    Windows w;
    // Far more output letters than the input count: 300 000 000 percent,
    // a bar beyond any int geometry.
    // std::string first: a one-letter literal trips GCC 12's -Wrestrict.
    w.texts.InputText = std::string("A");
    w.texts.InputCount = 1;
    w.texts.OutputText.assign(3'000'000, 'Q');
    OpenStatistics(w);
    Evaluate(w);
    const vcl::Shape* bar = w.statistics->OutputBars['Q' - 'A'];
    QCOMPARE(w.statistics->OutputPercentEdits['Q' - 'A']->text(),
             QStringLiteral("300000000,00"));
    QVERIFY(bar->y() < 0);
    QCOMPARE(bar->y() + bar->height(), 280);
    QCOMPARE(bar->visibleRegion().boundingRect().height(), 270);
  }

  void hidingAndShowingAgainKeepsTheLastEvaluation() {
    Windows w;
    w.texts.InputText = "ABBBDDDD";
    w.texts.InputCount = 8;
    w.texts.OutputText = "QQQQ";
    OpenStatistics(w);
    Evaluate(w);
    StatisticsWindow& f = *w.statistics;
    const QStringList evaluated = Shown(f);
    QPointer<StatisticsWindow> alive(&f);

    QVERIFY(Click(f.BitBtn1));
    QVERIFY(!f.isVisible());
    // The working texts change, and another reference text is chosen.
    w.texts.InputText = "XYZ";
    w.texts.InputCount = 3;
    w.texts.OutputText = "EEE";
    w.main_window->RadioGroup4->item(2)->click();
    QCOMPARE(w.main_window->RadioGroup4->itemIndex(), 2);
    QVERIFY(Click(w.main_window->BitBtn10));
    QVERIFY(f.isVisible());
    QCOMPARE(Shown(f), evaluated);

    // The title bar's close button hides the window just the same.
    f.close();
    QVERIFY(alive != nullptr);
    QVERIFY(!f.isVisible());
    QVERIFY(Click(w.main_window->BitBtn7));
    QCOMPARE(Shown(f), evaluated);

    // Only a new evaluation brings the window up to date; it compares the
    // input and the output text whatever reference text is chosen.
    Evaluate(w);
    QCOMPARE(f.Edit1->text(), QStringLiteral("3"));
    QCOMPARE(f.InputPercentEdits[25]->text(), QStringLiteral("33,33"));
    QCOMPARE(f.OutputPercentEdits[4]->text(), QStringLiteral("100,00"));
    QCOMPARE(f.InputCountEdits[1]->text(), QStringLiteral("0"));
    QCOMPARE(f.OutputCountEdits[16]->text(), QStringLiteral("0"));
    QCOMPARE(f.InputBars[1]->height(), 0);
  }

  void enterInTheStatisticsWindowRunsTheEvaluation() {
    Windows w;
    w.texts.InputText = "AB";
    w.texts.InputCount = 2;
    OpenStatistics(w);
    StatisticsWindow& f = *w.statistics;
    QSignalSpy close(f.BitBtn1, &QPushButton::clicked);
    f.activateWindow();
    f.Edit1->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.InputPercentEdits[0]->text(), QStringLiteral("50,00"));
    QCOMPARE(close.count(), 0);
    QVERIFY(f.isVisible());
  }

  void theTestButtonsOpenTheAnalysisWindowAndChangeNothing_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::newRow("Kasiski-Test") << "BitBtn8" << 0;
    QTest::newRow("Friedmann-Test") << "BitBtn9" << 1;
    QTest::newRow("Kappa-Test") << "BitBtn15" << 2;
  }

  // The tests have their own window now; the statistics and the working
  // texts stay as they were.
  void theTestButtonsOpenTheAnalysisWindowAndChangeNothing() {
    QFETCH(QString, button);
    QFETCH(int, page);
    Windows w;
    w.texts.InputText = "ABBBDDDD";
    w.texts.InputCount = 8;
    w.texts.OutputText = "QQQQ";
    OpenStatistics(w);
    Evaluate(w);
    QVERIFY(Click(w.statistics->BitBtn1));
    const QStringList shown = Shown(*w.statistics);
    const core::WorkingTexts before = w.texts;
    auto* target = w.main_window->findChild<vcl::BitBtn*>(button);
    QVERIFY(target != nullptr);
    QCOMPARE(Caption(target), QString(QTest::currentDataTag()));

    const QStringList boxes = AnswerWarnings([&] { QVERIFY(Click(target)); });
    QCOMPARE(boxes, QStringList{});
    QVERIFY(w.analysis->isVisible());
    QCOMPARE(w.analysis->PageControl1->currentIndex(), page);
    QVERIFY(w.analysis->letters() == before.InputText);  // "Eingabetext"
    QTRY_VERIFY(!w.analysis->busy());
    QVERIFY(!w.statistics->isVisible());
    QCOMPARE(Shown(*w.statistics), shown);
    QCOMPARE(w.texts.InputText, before.InputText);
    QCOMPARE(w.texts.OutputText, before.OutputText);
    QCOMPARE(w.texts.InputCount, before.InputCount);
    QVERIFY(w.main_window->GroupBox6->isEnabled());
    QVERIFY(target->isEnabled());
  }

  void openingWithoutAStatisticsWindowDoesNothing() {
    Windows w;
    w.main_window->GroupBox6->setEnabled(true);
    QObject::disconnect(w.main_window.get(), &MainWindow::statisticsRequested,
                        nullptr, nullptr);
    testing_ui::ExpectNoWarning(
        [&] { QVERIFY(Click(w.main_window->BitBtn7)); });
    QVERIFY(!w.statistics->isVisible());
  }
};

QTEST_MAIN(StatisticsTest)
#include "statistics_test.moc"
