// What a screen reader hears of both windows: every control that takes the
// focus or shows a value has a German name of its own, and the controls
// that show a value in a caption tell that value, also after it changed.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "ui/widgets/containers.h"
#include "ui/widgets/indicators.h"
#include "window_test_support.h"

using testing_ui::Click;
using testing_ui::Windows;

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

QString SpokenName(QWidget* widget) {
  QAccessibleInterface* iface = Accessible(widget);
  return iface ? iface->text(QAccessible::Name) : QString();
}

QString SpokenValue(QWidget* widget) {
  QAccessibleInterface* iface = Accessible(widget);
  return iface ? iface->text(QAccessible::Value) : QString();
}

// The name a screen reader announces. Qt on Linux speaks a combo box by its
// text and takes the name from the edit inside; elsewhere from the box.
QString NameOf(QWidget* widget) {
#ifdef Q_OS_UNIX
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (combo->lineEdit() != nullptr) return SpokenName(combo->lineEdit());
  }
#endif
  return SpokenName(widget);
}

QWidget* Window(Windows& w, const QString& window) {
  if (window == QLatin1String("Form2")) return w.statistics.get();
  if (window == QLatin1String("Form3")) return w.analysis.get();
  if (window == QLatin1String("Form5")) return w.practice.get();
  if (window == QLatin1String("Form4")) return w.square.get();
  return w.main_window.get();
}

// A name that only repeats the control's value or its object name tells the
// listener nothing.
bool IsOwnName(QWidget* widget, const QString& name) {
  if (name.trimmed().isEmpty() || name == widget->objectName()) return false;
  for (QChar c : name) {
    if (c.isLetter()) return true;
  }
  return false;
}

