// The square widget on its own: the lookups it shows for each square and
// direction, and its letters at the smallest and a large size.
#include "ui/widgets/tabula_view.h"

#include <QImage>
#include <QTest>

#include "window_test_support.h"

namespace {

using core::Direction;
using core::MatrixEntry;
using core::Procedure;

}  // namespace

// Each slot builds its own TabulaView, so no lookup or size carries over from one test to the
// next.
class TabulaViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this with showsTheLookup() by the _data suffix and runs that test once for each
  // row, so the two names must change together.
  void showsTheLookup_data();
  void showsTheLookup();
  void clearsForNoLetter();
  void drawsAtEverySize();
};

void TabulaViewTest::showsTheLookup_data() {
  // The enums travel as plain ints that the test casts back: procedure 0 is Vigenère and 1
  // Beaufort, entry 0 Standard and 1 Revers.
  QTest::addColumn<int>("procedure");
  QTest::addColumn<int>("entry");
  QTest::addColumn<bool>("read_back");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("given");
  QTest::addColumn<QString>("column");
  QTest::addColumn<QString>("cell");
  // Encoding: key row, plain column, the cell is the cipher letter.
  QTest::newRow("Vigenère Standard") << 0 << 0 << false << "R"
                                     << "C"
                                     << "C"
                                     << "T";
  // Plain minus key: 2 - 17 = -15, which wraps round 26 to 11, the letter L.
  QTest::newRow("Vigenère Revers") << 0 << 1 << false << "R"
                                   << "C"
                                   << "C"
                                   << "L";
  // Key minus plain: 17 - 2 = 15 gives P.
  QTest::newRow("Beaufort") << 1 << 0 << false << "R"
                            << "C"
                            << "C"
                            << "P";
  // Decoding: the cipher letter found in the key row, its column the plain
  // letter.
  QTest::newRow("Vigenère Standard zurück") << 0 << 0 << true << "R"
                                            << "T"
                                            << "C"
                                            << "T";
  // Undoes the Revers row above: 11 + 17 = 28 wraps to 2, so the column is C again.
  QTest::newRow("Vigenère Revers zurück") << 0 << 1 << true << "R"
                                          << "L"
                                          << "C"
                                          << "L";
  QTest::newRow("Beaufort Revers zurück") << 1 << 1 << true << "R"
                                          << "P"
                                          << "C"
                                          << "P";
}

void TabulaViewTest::showsTheLookup() {
  QFETCH(int, procedure);
  QFETCH(int, entry);
  QFETCH(bool, read_back);
  QFETCH(QString, key);
  QFETCH(QString, given);
  QFETCH(QString, column);
  QFETCH(QString, cell);
  vcl::TabulaView view;
  view.setProcedure(static_cast<Procedure>(procedure),
                    static_cast<MatrixEntry>(entry));
  // at(0) needs a non-empty string, so each row must give a letter for both key and given.
  const char k = key.at(0).toLatin1();
  const char g = given.at(0).toLatin1();
  // When reading back, given is the cipher letter and the column is the result; otherwise given is
  // the plain letter and the cell is the result.
  if (read_back) {
    view.showReadBack(k, g);
  } else {
    view.showLookup(k, g, core::kEncode);
  }
  QCOMPARE(view.rowLetter(), key);
  QCOMPARE(view.columnLetter(), column);
  QCOMPARE(view.cellLetter(), cell);
  QVERIFY(view.accessibleDescription().contains(cell));
}

void TabulaViewTest::clearsForNoLetter() {
  vcl::TabulaView view;
  // A valid lookup comes first, so that the '?' has something to clear.
  view.showLookup('R', 'C', core::kEncode);
  QVERIFY(view.hasLookup());
  view.showLookup('?', 'C', core::kEncode);
  QVERIFY(!view.hasLookup());
  QCOMPARE(view.cellLetter(), QString());
}

void TabulaViewTest::drawsAtEverySize() {
  vcl::TabulaView view;
  view.showLookup('Q', 'Z', core::kDecode);
  // grab() renders the widget without a visible window, so the painting runs at both sizes.
  for (const QSize size : {view.minimumSizeHint(), QSize(900, 700)}) {
    view.resize(size);
    const QImage image = view.grab().toImage();
    // The image is measured in device pixels, so this equality relies on a device pixel ratio of
    // 1.
    QCOMPARE(image.size(), size);
  }
}

// Supplies main() with a QApplication, which must exist before a widget is built.
QTEST_MAIN(TabulaViewTest)
#include "tabula_view_test.moc"
