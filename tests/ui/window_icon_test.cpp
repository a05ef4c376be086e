// The window icon of both windows comes from the icon files that are also
// installed into the icon theme, with an exact picture for every size the
// platform asks for, also at scale 2.
#include <QIcon>
#include <QImage>
#include <QTest>

#include "ui/widgets/glyphs.h"
#include "window_test_support.h"

using testing_ui::Windows;

namespace {

QImage IconFile(int side) {
  return QImage(QStringLiteral(":/icons/%1x%1/apps/vigenere-workbench.png")
                    .arg(side))
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class WindowIconTest : public QObject {
  Q_OBJECT

 private slots:
  void bothWindowsOfferEverySizeOfTheIconTheme() {
    Windows w;
    for (QWidget* window : {static_cast<QWidget*>(w.main_window.get()),
                            static_cast<QWidget*>(w.statistics.get())}) {
      const QList<QSize> sizes = window->windowIcon().availableSizes();
      for (int side : vcl::kWindowIconSides) {
        QVERIFY2(sizes.contains(QSize(side, side)),
                 qPrintable(window->objectName() + QString::number(side)));
      }
    }
  }

  void everySizeIsTheFileDrawnForIt_data() {
    QTest::addColumn<int>("logical");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("file");
    QTest::newRow("16 at 1") << 16 << 1.0 << 16;
    QTest::newRow("16 at 2") << 16 << 2.0 << 32;
    QTest::newRow("24 at 2") << 24 << 2.0 << 48;
    QTest::newRow("32 at 1") << 32 << 1.0 << 32;
    QTest::newRow("32 at 2") << 32 << 2.0 << 64;
    QTest::newRow("64 at 2") << 64 << 2.0 << 128;
    QTest::newRow("128 at 2") << 128 << 2.0 << 256;
  }
  void everySizeIsTheFileDrawnForIt() {
    QFETCH(int, logical);
    QFETCH(qreal, scale);
    QFETCH(int, file);
    QImage expected = IconFile(file);
    QCOMPARE(expected.size(), QSize(file, file));
    expected.setDevicePixelRatio(scale);
    const QPixmap pixmap =
        vcl::WindowIcon().pixmap(QSize(logical, logical), scale);
    // Not scaled from another size: the very pixels of the file.
    QCOMPARE(pixmap.size(), QSize(file, file));
    QCOMPARE(
        pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        expected);
  }
};

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
