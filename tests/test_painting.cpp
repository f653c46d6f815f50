/*
 * Compares what the view code draws with pictures stated or built here. Most tests draw into a
 * BoardImage and read it back as single pixels, as small text pictures or as a whole image; two
 * draw into a RecordingCanvas instead and look at the strokes and the pen. The repaint takes its
 * links from the global game tables, so some tests write PositionOwner directly before painting. A
 * slot ending in _data supplies the rows for the slot named the same without that ending.
 */
#include <QtTest>

#include "tests/recording_canvas.h"
#include "tests/test_support.h"

using view::kBlack;
using view::kLime;
using view::kRed;
using view::kTeal;

namespace {

// The 7 x 7 X centred on a pixel, worked out independently of the painting code.
void PlotCross(QImage& image, QPoint centre) {
    // Step k gives one pixel of each diagonal: k = 0 the two upper corners, k = 3 the centre
    // twice. Crosses on the board's edge reach past the image, as the one at (270, 300) does with
    // rows 300 to 303, so such pixels are skipped before setPixel sees them.
    for (int k = 0; k < 7; ++k) {
        for (const QPoint p : {centre + QPoint(-3 + k, -3 + k), centre + QPoint(3 - k, -3 + k)}) {
            if (image.rect().contains(p)) {
                image.setPixel(p, qRgb(0, 0, 0));
            }
        }
    }
}

QImage TealImage() {
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Pixel(view::kTeal));
    return image;
}

}  // namespace

