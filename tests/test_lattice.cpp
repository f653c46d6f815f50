/*
 * Checks how position numbers map to the lattice and what a reset leaves in the game tables.
 * Decoding a number gives a crossing point, and the human's and the computer's links at that
 * number are two segments through it. The tests compare these with each other, with a hand-written
 * table and with the edges of the board. The later tests work on the global owner table and link
 * grid, so they call ResetGame before relying on the contents.
 */
#include <QtTest>
#include <set>
#include <utility>

#include "game/lattice.h"
#include "game/tables.h"

using game::LatticePoint;
using game::LatticeSegment;

namespace {

// Compares doubled coordinates, so no half is lost to integer division. For position 6 the human's
// link (2, 1) to (2, 3) gives 4 and 4, twice the crossing point (2, 2).
bool IsMidpoint(LatticePoint m, LatticeSegment s) {
    return 2 * m.x == s.from.x + s.to.x && 2 * m.y == s.from.y + s.to.y;
}

// The human's marks: x even, y odd; the computer's: x odd, y even.
bool IsDot(LatticePoint p) {
    return p.x % 2 == 0 && p.y % 2 == 1;
}
// For a negative odd coordinate the remainder is -1, so a mark off the low side of the lattice
// fails here and in IsDot.
bool IsCross(LatticePoint p) {
    return p.x % 2 == 1 && p.y % 2 == 0;
}

// Direction counts: a link must run rightwards or downwards, and one with its ends swapped gives
// -2 and fails.
bool IsLinkLength(LatticeSegment s) {
    const int dx = s.to.x - s.from.x;
    const int dy = s.to.y - s.from.y;
    return (dx == 2 && dy == 0) || (dx == 0 && dy == 2);
}

// Adds up the cells, which gives a count as long as a flag is stored as 1. The ranges are those of
// the computer's marks: x from 1 to 9, y from 0 to 10.
int CountComputerFlags() {
    int count = 0;
    for (int y = 0; y <= 10; ++y) {
        for (int x = 1; x <= 9; ++x) {
            count += game::ComputerLinks[y][x];
        }
    }
    return count;
}

}  // namespace

class TestLattice : public QObject {
    Q_OBJECT

  private slots:
    void decodingCoversEveryCrossingPointOnce() {
        std::set<std::pair<int, int>> seen;
        for (int n = 1; n <= game::kPositionCount; ++n) {
            const game::DecodedPosition d = game::DecodePosition(n);
            const LatticePoint p = d.crossing;
            QVERIFY(1 <= p.x && p.x <= 9 && 1 <= p.y && p.y <= 9);
            QCOMPARE((p.x + p.y) % 2, 0);
            // The insert fails on a repeated point, so two numbers cannot share a crossing.
            QVERIFY(seen.insert({p.x, p.y}).second);
            QCOMPARE(game::PositionOfCrossing(p), n);
        }
        int crossingPoints = 0;
        for (int y = 1; y <= 9; ++y) {
            for (int x = 1; x <= 9; ++x) {
                crossingPoints += (x + y) % 2 == 0;
            }
        }
        // There are 25 points with both coordinates odd and 16 with both even, 41 in all. As the
        // decoded points are distinct, in range and of the right parity, equal counts mean none is
        // left out.
        QCOMPARE(static_cast<int>(seen.size()), crossingPoints);
    }

