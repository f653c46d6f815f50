/*
 * Checks the preview of the human's link that follows the pointer: where it is drawn, when it is
 * wiped and what it must leave alone. Moves and presses go through the view's handlers onto an
 * image, and the results are read back as single pixels, small pictures, recorded strokes or whole
 * images compared with a freshly painted board. The hover state and the game tables are globals
 * shared by the handlers and the tests, so both are reset before a new board is painted. Within a
 * test, a later move acts on the position an earlier one left behind.
 */
#include <QtTest>
#include <limits>

#include "game/win.h"
#include "tests/recording_canvas.h"
#include "tests/test_support.h"
#include "view/hover.h"
#include "view/input.h"

using view::kBlack;
using view::kLime;
using view::kRed;
using view::kTeal;

namespace {

const QByteArray kDot("..###..|.#...#.|#.....#|#.....#|#.....#|.#...#.|..###..");

}  // namespace

// Pixels here are lattice coordinates times 30. Position 12 crosses at (5, 3), so its crossing
// point is pixel (150, 90) and the human's link there runs from (120, 90) to (180, 90).
class TestHover : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test function and each data row, so no hover position or move carries over
    // from the one before.
    void init() {
        game::ResetGame();
        // The state the program starts with.
        ResetHoverState();
        board_ = std::make_unique<BoardImage>();
        view::PaintBox1Paint(board_->canvas);
    }

    void firstPreviewWipesNothing() {
        view::PaintBox1MouseMove(board_->canvas, 150, 90);
        BoardImage expected;
        view::PaintBox1Paint(expected.canvas);
        // A bare board plus one link is the whole expected picture, so a stray wipe at the
        // starting position would show up as a difference.
        view::DrawHumanLink(expected.canvas, 12);
        QCOMPARE(board_->image, expected.image);
        QCOMPARE(view::HoverCol, 4);
        QCOMPARE(view::HoverRow, 2);
        QCOMPARE(view::HoverX, 150);
        QCOMPARE(view::HoverY, 90);
    }

    void movesInsideOnePositionDrawOnce() {
        view::PaintBox1MouseMove(board_->canvas, 150, 90);
        RecordingCanvas recording;
        recording.Poison();
        // All three points fall to position 12, which already has the preview, so no stroke may
        // reach the second canvas.
        for (const QPoint p : {QPoint(140, 95), QPoint(151, 80), QPoint(150, 90)}) {
            view::PaintBox1MouseMove(recording, p.x(), p.y());
        }
        QVERIFY(recording.strokes.empty());
        QCOMPARE(view::HoverX, 150);
    }

    // The pointer goes from position 12 to position 16, which share the dot at (120, 90).
    void movingOnReplacesThePreview() {
        view::PaintBox1MouseMove(board_->canvas, 150, 90);
        view::PaintBox1MouseMove(board_->canvas, 120, 120);
        QCOMPARE(board_->At(135, 90), kBlack);  // the grid line is back
        QCOMPARE(board_->At(135, 89), kTeal);
        QCOMPARE(board_->At(135, 91), kTeal);
        // The perpendicular grid line at the old crossing point stays broken.
        QCOMPARE(board_->At(150, 89), kTeal);
        // The wipe is three pixels wide, y from 89 to 91. It cuts the vertical grid line at x =
        // 150 there, and that line is whole again at y = 88.
        QCOMPARE(board_->At(150, 91), kTeal);
        QCOMPARE(board_->At(150, 88), kBlack);
        QCOMPARE(Picture(*board_, 177, 87, 7, 7), kDot);
        // The new preview lies over the freshly drawn shared dot.
        QCOMPARE(Picture(*board_, 117, 87, 7, 7),
                 QByteArray("..###..|.#...#.|#.....#|#.rrr.#|#.rrr.#|.#rrr#.|..rrr.."));
        QCOMPARE(board_->At(120, 148), kRed);
        QCOMPARE(board_->At(120, 150), kTeal);  // inside the dot below
    }

    void takenOrNoPositionLeavesThePreview_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::newRow("taken position 1") << QPoint(30, 30);
        QTest::newRow("no position") << QPoint(0, 30);
        QTest::newRow("off the board") << QPoint(-100, 400);
        // The smallest int catches coordinate arithmetic that would overflow, or wrap round onto
        // the board, when something is subtracted from it.
        QTest::newRow("far off") << QPoint(std::numeric_limits<int>::min(), 7);
    }

    void takenOrNoPositionLeavesThePreview() {
        QFETCH(QPoint, pointer);
        view::PaintBox1MouseMove(board_->canvas, 150, 90);
        // A deep copy, so drawing on the board afterwards cannot change it.
        const QImage before = board_->image.copy();
        view::PaintBox1MouseMove(board_->canvas, pointer.x(), pointer.y());
        QCOMPARE(board_->image, before);
        QCOMPARE(view::HoverX, 150);
        QCOMPARE(view::HoverY, 90);
    }

    void repaintRemovesThePreviewUntilAnotherPositionIsVisited() {
        BoardImage fresh;
        view::PaintBox1Paint(fresh.canvas);
        view::PaintBox1MouseMove(board_->canvas, 150, 90);
        view::PaintBox1Paint(board_->canvas);
        QCOMPARE(board_->image, fresh.image);
        // Painting the board leaves the hover state at 12, so this move counts as no change and
        // draws nothing.
        view::PaintBox1MouseMove(board_->canvas, 150, 90);
        QCOMPARE(board_->image, fresh.image);
        view::PaintBox1MouseMove(board_->canvas, 150, 150);
        QCOMPARE(board_->At(165, 150), kRed);
        QCOMPARE(board_->At(135, 90), kBlack);  // the wipe ran over the bare board
        QCOMPARE(board_->At(150, 89), kTeal);
    }

    void previewOfATakenPositionIsNeverWiped() {
        view::PaintBox1MouseMove(board_->canvas, 150, 90);
        // Taken after its preview was drawn: the wipe looks at the owner when the pointer leaves,
        // and a taken position keeps its red link.
        game::PositionOwner[12] = game::kHuman;
        view::PaintBox1MouseMove(board_->canvas, 150, 150);
        QCOMPARE(board_->At(135, 90), kRed);
        QCOMPARE(board_->At(165, 150), kRed);
    }

    void wipedDotIsDrawnOverAPlacedLinksEnd() {
        game::PositionOwner[2] = game::kHuman;
        view::DrawHumanLink(board_->canvas, 2);             // (60, 30) to (120, 30)
        view::PaintBox1MouseMove(board_->canvas, 120, 60);  // position 7 ends at that dot
        view::PaintBox1MouseMove(board_->canvas, 150, 90);
        QCOMPARE(Picture(*board_, 117, 27, 7, 7), kDot);
        // One pixel left of the 7 by 7 dot picture, which starts at x = 117: the wipe redraws the
        // dot but leaves the rest of the placed link.
        QCOMPARE(board_->At(116, 30), kRed);
    }

    void previewNeverTouchesTheGame() {
        for (const int n : {11, 15, 24}) {
            view::PressPointer(board_->canvas, view::CrossingPixelX(n), view::CrossingPixelY(n));
        }
        // Copies taken after three moves, so the sweep below crosses positions of both owners as
        // well as free ones.
        const game::OwnerTable owners = game::PositionOwner;
        const game::ComputerLinkGrid links = game::ComputerLinks;
        const bool won = game::ComputerHasWon();
        // The sweep runs from -5 to 303 both ways, a little past the outer lattice lines at 0 and
        // 300. Its steps are well below the spacing of 30.
        for (int y = -5; y < 305; y += 7) {
            for (int x = -5; x < 305; x += 11) {
                view::PaintBox1MouseMove(board_->canvas, x, y);
            }
        }
        QVERIFY(game::PositionOwner == owners);
        QVERIFY(game::ComputerLinks == links);
        QCOMPARE(game::ComputerHasWon(), won);
    }

    // A tap on position 16 with the preview still on 12, its partner: the preview must go
    // before the computer's link is laid across it.
    void pressWithoutAMoveFirstWipesTheOldPreview() {
        view::PaintBox1MouseMove(board_->canvas, 150, 90);
        QCOMPARE(view::PressPointer(board_->canvas, 120, 120), view::PressOutcome::kPlayed);
        QCOMPARE(game::PositionOwner[16], int{game::kHuman});
        QCOMPARE(game::PositionOwner[12], int{game::kComputer});
        // These two pixels lie on either side of the computer's new link, which runs down x = 150,
        // so both halves of the old preview must be gone.
        QCOMPARE(board_->At(135, 90), kBlack);
        QCOMPARE(board_->At(165, 90), kBlack);
        QCOMPARE(board_->At(150, 100), kLime);
        QCOMPARE(board_->At(120, 130), kRed);
    }

    void pressAfterAMoveDrawsWhatItAlwaysDid() {
        view::PaintBox1MouseMove(board_->canvas, 120, 120);
        view::PressPointer(board_->canvas, 120, 120);
        BoardImage expected;
        view::PaintBox1Paint(expected.canvas);
        view::DrawHumanLink(expected.canvas, 16);
        // Drawn twice on purpose: once for the preview and once for the move played over it.
        view::DrawHumanLink(expected.canvas, 16);
        view::DrawComputerLink(expected.canvas, 12);
        QCOMPARE(board_->image, expected.image);
    }

  private:
    std::unique_ptr<BoardImage> board_;
};

// Drawing goes to images, so no application object is created; a test that needs a widget could
// not run under this macro.
QTEST_APPLESS_MAIN(TestHover)
#include "test_hover.moc"