class TestPainting : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this before each test and each data row, so owners written by one test do not
    // reach the next.
    void init() { game::ResetGame(); }

    void freshBoardPixels_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<view::Rgb>("colour");
        // The frame closes the board on its outermost rows and columns, since the grid lines
        // at coordinate 10 lie outside it.
        QTest::newRow("frame, left") << 0 << 160 << kBlack;
        QTest::newRow("frame, right") << 299 << 160 << kBlack;
        QTest::newRow("frame, bottom") << 150 << 299 << kBlack;
        QTest::newRow("frame, top") << 10 << 0 << kBlack;
        QTest::newRow("teal inside, top left") << 15 << 15 << kTeal;
        QTest::newRow("teal inside, top right") << 298 << 15 << kTeal;
        QTest::newRow("teal inside, bottom left") << 15 << 298 << kTeal;
        QTest::newRow("teal inside, bottom right") << 298 << 298 << kTeal;
        QTest::newRow("horizontal grid line") << 15 << 60 << kBlack;
        QTest::newRow("vertical grid line") << 60 << 15 << kBlack;
        QTest::newRow("last vertical grid line") << 270 << 285 << kBlack;
        QTest::newRow("grid lines are one pixel wide") << 61 << 15 << kTeal;
    }

    void freshBoardPixels() {
        QFETCH(int, x);
        QFETCH(int, y);
        BoardImage board;
        view::PaintBox1Paint(board.canvas);
        QTEST(board.At(x, y), "colour");
    }

    // Picture gives the rows of a rectangle joined by |, with # for black, . for teal and g for
    // lime. The 7 x 7 rectangles start three pixels left of and above a mark's centre, so 57, 27
    // frames the dot at (60, 30).
    void freshBoard() {
        BoardImage board;
        view::PaintBox1Paint(board.canvas);
        // A dot: a teal-filled circle over the crossing grid lines.
        QCOMPARE(Picture(board, 57, 27, 7, 7),
                 QByteArray("..###..|.#...#.|#.....#|#.....#|#.....#|.#...#.|..###.."));
        // A cross: the X over the grid lines through it.
        QCOMPARE(Picture(board, 87, 57, 7, 7),
                 QByteArray("#..#..#|.#.#.#.|..###..|#######|..###..|.#.#.#.|#..#..#"));
        // The opening link, with the crosses at its ends drawn on top of it.
        QCOMPARE(Picture(board, 27, 0, 7, 4), QByteArray("##g#g##|..#g#..|.#ggg#.|#.ggg.#"));
        // The link covers x = 29 to 31, so x = 28 already shows the black grid line at y = 30.
        QCOMPARE(board.At(30, 30), kLime);
        QCOMPARE(board.At(28, 30), kBlack);
        // Lime stops at y = 59: row 60, where the link ends, has only the grid line and the cross
        // centred on it.
        QCOMPARE(Picture(board, 27, 57, 7, 7),
                 QByteArray("#.ggg.#|.#ggg#.|..#g#..|#######|..###..|.#.#.#.|#..#..#"));
    }

    // A row gives the human link as the exact pixels it covers and the computer link by its two
    // ends. For position 12 the red link runs from (120, 90) to (180, 90) and covers x = 120 to
    // 179, y = 89 to 91; the lime one runs across it from (150, 60) to (150, 120).
    void linksAreThreePixelsWideAndLeaveOutTheirEnd_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QRect>("human");
        QTest::addColumn<QPoint>("computerFrom");
        QTest::addColumn<QPoint>("computerTo");
        QTest::newRow("1") << 1 << QRect(0, 29, 60, 3) << QPoint(30, 0) << QPoint(30, 60);
        QTest::newRow("6") << 6 << QRect(59, 30, 3, 60) << QPoint(30, 60) << QPoint(90, 60);
        QTest::newRow("12") << 12 << QRect(120, 89, 60, 3) << QPoint(150, 60) << QPoint(150, 120);
        QTest::newRow("16") << 16 << QRect(119, 90, 3, 60) << QPoint(90, 120) << QPoint(150, 120);
        QTest::newRow("41") << 41 << QRect(240, 269, 60, 3) << QPoint(270, 240) << QPoint(270, 300);
    }

    void linksAreThreePixelsWideAndLeaveOutTheirEnd() {
        QFETCH(int, n);
        QFETCH(QRect, human);
        QFETCH(QPoint, computerFrom);
        QFETCH(QPoint, computerTo);

        BoardImage board;
        board.image.fill(Pixel(view::kTeal));
        view::DrawHumanLink(board.canvas, n);
        QImage expected = TealImage();
        expected.fill(Pixel(view::kTeal));
        // QRect's bottom() and right() are the last row and column inside it, hence <=: a height
        // of 3 from 29 gives rows 29, 30 and 31.
        for (int y = human.top(); y <= human.bottom(); ++y) {
            for (int x = human.left(); x <= human.right(); ++x) {
                expected.setPixel(x, y, Pixel(view::kRed));
            }
        }
        QCOMPARE(board.image, expected);

        board.image.fill(Pixel(view::kTeal));
        view::DrawComputerLink(board.canvas, n);
        expected.fill(Pixel(view::kTeal));
        // Equal y at both ends means a horizontal link. Position 6 runs from (30, 60) to (90, 60)
        // and gives x = 30 to 89, y = 59 to 61; position 1 is vertical and gives x = 29 to 31, y =
        // 0 to 59.
        const QRect lime = computerFrom.y() == computerTo.y()
                               ? QRect(QPoint(computerFrom.x(), computerFrom.y() - 1),
                                       QPoint(computerTo.x() - 1, computerFrom.y() + 1))
                               : QRect(QPoint(computerFrom.x() - 1, computerFrom.y()),
                                       QPoint(computerFrom.x() + 1, computerTo.y() - 1));
        for (int y = lime.top(); y <= lime.bottom(); ++y) {
            for (int x = lime.left(); x <= lime.right(); ++x) {
                if (expected.rect().contains(x, y)) {
                    expected.setPixel(x, y, Pixel(view::kLime));
                }
            }
        }
        // The crosses go on after the lime, since black must win where they overlap.
        PlotCross(expected, computerFrom);
        PlotCross(expected, computerTo);
        QCOMPARE(board.image, expected);
    }

    void humanLinkInPlayLiesOverItsDotsUntilRepainted() {
        BoardImage board;
        view::PaintBox1Paint(board.canvas);
        // The second repaint knows of this link only through the table; without the entry the last
        // check would find no red.
        game::PositionOwner[12] = game::kHuman;
        view::DrawHumanLink(board.canvas, 12);
        QCOMPARE(board.At(120, 90), kRed);
        // x = 177 is the left edge of the ring round (180, 90), so red here shows that the link
        // covers the dot.
        QCOMPARE(board.At(180 - 3, 90), kRed);
        QCOMPARE(board.At(180, 90), kTeal);  // the end pixel is left out
        view::PaintBox1Paint(board.canvas);
        QCOMPARE(Picture(board, 117, 87, 7, 7),
                 QByteArray("..###..|.#...#.|#.....#|#.....#|#.....#|.#...#.|..###.."));
        // The ring ends at x = 123, and the link shows again right beside it.
        QCOMPARE(board.At(124, 90), kRed);
    }

    void repaintingIsRepeatableAndClearsWhatTheTablesDoNotHold() {
        game::PositionOwner[12] = game::kHuman;
        game::PositionOwner[16] = game::kComputer;
        BoardImage board;
        view::PaintBox1Paint(board.canvas);
        // A deep copy, which the later strokes cannot reach.
        const QImage once = board.image.copy();
        // The red diagonal stands for nothing in the tables and leaves the pen red and three wide.
        // To match the first picture, the next paint must both cover it and set its own pen.
        board.canvas.SetPenColour(kRed);
        board.canvas.SetPenWidth(3);
        board.canvas.MoveTo(0, 0);
        board.canvas.LineTo(299, 299);
        view::PaintBox1Paint(board.canvas);
        QCOMPARE(board.image, once);
    }

    void marksAreBlackWhoeverOwnsTheLastPosition_data() {
        QTest::addColumn<int>("lastOwner");
        QTest::newRow("computer") << int{game::kComputer};
        QTest::newRow("human") << int{game::kHuman};
    }

    void marksAreBlackWhoeverOwnsTheLastPosition() {
        QFETCH(int, lastOwner);
        // Position 41 is the highest numbered; marks that kept the pen of its link would come out
        // lime or red instead of black.
        game::PositionOwner[41] = lastOwner;
        BoardImage board;
        view::PaintBox1Paint(board.canvas);
        QCOMPARE(board.At(267, 297), kBlack);  // cross at (270, 300), inside part
        QCOMPARE(board.At(240, 267), kBlack);  // dot at (240, 270), top of its ring
        QCOMPARE(board.At(240, 270), kTeal);   // and its teal inside
    }

    void computerLinkOfNoPositionDrawsNothing() {
        RecordingCanvas canvas;
        // The poisoned pen serves as a marker: if it is still there afterwards, the call has not
        // even set a pen.
        canvas.Poison();
        view::DrawComputerLink(canvas, 0);
        QVERIFY(canvas.strokes.empty());
        QCOMPARE(canvas.PenColour(), RecordingCanvas::kPoison);
        QCOMPARE(canvas.PenWidth(), RecordingCanvas::kPoisonWidth);
    }

    void everyOperationSetsItsOwnPen() {
        RecordingCanvas canvas;
        for (int n = 1; n <= game::kPositionCount; ++n) {
            // Poisoning before each call keeps a pen left by the previous call from passing for
            // one that this call set itself.
            canvas.Poison();
            view::DrawHumanLink(canvas, n);
            QVERIFY(!canvas.AnyPoisoned());
            QCOMPARE(canvas.strokes.front().colour, kRed);
            QCOMPARE(canvas.strokes.front().width, 3);
            canvas.Poison();
            view::DrawComputerLink(canvas, n);
            QVERIFY(!canvas.AnyPoisoned());
            QCOMPARE(canvas.strokes.front().colour, kLime);
            QCOMPARE(canvas.strokes.front().width, 3);
        }
        // Position 1 keeps its opening link. From 2 on, the remainder by 3 mixes the owners: 3 is
        // human, 4 the computer's, 5 free.
        for (int n = 2; n <= game::kPositionCount; ++n) {
            game::PositionOwner[n] = n % 3 == 0 ? game::kHuman : n % 3 == 1 ? game::kComputer : 0;
        }
        canvas.Poison();
        view::PaintBox1Paint(canvas);
        QVERIFY(!canvas.AnyPoisoned());
        // The marks come last, 30 dots and 30 crosses of two strokes each: black, one pixel.
        constexpr std::size_t marks = 30 + 2 * 30;
        // Checked first because the subtraction below is unsigned and would wrap on a shorter
        // list.
        QVERIFY(canvas.strokes.size() > marks);
        for (std::size_t i = canvas.strokes.size() - marks; i < canvas.strokes.size(); ++i) {
            QCOMPARE(canvas.strokes[i].colour, kBlack);
            QCOMPARE(canvas.strokes[i].width, 1);
        }
    }
};

QTEST_APPLESS_MAIN(TestPainting)
#include "test_painting.moc"
