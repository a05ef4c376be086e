// Not a test of the windows but of the test support: a click that opens a
// warning the test does not answer. The guard must fail this test within
// about a second and close the box, and the next test must run. CTest
// passes the program by its output (see CMakeLists.txt), as it fails on
// purpose.
#include <QApplication>
#include <QTest>

#include "window_test_support.h"

class UnexpectedBoxProbe : public QObject {
  Q_OBJECT

 private slots:
  void aClickOpensABoxNobodyAnswers() {
    testing_ui::Windows w;
    w.main_window->Memo1->clear();
    QVERIFY(testing_ui::Click(w.main_window->BitBtn1));
  }

  void theNextTestRuns() {
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }
};

QTEST_MAIN(UnexpectedBoxProbe)
#include "unexpected_box_probe.moc"
