// The interface is German whatever the system's locale. This program runs
// under the C locale (ctest starts every window test with LC_ALL=C.UTF-8)
// and sets up its application as the start-up does.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui/analysis_window/display_text.h"
#include "ui/widgets/translations.h"
#include "window_test_support.h"

using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::Paste;
using testing_ui::Windows;

namespace {

QStringList ActionTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    // Without the shortcut shown after a tab.
    if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
  }
  return texts;
}

}  // namespace

class GermanInterfaceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QLocale::system().language(), QLocale::C);
    QVERIFY2(vcl::UseGermanInterface() != nullptr,
             "qtbase_de.qm not installed");
  }

  // As the README and the tool write them: "in 0,3 s", "53.993,1".
  void numbersHaveADecimalCommaAndAThousandsDot() {
    QCOMPARE(analysis_display::Decimal(0.3, 1), QStringLiteral("0,3"));
    QCOMPARE(analysis_display::Decimal(53993.1, 1), QStringLiteral("53.993,1"));

    // The statistics window's percentages after a run.
    Windows w;
    MainWindow& f = *w.main_window;
    Paste(f.Memo1, QStringLiteral("Abend"));
    for (vcl::BitBtn* step : {f.BitBtn1, f.BitBtn2, f.BitBtn6}) {
      ExpectNoWarning([&] { QVERIFY(Click(step)); });
    }
    ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn10)); });
    ExpectNoWarning([&] { QVERIFY(Click(w.statistics->BitBtn2)); });
    // One letter in five: 20 percent.
    QCOMPARE(w.statistics->InputPercentEdits[0]->text(),
             QStringLiteral("20,00"));
  }

  void qtsOwnMenusAndDialogsAreGerman() {
    Windows w;
    const std::unique_ptr<QMenu> menu(
        w.main_window->Edit3->createStandardContextMenu());
    const QStringList texts = ActionTexts(*menu);
    QVERIFY2(texts.contains(QStringLiteral("&Kopieren")) &&
                 texts.contains(QStringLiteral("Alles auswählen")),
             qPrintable(texts.join(u'|')));

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(),
             QStringLiteral("Abbrechen"));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    QVERIFY(name != nullptr);
    QVERIFY2(!name->text().contains(QStringLiteral("File")),
             qPrintable(name->text()));
  }
};

QTEST_MAIN(GermanInterfaceTest)
#include "german_interface_test.moc"
