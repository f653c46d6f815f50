/*
 * Checks which of the 41 positions a pixel belongs to, with 0 for none. Crossing points lie on a
 * grid of 30 pixels, and each position owns a diamond around its own; positions 1 and 5 also own
 * the board's top corners. The tests go from chosen pixels through whole edges to a full
 * comparison with ReferencePositionAt, and end with coordinates near the limits of int. PositionAt
 * depends on the cell size, which is set once before them all.
 */
#include <QtTest>
#include <array>
#include <limits>

#include "game/lattice.h"
#include "tests/reference_board.h"
#include "view/board_geometry.h"
#include "view/hit_test.h"

using reference::ReferencePositionAt;

class TestHitTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, before the first test; the pixel numbers below hold for this cell size.
    void initTestCase() { view::UseGameCellSize(); }

    void pixels_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("position");
        const auto row = [](const char* why, int x, int y, int n) {
            // The coordinates go into the row's name because many rows share the same reason.
            QTest::addRow("%s (%d, %d)", why, x, y) << x << y << n;
        };
        row("crossing point", 30, 30, 1);
        row("crossing point", 270, 30, 5);
        row("crossing point", 60, 60, 6);
        row("crossing point", 150, 150, 21);
        row("crossing point", 270, 270, 41);
        // (45, 45) is equally far from the crossings of 1 at (30, 30) and 6 at (60, 60); the lower
        // one gets it.
        row("boundary goes down", 45, 45, 6);
        row("boundary goes down", 75, 45, 6);
        row("boundary goes down", 120, 150, 25);
        row("boundary goes down", 119, 150, 20);
        row("dot goes down", 60, 30, 6);
        row("cross goes down", 90, 0, 2);
        row("edge dot", 0, 30, 0);
        row("top-left triangle", 0, 0, 1);
        row("top-left triangle", 29, 0, 1);
        row("top-left triangle", 0, 29, 1);
        row("top corner of 1", 30, 0, 1);
        row("past the triangle", 31, 0, 0);
        row("past the triangle", 0, 30, 0);
        row("top-right triangle", 270, 0, 5);
        row("top-right triangle", 271, 0, 5);
        row("top-right triangle", 299, 0, 5);
        row("top-right triangle", 299, 28, 5);
        row("top-right triangle", 299, 30, 5);
        row("past the triangle", 299, 31, 0);
        row("outside", -10, 10, 1);
        // The corner areas of 1 and 5 reach past the board, here up to x = -29; at -30 nothing is
        // hit.
        row("outside", -29, 0, 1);
        row("outside", -5, -5, 1);
        row("outside", 310, 0, 5);
        row("outside", 329, 0, 5);
        row("outside", -30, 0, 0);
        row("outside", 0, -30, 0);
        row("outside", -1, 50, 0);
        row("outside", 300, 30, 0);
        row("outside", 330, 0, 0);
        row("outside", 150, 300, 0);
    }

    void pixels() {
        QFETCH(int, x);
        QFETCH(int, y);
        QTEST(view::PositionAt(x, y), "position");
    }

    void everyCrossingPointPixelGivesItsPosition() {
        for (int n = 1; n <= game::kPositionCount; ++n) {
            const game::LatticePoint p = game::DecodePosition(n).crossing;
            QCOMPARE(view::PositionAt(30 * p.x, 30 * p.y), n);
        }
    }

    void rowsAndColumnsAlongTheEdges() {
        for (int i = 0; i < 300; ++i) {
            // Row Y = 30 of the top dots.
            const int dotRow = i == 0 ? 0 : i % 60 == 0 ? i / 60 + 5 : i / 60 + 1;
            QCOMPARE(view::PositionAt(i, 30), dotRow);
            // Row Y = 0.
            const int top = i <= 30    ? 1
                            : i >= 270 ? 5
                            : i == 90  ? 2
                            : i == 150 ? 3
                            : i == 210 ? 4
                                       : 0;
            QCOMPARE(view::PositionAt(i, 0), top);
            // Row Y = 299.
            const int bottom = i % 60 == 30 ? 37 + i / 60 : 0;
            QCOMPARE(view::PositionAt(i, 299), bottom);
            // Column X = 0.
            QCOMPARE(view::PositionAt(0, i), i <= 29 ? 1 : 0);
            // Column X = 299.
            const int right = i <= 30                ? 5
                              : i == 89 || i == 90   ? 14
                              : i == 149 || i == 150 ? 23
                              : i == 209 || i == 210 ? 32
                              : i == 269 || i == 270 ? 41
                                                     : 0;
            QCOMPARE(view::PositionAt(299, i), right);
        }
    }

    void everyPixelOfTheBoxAndAroundIt() {
        std::array<int, game::kPositionCount + 1> owned{};
        for (int y = -100; y < 400; ++y) {
            for (int x = -100; x < 400; ++x) {
                const int n = view::PositionAt(x, y);
                // Leaving at the first mismatch also protects the count below, which uses n as an
                // index without checking it.
                if (n != ReferencePositionAt(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) gives %3").arg(x).arg(y).arg(n)));
                }
                // Only board pixels are counted, since the areas of 1 and 5 go on outside and
                // would spoil the totals.
                if (0 <= x && x < 300 && 0 <= y && y < 300) {
                    ++owned[static_cast<std::size_t>(n)];
                }
            }
        }
        const int diamond = owned[21];
        QCOMPARE(diamond, 2 * 30 * 30);
        // The corner adds the pixels with x + y below 30: 30 + 29 + ... + 1 = 465.
        QCOMPARE(owned[1], diamond + 465);
        // One pixel less in each row than on the left, as x ends at 299: 29 + 28 + ... + 1 = 435.
        QCOMPARE(owned[5], diamond + 435);
        for (int n = 2; n <= game::kPositionCount; ++n) {
            if (n != 5) {
                QCOMPARE(owned[static_cast<std::size_t>(n)], diamond);
            }
        }
        // What remains, 90000 - 73800 - 900 = 15300 pixels, lies along the edges and belongs to no
        // position.
        QCOMPARE(owned[0], 300 * 300 - 41 * diamond - 465 - 435);
    }

    void extremeCoordinatesHaveDefinedAnswers_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        constexpr int lo = std::numeric_limits<int>::min();
        constexpr int hi = std::numeric_limits<int>::max();
        // 1,073,741,824 is 2 to the power 30: doubled, or added to itself, it is one more than an
        // int can hold.
        const std::array values{lo, lo + 1, -1'073'741'824, 0, 150, 1'073'741'824, hi - 1, hi};
        for (const int x : values) {
            for (const int y : values) {
                // Leaves out only the four pairs made of 0 and 150 alone, which lie on the board
                // and may hit a position, as (150, 150) hits 21. The other 60 pairs stay.
                if (x != 0 && x != 150 ? true : y != 0 && y != 150) {
                    QTest::addRow("(%d, %d)", x, y) << x << y;
                }
            }
        }
    }

    // Far from the board no position is hit, whatever the sums would do in 32 bits.
    void extremeCoordinatesHaveDefinedAnswers() {
        QFETCH(int, x);
        QFETCH(int, y);
        QCOMPARE(view::PositionAt(x, y), 0);
    }
};

QTEST_APPLESS_MAIN(TestHitTest)
#include "test_hit_test.moc"
