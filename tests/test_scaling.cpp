#include <QApplication>
#include <QtTest>

#include "app/Veltor.h"
#include "game/tables.h"
#include "tests/test_support.h"

// Run with QT_SCALE_FACTOR=2: the board is drawn at device resolution, each board pixel a
// solid 2 x 2 block, so the picture is the scale-1 board doubled, never an up-scaled blur.
class TestScaling : public QObject {
    Q_OBJECT

  private slots:
    void boardIsDrawnAtDeviceResolution() {
        TVeltor window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatioF(), 2.0);
        QCOMPARE(window.centralWidget()->size(), QSize(310, 320));
        QTest::mouseClick(window.PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(150, 90));
        const QImage& surface = window.PaintBox1->Surface();
        QCOMPARE(surface.size(), QSize(600, 600));
        QCOMPARE(surface.devicePixelRatio(), 2.0);

        BoardImage plain;
        view::PaintBox1Paint(plain.canvas);
        view::DrawHumanLink(plain.canvas, 12);
        view::DrawComputerLink(plain.canvas, 16);
        QImage doubled =
            plain.image.scaled(600, 600, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        doubled.setDevicePixelRatio(2.0);
        QCOMPARE(surface, doubled);
    }
};

QTEST_MAIN(TestScaling)
#include "test_scaling.moc"
