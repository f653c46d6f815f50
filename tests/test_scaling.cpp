#include <QApplication>
#include <QtTest>
#include <cmath>

#include "app/Veltor.h"
#include "game/tables.h"
#include "tests/test_support.h"

namespace {

// The scale-1 board with each board pixel i spread over device pixels floor(i s) up to
// floor((i + 1) s), as the board's rasteriser spreads them.
QImage Spread(const QImage& board, double scale) {
    const auto edge = [scale](int i) { return view::RasterCanvas::DeviceExtent(i, scale); };
    QImage out(edge(board.width()), edge(board.height()), QImage::Format_RGB32);
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            for (int dy = edge(y); dy < edge(y + 1); ++dy) {
                for (int dx = edge(x); dx < edge(x + 1); ++dx) {
                    out.setPixel(dx, dy, board.pixel(x, y));
                }
            }
        }
    }
    out.setDevicePixelRatio(scale);
    return out;
}

}  // namespace

// Run once per screen scale (QT_SCALE_FACTOR): the board is drawn at device resolution, each
// board pixel a solid block, so the picture is the scale-1 board spread out, never an
// up-scaled blur, and the window shows exactly that picture.
class TestScaling : public QObject {
    Q_OBJECT

  private slots:
    void boardIsDrawnAtDeviceResolution() {
        TVeltor window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const double scale = window.devicePixelRatioF();
        QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        QCOMPARE(window.centralWidget()->size(), QSize(310, 320));
        QTest::mouseClick(window.PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(150, 90));

        BoardImage plain;
        view::PaintBox1Paint(plain.canvas);
        view::DrawHumanLink(plain.canvas, 12);
        view::DrawComputerLink(plain.canvas, 16);
        const QImage expected = Spread(plain.image, scale);
        QCOMPARE(window.PaintBox1->Surface(), expected);

        // What the widget paints on a device of the screen's scale, as into the window's
        // backing store.
        QImage shown(expected.size(), QImage::Format_RGB32);
        shown.setDevicePixelRatio(scale);
        shown.fill(Qt::magenta);
        window.PaintBox1->render(&shown);
        QCOMPARE(shown, expected);
    }
};

QTEST_MAIN(TestScaling)
#include "test_scaling.moc"