// The status bar's panels, left to right.
QList<QLabel*> StatusPanels(MainWindow& f) {
  return f.StatusBar1->findChildren<QLabel*>(QString(),
                                             Qt::FindDirectChildrenOnly);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFocusableControlHasANameOfItsOwn_data() {
    QTest::addColumn<QString>("window");
    // Fewer controls than this would mean the walk missed some.
    QTest::addColumn<int>("fewest");
    QTest::newRow("main window") << QStringLiteral("Form1") << 21;
    QTest::newRow("statistics window") << QStringLiteral("Form2") << 21;
    QTest::newRow("analysis window") << QStringLiteral("Form3") << 21;
    // The sheet's fields after the first are reached by typing and arrows.
    QTest::newRow("practice window") << QStringLiteral("Form5") << 12;
    QTest::newRow("square window") << QStringLiteral("Form4") << 7;
  }
  void everyFocusableControlHasANameOfItsOwn() {
    QFETCH(QString, window);
    QFETCH(int, fewest);
    Windows w;
    QWidget* form = Window(w, window);
    int focusable = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
      // Popups such as the keyword list are windows of their own.
      if (widget->window() != form) continue;
      if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
      ++focusable;
      const QString name = NameOf(widget);
      const QString what = widget->objectName() + QStringLiteral(" (") +
                           widget->metaObject()->className() +
                           QStringLiteral(") is called \"") + name + "\"";
      QVERIFY2(IsOwnName(widget, name), qPrintable(what));
      // Buttons and groups speak their captions; every other control a
      // name given to it, never the text it holds.
      // A tab bar speaks the caption of the tab chosen.
      const bool captioned = qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QGroupBox*>(widget) ||
                             qobject_cast<QTabBar*>(widget);
      if (!captioned) {
        QVERIFY2(name == widget->accessibleName(), qPrintable(what));
      }
    }
    QVERIFY(focusable >= fewest);
  }

  // Controls that do not take the focus but show what the program wrote:
  // the value labels, the strip, the lamps, the scroll bar, the status bar
  // values and the bars.
  void everyValueDisplayHasANameOfItsOwn() {
    Windows w;
    MainWindow& f = *w.main_window;
    QList<QWidget*> displays = {f.Label1,  f.Label4,  f.Label5,    f.Label6,
                                f.Label9,  f.Label10, f.Label11,   f.Label12,
                                f.Label13, f.Label14, f.Label15,   f.Shape6,
                                f.Shape7,  f.Shape8,  f.ScrollBar1};
    for (int r = 0; r < AnalysisStrip::kRowCount; ++r) {
      for (vcl::Panel* panel : f.strip().row(AnalysisStrip::Row(r))) {
        displays << panel;
      }
    }
    const QList<QLabel*> status = StatusPanels(f);
    for (qsizetype i = 1; i < status.size(); i += 2) displays << status[i];
    for (vcl::Shape* bar : w.statistics->InputBars) displays << bar;
    for (vcl::Shape* bar : w.statistics->OutputBars) displays << bar;
    QCOMPARE(displays.size(), 15 + 80 + 7 + 52);
    for (QWidget* display : displays) {
      const QString name = SpokenName(display);
      QVERIFY2(IsOwnName(display, name) && name == display->accessibleName(),
               qPrintable(display->objectName() + QStringLiteral(": ") + name));
    }
  }

  // The analysis window's figures, bars and state, on every page.
  void analysisValuesHaveNamesOfTheirOwn() {
    Windows w;
    AnalysisWindow& a = *w.analysis;
    QList<QWidget*> displays = {a.Label1,  a.Label2,  a.Label3,      a.Label4,
                                a.Label5,  a.Label6,  a.Label7,      a.Label8,
                                a.Label9,  a.Label10, a.Label11,     a.Label12,
                                a.Label13, a.Label14, a.Label15,     a.Label16,
                                a.Label17, a.Label18, a.ProgressBar1};
    for (const BarChart* chart :
         {a.DivisorChart.get(), a.IndexChart.get(), a.ColumnIndexChart.get(),
          a.KappaChart.get(), a.LetterChart.get()}) {
      for (int i = 0; i < chart->size(); ++i) displays << chart->bar(i);
    }
    QCOMPARE(displays.size(), 19 + 39 + 4 + 40 + 60 + 26);
    for (QWidget* display : displays) {
      const QString name = SpokenName(display);
      QVERIFY2(IsOwnName(display, name) && name == display->accessibleName(),
               qPrintable(display->objectName() + QStringLiteral(": ") + name));
    }
    // A label with a name tells its caption as its value.
    a.show();
    a.Memo1->setPlainText(QStringLiteral("abcabcabc"));
    QVERIFY(Click(a.BitBtn1));
    QTRY_VERIFY(!a.busy());
    QCOMPARE(SpokenName(a.Label2), QStringLiteral("Anzahl der Buchstaben"));
    QCOMPARE(SpokenValue(a.Label2), QStringLiteral("9"));
  }

  // The practice window's letters, counts, tip and square, and the rows
  // of the key search.
  void practiceValuesHaveNamesOfTheirOwn() {
    Windows w;
    PracticeWindow& p = *w.practice;
    QList<QWidget*> displays = {p.Label1,           p.Label2, p.Label3,
                                p.Label4,           p.Label5, p.Square,
                                w.analysis->KeyRows};
    for (auto* row : {&p.NumberPanels, &p.KeyPanels, &p.GivenPanels}) {
      for (vcl::Panel* panel : *row) displays << panel;
    }
    QCOMPARE(displays.size(), 7 + 3 * 60);
    for (QWidget* display : displays) {
      const QString name = SpokenName(display);
      QVERIFY2(IsOwnName(display, name) && name == display->accessibleName(),
               qPrintable(display->objectName() + QStringLiteral(": ") + name));
    }
  }

  // The square window's lines and the square itself.
  void squareValuesHaveNamesOfTheirOwn() {
    Windows w;
    SquareWindow& q = *w.square;
    for (QWidget* display :
         {static_cast<QWidget*>(q.Label1), static_cast<QWidget*>(q.Label2),
          static_cast<QWidget*>(q.Label3), static_cast<QWidget*>(q.Label4),
          static_cast<QWidget*>(q.Tabula)}) {
      const QString name = SpokenName(display);
      QVERIFY2(IsOwnName(display, name) && name == display->accessibleName(),
               qPrintable(display->objectName() + QStringLiteral(": ") + name));
    }
  }

  void valueControlsSayWhatTheyShow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");  // null: not checked
    auto row = [](const char* window, const char* control, const char* name,
                  const char* value) {
      QTest::newRow(control)
          << QString::fromLatin1(window) << QString::fromLatin1(control)
          << QString::fromUtf8(name)
          << (value ? QString::fromUtf8(value) : QString());
    };
    row("Form1", "Memo1", "Plaintextseite", nullptr);
    row("Form1", "Memo4", "Aktueller Gesamtschlüssel", "");
    row("Form1", "Memo3", "Aktueller Running-Key", nullptr);
    row("Form1", "ComboBox1", "Aktuelles Keyword", nullptr);
    row("Form1", "Edit1", "... einfügen ab", "1");
    row("Form1", "UpDown1", "Einfügeposition ab", "1");
    row("Form1", "Edit4", "Frequency", "7");
    row("Form1", "Label1", "... aktuelle Schlüssellänge", "5");
    row("Form1", "Label4", "... aktuelle Keyword-Nummer", "0");
    row("Form1", "Label5", "Anzahl der ursprünglichen Eingabezeichen", "212");
    row("Form1", "Label6", "Anzahl der bereinigten Eingabezeichen", "0");
    row("Form1", "Label14", "Zeichen im aktuellen Running-Key", "6369");
    row("Form1", "Label15", "Verfahren", "Zweig 1");
    row("Form1", "Label9", "Zeichenposition im Eingabetext, Mittelspalte",
        "10");
    row("Form1", "Label11", "Plaintextzeichen, Mittelspalte", "A");
    row("Form1", "ScrollBar1", "Zeichenposition im Eingabetext", "1");
    row("Form1", "Strip0_3", "Zeichenposition, Spalte 3", "3");
    row("Form1", "Strip1_3", "Plaintextzeichen, Spalte 3", "A");
    row("Form1", "Strip2_20", "Keytextzeichen, Spalte 20", "?");
    row("Form1", "Strip3_1", "Ciphertextzeichen, Spalte 1", "?");
    row("Form1", "Shape6", "potentiell unsicher", "leuchtet rot");
    row("Form1", "Shape7", "hinreichend sicher", "aus");
    row("Form1", "BitBtn1", "Text bereinigen", nullptr);
    row("Form1", "BitBtn6", "Alle Eingaben gültig???", nullptr);
    row("Form1", "BitBtn4", "Schließen", nullptr);
    row("Form2", "Edit1", "Anzahl der verarbeiteten Zeichen", "???");
    row("Form2", "InputCountEdits_A", "Anzahl A im Eingabetext", "?");
    row("Form2", "OutputPercentEdits_Z", "Anteil Z im Ausgabetext in Prozent",
        "?");
  }
  void valueControlsSayWhatTheyShow() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, value);
    Windows w;
    auto* widget = Window(w, window)->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(NameOf(widget), name);
    if (!value.isNull()) QCOMPARE(SpokenValue(widget), value);
  }

  void statusBarValuesAreNamedAfterTheirLabels() {
    Windows w;
    const QList<QLabel*> panels = StatusPanels(*w.main_window);
    QCOMPARE(panels.size(), 14);
    const QString names[] = {
        QStringLiteral("Aktuelles Keyword"),
        QStringLiteral("Länge Keyword"),
        QStringLiteral("Key-Nummer"),
        QStringLiteral("Zeichenzahl Eingabetext"),
        QStringLiteral("Einfügeposition ab"),
        QStringLiteral("Anzahl Keytext-Zeichen"),
        QStringLiteral("Anzahl Ciphertext-Zeichen"),
    };
    for (int i = 0; i < 7; ++i) {
      QCOMPARE(SpokenName(panels[2 * i + 1]), names[i]);
      QCOMPARE(SpokenValue(panels[2 * i + 1]), panels[2 * i + 1]->text());
    }
    // A label panel is spoken as it reads.
    QCOMPARE(SpokenName(panels[0]), QStringLiteral("Aktuelles Keyword:"));
    QCOMPARE(SpokenValue(panels[7]), QStringLiteral("212"));
  }

  void spokenValuesFollowTheWindow() {
    Windows w;
    MainWindow& f = *w.main_window;
    testing_ui::ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    QVERIFY(f.Label6->caption() != QStringLiteral("0"));
    QCOMPARE(SpokenValue(f.Label6), f.Label6->caption());
    QCOMPARE(SpokenName(f.Label6),
             QStringLiteral("Anzahl der bereinigten Eingabezeichen"));
    vcl::Panel* first = f.strip().row(AnalysisStrip::kInputRow)[0];
    QCOMPARE(SpokenValue(first),
             QString(QChar::fromLatin1(w.texts.InputText.at(0))));
    QCOMPARE(SpokenValue(StatusPanels(f)[7]), StatusPanels(f)[7]->text());

    // "Stromchiffre" lights the lowest lamp and puts out the top one.
    QVERIFY(Click(f.RadioGroup1->item(2)));
    QCOMPARE(SpokenValue(f.Shape6), QStringLiteral("aus"));
    QCOMPARE(SpokenValue(f.Shape8), QStringLiteral("leuchtet grün"));
  }

  void spinnerStepsLikeItsArrows() {
    Windows w;
    MainWindow& f = *w.main_window;
    QAccessibleInterface* spinner = Accessible(f.UpDown1);
    QVERIFY(spinner != nullptr);
    QCOMPARE(spinner->role(), QAccessible::SpinBox);
    QAccessibleActionInterface* actions = spinner->actionInterface();
    QVERIFY(actions != nullptr);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(f.UpDown1->position(), 2);
    // The click handler ran: the edit and the status bar follow.
    QCOMPARE(f.Edit1->text(), QStringLiteral("2"));
    QCOMPARE(f.StatusBar1->panelText(9), QStringLiteral("2"));

    QAccessibleValueInterface* value = spinner->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 100);
    value->setCurrentValue(5);
    QCOMPARE(f.Edit1->text(), QStringLiteral("5"));
    value->setCurrentValue(500);
    QCOMPARE(value->currentValue().toInt(), 100);
    QCOMPARE(SpokenValue(f.UpDown1), QStringLiteral("100"));
    QCOMPARE(SpokenName(f.UpDown1->upButton()), QStringLiteral("Erhöhen"));
    QCOMPARE(SpokenName(f.UpDown1->downButton()), QStringLiteral("Verringern"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
