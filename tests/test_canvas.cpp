/*
 * Checks the raster canvas pixel by pixel. A test sets up a BoardImage with Clear (background, pen
 * colour, pen width), draws through its canvas, then compares single pixels or a window that
 * Picture turns into text: '#' is black, 'r' red and '.' teal. The last tests turn to device
 * scale: DeviceExtent's edges are first checked alone, then used to compare a scaled board with an
 * unscaled one. Functions ending in _data supply rows, and Qt Test runs the function of the same
 * name once for each.
 */
#include <QtTest>

#include "tests/test_support.h"

using view::kBlack;
using view::kRed;
using view::kTeal;

class TestCanvas : public QObject {
    Q_OBJECT

  private slots:
    // Direction matters: "right" and "left" join the same two points, yet the first covers x = 10
    // to 13 and the second x = 11 to 14, because the start pixel is drawn and the end pixel is
    // not.
    void linesLeaveOutTheirEndPixel_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QByteArray>("picture");  // of the 6 x 6 window at (10, 10)
        QTest::newRow("right") << QPoint(10, 12) << QPoint(14, 12)
                               << QByteArray("......|......|####..|......|......|......");
        QTest::newRow("left") << QPoint(14, 12) << QPoint(10, 12)
                              << QByteArray("......|......|.####.|......|......|......");
        QTest::newRow("down") << QPoint(12, 10) << QPoint(12, 13)
                              << QByteArray("..#...|..#...|..#...|......|......|......");
        QTest::newRow("diagonal") << QPoint(10, 10) << QPoint(14, 14)
                                  << QByteArray("#.....|.#....|..#...|...#..|......|......");
        QTest::newRow("anti-diagonal") << QPoint(14, 10) << QPoint(10, 14)
                                       << QByteArray("....#.|...#..|..#...|.#....|......|......");
        // The only pixel of this line is also its end pixel, so nothing is drawn.
        QTest::newRow("single point") << QPoint(12, 12) << QPoint(12, 12)
                                      << QByteArray("......|......|......|......|......|......");
    }

    void linesLeaveOutTheirEndPixel() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        BoardImage board;
        board.Clear(Pixel(view::kTeal), kBlack, 1);
        board.canvas.MoveTo(from.x(), from.y());
        board.canvas.LineTo(to.x(), to.y());
        QTEST(Picture(board, 10, 10, 6, 6), "picture");
    }

    // A pen of 3 adds one pixel on either side of the line but none beyond its ends: the line from
    // (11, 12) to (14, 12) fills x = 11 to 13 in rows 11 to 13.
    void widePenHasFlatEnds() {
        BoardImage board;
        board.Clear(Pixel(view::kTeal), kRed, 3);
        board.canvas.MoveTo(11, 12);
        board.canvas.LineTo(14, 12);
        board.canvas.MoveTo(18, 10);
        board.canvas.LineTo(18, 13);
        QCOMPARE(Picture(board, 10, 10, 10, 5),
                 QByteArray(".......rrr|.rrr...rrr|.rrr...rrr|.rrr......|.........."));
    }

    void lineToMovesTheCurrentPoint() {
        BoardImage board;
        board.Clear(Pixel(view::kTeal), kBlack, 1);
        board.canvas.MoveTo(10, 10);
        board.canvas.LineTo(13, 10);
        // This line starts at (13, 10), the pixel the first one left out, so the corner is closed;
        // it then stops short of (13, 12).
        board.canvas.LineTo(13, 12);
        QCOMPARE(Picture(board, 10, 10, 4, 3), QByteArray("####|...#|...."));
    }

    void rectangleExcludesItsRightAndBottomEdges() {
        BoardImage board;
        // The red background sets the untouched board apart from the rectangle's teal inside,
        // which shows as '.'.
        board.Clear(Pixel(view::kRed), kBlack, 1);
        board.canvas.Rectangle(10, 10, 15, 14);
        QCOMPARE(Picture(board, 10, 10, 6, 5), QByteArray("#####r|#...#r|#...#r|#####r|rrrrrr"));
    }

    void ellipseIsARoundSevenPixelDot() {
        BoardImage board;
        board.Clear(Pixel(view::kRed), kBlack, 1);
        // The box is half open, so 10 to 17 gives seven pixels; the painted rows are 3, 5, 7, 7,
        // 7, 5 and 3 wide.
        board.canvas.Ellipse(10, 10, 17, 17);
        QCOMPARE(Picture(board, 10, 10, 7, 7),
                 QByteArray("rr###rr|r#...#r|#.....#|#.....#|#.....#|r#...#r|rr###rr"));
    }

    void drawingIsClippedToTheBoard() {
        BoardImage board;
        board.Clear(Pixel(view::kTeal), kBlack, 3);
        // With a pen of 3 the line covers rows 298 to 300, and row 300 is already off the board.
        board.canvas.MoveTo(-50, 299);
        board.canvas.LineTo(400, 299);
        board.canvas.SetPenWidth(1);
        board.canvas.MoveTo(300, 0);
        board.canvas.LineTo(300, 300);
        board.canvas.Ellipse(296, 296, 303, 303);
        board.canvas.SetPenWidth(3);
        // The edge at 2 is excluded even for the wide pen: (1, 1) takes the frame's colour and (2,
        // 2) keeps the background.
        board.canvas.Rectangle(-10, -10, 2, 2);
        QCOMPARE(board.At(0, 298), kBlack);
        QCOMPARE(board.At(250, 299), kBlack);
        QCOMPARE(board.At(299, 10), kTeal);  // the line at x = 300 lies outside
        QCOMPARE(board.At(1, 1), kBlack);
        QCOMPARE(board.At(2, 2), kTeal);
    }

    // Where board pixel i begins on the device: floor(i x scale), exact even where the
    // product lands a hair below a whole number in floating point (100 x 1.15 = 114.999…).
    void deviceEdgesFallOnWholeDevicePixels_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("boardPixel");
        QTest::addColumn<int>("deviceEdge");
        QTest::newRow("1: 299") << 1.0 << 299 << 299;
        QTest::newRow("2: 150") << 2.0 << 150 << 300;
        // The product 3.75 is cut to 3; rounding to the nearest would give 4.
        QTest::newRow("1.25: 3") << 1.25 << 3 << 3;
        QTest::newRow("1.25: 4") << 1.25 << 4 << 5;
        QTest::newRow("1.5: 1") << 1.5 << 1 << 1;
        QTest::newRow("1.5: 299") << 1.5 << 299 << 448;
        QTest::newRow("1.15: 20") << 1.15 << 20 << 23;
        QTest::newRow("1.15: 100") << 1.15 << 100 << 115;
        QTest::newRow("1.15: 300") << 1.15 << 300 << 345;
        QTest::newRow("1.15: 7") << 1.15 << 7 << 8;
        QTest::newRow("1.1: 10") << 1.1 << 10 << 11;
        QTest::newRow("3: 300") << 3.0 << 300 << 900;
    }

    void deviceEdgesFallOnWholeDevicePixels() {
        QFETCH(double, ratio);
        QFETCH(int, boardPixel);
        QTEST(view::RasterCanvas::DeviceExtent(boardPixel, ratio), "deviceEdge");
    }

    void scaledBoardPixelsAreSolidBlocks_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("3") << 3.0;
    }

    void scaledBoardPixelsAreSolidBlocks() {
        QFETCH(double, ratio);
        BoardImage plain;
        BoardImage scaled(ratio);
        // Both boards get the same drawing calls, so the scale is the only difference between
        // them.
        for (BoardImage* b : {&plain, &scaled}) {
            view::PaintBox1Paint(b->canvas);
            view::DrawHumanLink(b->canvas, 12);
        }
        QCOMPARE(scaled.image.width(), view::RasterCanvas::DeviceExtent(300, ratio));
        const auto edge = [ratio](int i) { return view::RasterCanvas::DeviceExtent(i, ratio); };
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                const QRgb expected = plain.image.pixel(x, y);
                // The blocks may differ in size: at 1.25, board pixel 2 covers device column 2
                // alone, while pixel 3 covers columns 3 and 4, from edge 3 up to edge 5.
                for (int dy = edge(y); dy < edge(y + 1); ++dy) {
                    for (int dx = edge(x); dx < edge(x + 1); ++dx) {
                        if (scaled.image.pixel(dx, dy) != expected) {
                            // QFAIL leaves the test at the first mismatch and names the board
                            // pixel, not the device pixel.
                            QFAIL(qPrintable(QStringLiteral("board pixel (%1, %2)").arg(x).arg(y)));
                        }
                    }
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestCanvas)
#include "test_canvas.moc"