    // Row and column are the crossing point's y and x less one. Even rows hold five positions,
    // with the human's link going across; odd rows hold four, with it going down. Two rows
    // therefore take nine numbers, which is why 1, 10, 19 and 37 all start a row at column 0.
    void decodingTellingRows_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<LatticeSegment>("human");
        QTest::addColumn<LatticeSegment>("computer");
        const auto row = [](int n, int r, int c, LatticeSegment h, LatticeSegment k) {
            QTest::addRow("%d", n) << n << r << c << h << k;
        };
        row(1, 0, 0, {{0, 1}, {2, 1}}, {{1, 0}, {1, 2}});
        row(2, 0, 2, {{2, 1}, {4, 1}}, {{3, 0}, {3, 2}});
        row(5, 0, 8, {{8, 1}, {10, 1}}, {{9, 0}, {9, 2}});
        row(6, 1, 1, {{2, 1}, {2, 3}}, {{1, 2}, {3, 2}});
        row(9, 1, 7, {{8, 1}, {8, 3}}, {{7, 2}, {9, 2}});
        row(10, 2, 0, {{0, 3}, {2, 3}}, {{1, 2}, {1, 4}});
        row(15, 3, 1, {{2, 3}, {2, 5}}, {{1, 4}, {3, 4}});
        row(19, 4, 0, {{0, 5}, {2, 5}}, {{1, 4}, {1, 6}});
        row(37, 8, 0, {{0, 9}, {2, 9}}, {{1, 8}, {1, 10}});
        row(41, 8, 8, {{8, 9}, {10, 9}}, {{9, 8}, {9, 10}});
    }

    void decodingTellingRows() {
        QFETCH(int, n);
        const game::DecodedPosition d = game::DecodePosition(n);
        QCOMPARE(d.slot, n - 1);
        QTEST(d.row, "row");
        QTEST(d.column, "column");
        QTEST(game::HumanLinkOf(n), "human");
        QTEST(game::ComputerLinkOf(n), "computer");
    }

    // Both links have the same midpoint, so they cross there, which is why a position can belong
    // to one side only.
    void linksJoinTheirOwnersMarksThroughTheCrossingPoint() {
        for (int n = 1; n <= game::kPositionCount; ++n) {
            const LatticePoint m = game::DecodePosition(n).crossing;
            const LatticeSegment human = game::HumanLinkOf(n);
            const LatticeSegment computer = game::ComputerLinkOf(n);
            QVERIFY2(IsDot(human.from) && IsDot(human.to), qPrintable(QString::number(n)));
            QVERIFY(IsCross(computer.from) && IsCross(computer.to));
            QVERIFY(IsLinkLength(human) && IsLinkLength(computer));
            QVERIFY(IsMidpoint(m, human) && IsMidpoint(m, computer));
        }
    }

    void eachEdgeIsReachedByItsFivePositionsOnly() {
        std::set<int> left, right, top, bottom;
        for (int n = 1; n <= game::kPositionCount; ++n) {
            const LatticeSegment h = game::HumanLinkOf(n);
            const LatticeSegment c = game::ComputerLinkOf(n);
            // Testing one end is enough, since from is the left or upper end of a link.
            if (h.from.x == 0)
                left.insert(n);
            if (h.to.x == 10)
                right.insert(n);
            if (c.from.y == 0)
                top.insert(n);
            if (c.to.y == 10)
                bottom.insert(n);
        }
        // The sets are compared whole, so an extra position fails as surely as a missing one.
        // Corner positions such as 1 and 41 count for one edge of each side.
        QCOMPARE(left, (std::set<int>{1, 10, 19, 28, 37}));
        QCOMPARE(right, (std::set<int>{5, 14, 23, 32, 41}));
        QCOMPARE(top, (std::set<int>{1, 2, 3, 4, 5}));
        QCOMPARE(bottom, (std::set<int>{37, 38, 39, 40, 41}));
    }

    void resetGameGivesTheOpening() {
        game::ResetGame();
        QCOMPARE(game::PositionOwner[1], int{game::kComputer});
        for (int n = 2; n <= game::kPositionCount; ++n) {
            QCOMPARE(game::PositionOwner[n], int{game::kFree});
        }
        QCOMPARE(CountComputerFlags(), 1);
        QCOMPARE(game::ComputerLinks[1][1], 1);
    }

    // The copies hold the opening. The board is then filled, even numbers to the human and odd
    // ones to the computer with their flags, so a reset that cleared only part of either table
    // would show.
    void resetGameIsIdempotentAndUndoesAFullBoard() {
        game::ResetGame();
        const game::OwnerTable owners = game::PositionOwner;
        const game::ComputerLinkGrid links = game::ComputerLinks;
        game::ResetGame();
        QVERIFY(game::PositionOwner == owners && game::ComputerLinks == links);
        for (int n = 2; n <= game::kPositionCount; ++n) {
            game::PositionOwner[n] = n % 2 == 0 ? game::kHuman : game::kComputer;
            if (n % 2 != 0) {
                game::FlagComputerLink(n);
            }
        }
        game::ResetGame();
        QVERIFY(game::PositionOwner == owners && game::ComputerLinks == links);
    }

    // The grid is indexed by y first. Only position 10, at x = 1 and y = 3, would reveal swapped
    // indices; the other rows lie on the diagonal.
    void computerFlagSitsAtTheCrossingPoint_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("x");
        QTest::newRow("6") << 6 << 2 << 2;
        QTest::newRow("10") << 10 << 3 << 1;
        QTest::newRow("16") << 16 << 4 << 4;
        QTest::newRow("41") << 41 << 9 << 9;
    }

    void computerFlagSitsAtTheCrossingPoint() {
        QFETCH(int, n);
        QFETCH(int, y);
        QFETCH(int, x);
        game::ResetGame();
        game::FlagComputerLink(n);
        QCOMPARE(game::ComputerLinks[y][x], 1);
        // The opening's flag and the new one: a link flags its crossing point and not its two ends
        // as well.
        QCOMPARE(CountComputerFlags(), 2);
    }
};

QTEST_APPLESS_MAIN(TestLattice)
#include "test_lattice.moc"
