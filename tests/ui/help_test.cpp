// Help on F1: every control with a tool tip leads to a section that exists,
// F1 on a control of each window opens its section, the sections render
// from the program's resources and their links lead to one another,
// Shift+F1 asks "Was ist das?".
#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QWhatsThis>

#include "ui/help/help_sections.h"
#include "ui/help/help_window.h"
#include "window_test_support.h"

using help::HelpWindowKind;
using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::Windows;

namespace {

QWidget* WindowOf(Windows& w, const QString& window) {
  if (window == QStringLiteral("main")) return w.main_window.get();
  if (window == QStringLiteral("statistics")) return w.statistics.get();
  if (window == QStringLiteral("square")) return w.square.get();
  if (window == QStringLiteral("practice")) return w.practice.get();
  return w.analysis.get();
}

HelpWindowKind KindOf(const QString& window) {
  if (window == QStringLiteral("main")) return HelpWindowKind::kMain;
  if (window == QStringLiteral("statistics"))
    return HelpWindowKind::kStatistics;
  if (window == QStringLiteral("square")) return HelpWindowKind::kSquare;
  if (window == QStringLiteral("practice")) return HelpWindowKind::kPractice;
  return HelpWindowKind::kAnalysis;
}

// The help window as the user finds it: a visible top-level window named
// "Hilfe" with its text browser.
QTextBrowser* ShownHelp() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QStringLiteral("HelpWindow") && w->isVisible() &&
        w->windowTitle() == QStringLiteral("Hilfe")) {
      return w->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    }
  }
  return nullptr;
}

QString ShownSection() {
  QTextBrowser* browser = ShownHelp();
  if (browser == nullptr) return QString();
  return browser->source().fileName().section(u'.', 0, 0);
}

// The link targets written in a section's Markdown.
QStringList LinksOf(const QString& section) {
  QFile file(QStringLiteral(":/hilfe/") + section + QStringLiteral(".md"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  static const QRegularExpression link(QStringLiteral("\\]\\(([^)]*)\\)"));
  QStringList targets;
  for (const QRegularExpressionMatch& m : link.globalMatch(text)) {
    targets << m.captured(1);
  }
  return targets;
}

// Where the anchor to `href` stands in the shown document.
QRect AnchorRect(QTextBrowser* browser, const QString& href) {
  for (QTextBlock block = browser->document()->begin(); block.isValid();
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().anchorHref() == href) {
        QTextCursor cursor(browser->document());
        cursor.setPosition(fragment.position() + 1);
        return browser->cursorRect(cursor);
      }
    }
  }
  return {};
}

void CloseHelp() {
  if (QTextBrowser* browser = ShownHelp()) browser->window()->hide();
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { CloseHelp(); }

  // Every section a table names is compiled in, every section has a
  // heading and a first paragraph, and every link leads to a section: the
  // help works without a browser or a network.
  void sectionsExistAndTheirLinksLeadToSections() {
    const QStringList all = help::AllSections();
    QVERIFY(all.size() >= 20);
    for (const QString& section : help::TableSections()) {
      QVERIFY2(help::SectionExists(section), qPrintable(section));
    }
    for (const QString& section : all) {
      QVERIFY2(help::SectionTitle(section) != section, qPrintable(section));
      QVERIFY2(!help::SectionSummary(section).isEmpty(), qPrintable(section));
      for (const QString& target : LinksOf(section)) {
        QVERIFY2(target.endsWith(QStringLiteral(".md")) &&
                     !target.contains(u':') && !target.contains(u'/'),
                 qPrintable(section + QStringLiteral(" → ") + target));
        QVERIFY2(all.contains(target.section(u'.', 0, 0)),
                 qPrintable(section + QStringLiteral(" → ") + target));
      }
    }
    // Reached from the table of contents, directly or through another.
    QStringList reached{QString::fromLatin1(help::kContents)};
    for (int i = 0; i < reached.size(); ++i) {
      for (const QString& target : LinksOf(reached[i])) {
        const QString s = target.section(u'.', 0, 0);
        if (!reached.contains(s)) reached << s;
      }
    }
    for (const QString& section : all) {
      QVERIFY2(reached.contains(section), qPrintable(section));
    }
  }

  // Each entry of a window's table names a control that window has (a
  // renamed control would silently lose its section).
  void everyTableEntryNamesAControl_data() {
    QTest::addColumn<QString>("window");
    for (const char* window :
         {"main", "statistics", "analysis", "square", "practice"}) {
      QTest::newRow(window) << QString::fromLatin1(window);
    }
  }
  void everyTableEntryNamesAControl() {
    QFETCH(QString, window);
    Windows w;
    for (const help::TableEntry& entry : help::Entries(KindOf(window))) {
      QVERIFY2(WindowOf(w, window)->findChild<QWidget*>(entry.control),
               qPrintable(entry.control));
    }
  }

  // Every control that has a tool tip (after a run, when the charts of the
  // analysis window have theirs) leads to a section of its own group, not
  // only to its window's.
  void everyToolTipLeadsToASection() {
    Windows w;
    MainWindow& f = *w.main_window;
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn6)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
    QVERIFY(testing_ui::Pick(f.RadioGroup4, 2));
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn8)); });
    QTRY_VERIFY_WITH_TIMEOUT(!w.analysis->busy(), 60000);
    int checked = 0;
    for (const char* window :
         {"main", "statistics", "analysis", "square", "practice"}) {
      QWidget* top = WindowOf(w, QString::fromLatin1(window));
      for (QWidget* control : top->findChildren<QWidget*>()) {
        if (control->toolTip().isEmpty()) continue;
        const help::SectionChoice choice =
            help::SectionFor(KindOf(QString::fromLatin1(window)), control);
        const QString where = QString::fromLatin1(window) +
                              QStringLiteral(" ") + control->objectName() +
                              QStringLiteral(": ") +
                              control->toolTip().left(40);
        QVERIFY2(choice.from_table, qPrintable(where));
        QVERIFY2(help::SectionExists(choice.section), qPrintable(where));
        ++checked;
      }
    }
    // The main window's tips and the bars of the analysis charts.
    QVERIFY(checked > 30);
  }

  void f1OpensTheSectionOfTheFocusedControl_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");  // objectName; empty: the window
    QTest::addColumn<int>("page");         // analysis window page, or -1
    QTest::addColumn<QString>("section");
    auto row = [](const char* window, const char* control, int page,
                  const char* section) {
      QTest::addRow("%s %s %d", window, control, page)
          << QString::fromLatin1(window) << QString::fromLatin1(control) << page
          << QString::fromLatin1(section);
    };
    row("main", "Memo1", -1, "eingabe");
    row("main", "ComboBox1", -1, "keyword");
    row("main", "RadioGroup1_Item0", -1, "key-repeater");
    row("main", "RadioGroup1_Item2", -1, "stromchiffre");
    row("main", "RadioGroup1_Item4", -1, "auto-key-erweitert");
    row("main", "RadioGroup3_Item1", -1, "verfahren");
    row("main", "RadioGroup6_Item1", -1, "verfahren");
    row("main", "RadioGroup2_Item1", -1, "ablaufsteuerung");
    row("main", "Memo4", -1, "ablaufsteuerung");
    row("main", "Memo2", -1, "ausgabe");
    row("main", "ScrollBar1", -1, "ausgabe");
    row("main", "BitBtn4", -1, "ablaufsteuerung");
    row("statistics", "BitBtn2", -1, "statistik");
    row("statistics", "", -1, "statistik");
    row("analysis", "Memo1", -1, "analyse");
    row("analysis", "ListBox1", 0, "kasiski");
    row("analysis", "PageControl1", 1, "friedmann");
    row("analysis", "PageControl1", 2, "kappa");
    row("analysis", "RadioGroup2_Item1", 3, "schluesselsuche");
    row("main", "Button2", -1, "vigenere-quadrat");
    row("main", "Button3", -1, "ueben");
    row("square", "Edit1", -1, "vigenere-quadrat");
    row("square", "", -1, "vigenere-quadrat");
    row("analysis", "KeyRows", 3, "schluesselsuche");
    row("practice", "Field_0", -1, "ueben");
    row("practice", "Memo1", -1, "ueben");
    row("practice", "", -1, "ueben");
  }

  void f1OpensTheSectionOfTheFocusedControl() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(QString, section);
    Windows w;
    QWidget* top = WindowOf(w, window);
    top->show();
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
    if (page >= 0) w.analysis->PageControl1->setCurrentIndex(page);
    QWidget* focus = top;
    if (!control.isEmpty()) {
      focus = top->findChild<QWidget*>(control);
      QVERIFY(focus != nullptr);
      // The tab row stands for its page control.
      if (auto* pages = qobject_cast<QTabWidget*>(focus)) {
        focus = pages->findChild<QTabBar*>();
      }
      if (qobject_cast<QRadioButton*>(focus) != nullptr) {
        // A radio item takes the focus as the user gives it: a click.
        QTest::mouseClick(focus, Qt::LeftButton, {},
                          QPoint(7, focus->height() / 2));
      } else {
        focus->setFocus(Qt::TabFocusReason);
      }
      QTRY_COMPARE(QApplication::focusWidget(), focus);
    }
    QTest::keyClick(focus, Qt::Key_F1);
    QTRY_VERIFY(ShownHelp() != nullptr);
    QCOMPARE(ShownSection(), section);
    // The section is rendered: its heading stands in the viewer.
    QVERIFY(ShownHelp()->toPlainText().startsWith(help::SectionTitle(section)));
  }

  // A link leads to its section, "Zurück" and "Vor" go through the history,
  // "Inhalt" to the table of contents.
  void linksAndHistoryWork() {
    Windows w;
    help::HelpWindow& h = help::TheHelpWindow();
    h.ShowSection(QStringLiteral("index"));
    QTextBrowser* browser = ShownHelp();
    QVERIFY(browser != nullptr);
    const QRect at = AnchorRect(browser, QStringLiteral("stromchiffre.md"));
    QVERIFY(at.isValid());
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at.center());
    QTRY_COMPARE(ShownSection(), QStringLiteral("stromchiffre"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("aufbewahren")));
    auto* back = h.findChild<QAbstractButton*>(QStringLiteral("HelpBack"));
    auto* forward =
        h.findChild<QAbstractButton*>(QStringLiteral("HelpForward"));
    auto* contents =
        h.findChild<QAbstractButton*>(QStringLiteral("HelpContents"));
    QVERIFY(Click(back));
    QCOMPARE(ShownSection(), QStringLiteral("index"));
    QVERIFY(Click(forward));
    QCOMPARE(ShownSection(), QStringLiteral("stromchiffre"));
    QVERIFY(Click(contents));
    QCOMPARE(ShownSection(), QStringLiteral("index"));
    // A section that does not exist shows the table of contents.
    h.ShowSection(QStringLiteral("gibt-es-nicht"));
    QCOMPARE(ShownSection(), QStringLiteral("index"));
  }

  // Shift+F1 asks "Was ist das?"; a control's answer is its tool tip (or
  // its section's first paragraph) and a link to its section.
  void shiftF1AsksWhatThisIs() {
    Windows w;
    MainWindow& f = *w.main_window;
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(f.windowFlags() & Qt::WindowContextHelpButtonHint);
    f.Memo1->setFocus();
    QTest::keyClick(f.Memo1, Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
    QWidget* stream = f.RadioGroup1->item(2);
    QVERIFY(stream->whatsThis().contains(stream->toolTip().toHtmlEscaped()));
    QVERIFY(stream->whatsThis().contains(QStringLiteral("stromchiffre.md")));
    QVERIFY(f.ComboBox1->whatsThis().contains(
        help::SectionSummary(QStringLiteral("keyword"))
            .left(30)
            .toHtmlEscaped()));
  }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
