/*
 * Checks the computer's win search by the exact order in which it lists crosses, by the argument
 * orders of its helpers, and by agreement with simpler searches over full boards and random sets
 * of flags. The game lives in global tables, so init resets it before each test, and the loops
 * reset it again for each board. ComputerHasWon fills VisitedNodes and VisitedCount as it
 * searches, so a test has to call it before reading the list.
 */
#include <QtTest>
#include <initializer_list>
#include <random>

#include "game/turn.h"
#include "tests/reference_board.h"

using game::LatticePoint;

// Lets QtTest carry this type in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<LatticePoint>)

namespace {

// Entries run from 1 to VisitedCount; slot 0 is not read.
std::vector<LatticePoint> VisitedList() {
    std::vector<LatticePoint> list;
    for (int i = 1; i <= game::VisitedCount; ++i) {
        list.push_back(game::VisitedNodes[i]);
    }
    return list;
}

QString Describe(const std::vector<LatticePoint>& list) {
    QStringList parts;
    for (const LatticePoint c : list) {
        parts << QStringLiteral("(%1, %2)").arg(c.x).arg(c.y);
    }
    return parts.join(QStringLiteral(" "));
}

// Goes further than ResetGame, which leaves the opening link's flag set: the fresh board's trace
// reaches (1, 2) through it.
void ClearAllFlags() {
    for (int y = 0; y <= 10; ++y) {
        game::ComputerLinks[y].Fill(0);
    }
}

// The deepest row of crosses reached from the top edge, by a plain flood over the flags.
int PlainReach() {
    std::array<std::array<bool, 11>, 11> seen{};
    std::vector<LatticePoint> todo;
    for (int x = 1; x <= 9; x += 2) {
        todo.push_back({x, 0});
        seen[0][static_cast<std::size_t>(x)] = true;
    }
    int deepest = 0;
    while (!todo.empty()) {
        const LatticePoint at = todo.back();
        todo.pop_back();
        deepest = std::max(deepest, at.y);
        // Crosses lie two lattice units apart, and the link between two of them is flagged at
        // their midpoint: from (1, 0) the step {0, 2} needs ComputerLinks[1][1] and leads to (1,
        // 2).
        for (const LatticePoint step : {LatticePoint{-2, 0}, {2, 0}, {0, -2}, {0, 2}}) {
            const LatticePoint next{at.x + step.x, at.y + step.y};
            // The range is tested before either table is indexed, since a step from an edge cross
            // can lead off the lattice.
            if (next.x >= 1 && next.x <= 9 && next.y >= 0 && next.y <= 10 &&
                !seen[static_cast<std::size_t>(next.y)][static_cast<std::size_t>(next.x)] &&
                game::ComputerLinks[at.y + step.y / 2][at.x + step.x / 2] == 1) {
                seen[static_cast<std::size_t>(next.y)][static_cast<std::size_t>(next.x)] = true;
                todo.push_back(next);
            }
        }
    }
    return deepest;
}

}  // namespace

class TestWin : public QObject {
    Q_OBJECT

  private slots:
    void init() { game::ResetGame(); }

    void visitedListTraces_data() {
        QTest::addColumn<std::vector<int>>("moves");
        QTest::addColumn<bool>("won");
        QTest::addColumn<std::vector<LatticePoint>>("visited");
        QTest::newRow("fresh board")
            << std::vector<int>{} << false
            << std::vector<LatticePoint>{{1, 0}, {1, 2}, {3, 0}, {5, 0}, {7, 0}, {9, 0}};
        // The search ends at the first bottom cross, so the starts from (3, 0) on are not listed.
        QTest::newRow("straight chain")
            << std::vector<int>{11, 15, 24, 33} << true
            << std::vector<LatticePoint>{{1, 0}, {1, 2}, {1, 4}, {1, 6}, {1, 8}, {1, 10}};
        QTest::newRow("chain from the fourth start")
            << std::vector<int>{8, 17, 26, 30, 41} << true
            << std::vector<LatticePoint>{{1, 0}, {1, 2}, {3, 0}, {5, 0}, {7, 0},
                                         {7, 2}, {7, 4}, {7, 6}, {7, 8}, {7, 10}};
        // From (5, 8) the chain goes back up to (5, 6), so a search that went only down or
        // sideways would miss it.
        QTest::newRow("chain that climbs")
            << std::vector<int>{2, 10, 21, 25, 38, 31, 22, 23, 36, 40} << true
            << std::vector<LatticePoint>{{1, 0}, {1, 2}, {3, 2}, {3, 4}, {3, 6}, {3, 8},
                                         {5, 8}, {5, 6}, {7, 6}, {9, 6}, {9, 8}, {9, 10}};
    }

    void visitedListTraces() {
        QFETCH(std::vector<int>, moves);
        QFETCH(std::vector<LatticePoint>, visited);
        for (const int n : moves) {
            game::PlayMove(n);
        }
        // The search has to run before the next line, which reads the list it leaves behind.
        QTEST(game::ComputerHasWon(), "won");
        QCOMPARE(Describe(VisitedList()), Describe(visited));
    }

    void climbingChainIsOnlyCompleteWithItsLastMove() {
        const std::vector<int> moves{2, 10, 21, 25, 38, 31, 22, 23, 36, 40};
        for (std::size_t left_out = 0; left_out < moves.size(); ++left_out) {
            game::ResetGame();
            for (std::size_t i = 0; i < moves.size(); ++i) {
                if (i != left_out) {
                    game::PlayMove(moves[i]);
                }
            }
            QVERIFY(!game::ComputerHasWon());
        }
    }

    void noFlagsSearchesEachTopCross() {
        ClearAllFlags();
        QVERIFY(!game::ComputerHasWon());
        QCOMPARE(Describe(VisitedList()), Describe({{1, 0}, {3, 0}, {5, 0}, {7, 0}, {9, 0}}));
    }

    void startAlreadyEnteredIsNotListedAgain() {
        ClearAllFlags();
        // These flags join (1, 0) to (1, 2), then (1, 2) to (3, 2), then (3, 2) to (3, 0), so the
        // second start is entered from below before its own turn comes.
        game::ComputerLinks[1][1] = 1;
        game::ComputerLinks[2][2] = 1;
        game::ComputerLinks[1][3] = 1;
        QVERIFY(!game::ComputerHasWon());
        QCOMPARE(Describe(VisitedList()),
                 Describe({{1, 0}, {1, 2}, {3, 2}, {3, 0}, {5, 0}, {7, 0}, {9, 0}}));
    }

    void argumentOrders() {
        ClearAllFlags();
        game::VisitedCount = 0;
        QVERIFY(game::ReachesBottom(10, 3));  // row first: a bottom cross ends the search
        QCOMPARE(game::VisitedCount, 1);
        QCOMPARE(game::VisitedNodes[1], (LatticePoint{3, 10}));
        QVERIFY(game::IsVisited(3, 10));  // column first
        QVERIFY(!game::IsVisited(10, 3));
        // Only the count goes back to 0; the old entry is not cleared here, so IsVisited must look
        // no further than VisitedCount.
        game::VisitedCount = 0;
        QVERIFY(!game::IsVisited(3, 10));
    }

    void matchesAPlainSearchOnEveryFullBoard() {
        const auto pairs = reference::Pairs();
        for (std::uint32_t mask = 0; mask < (1u << 20); ++mask) {
            game::ResetGame();
            for (std::size_t i = 0; i < 20; ++i) {
                // Bit i of the mask chooses which position of pair i the human plays: mask 5 takes
                // the second of pairs 0 and 2 and the first of the others.
                game::PlayMove(pairs[i][(mask >> i) & 1u]);
            }
            const bool expected = reference::ComputerJoinsTopAndBottom(reference::Owners());
            if (game::ComputerHasWon() != expected) {
                QFAIL(qPrintable(QStringLiteral("board %1").arg(mask)));
            }
        }
    }

    // The reach the summary tells comes from the win search, which it leaves as the last win
    // check left it.
    void reachMatchesAPlainFloodAndKeepsTheVisitedList() {
        std::mt19937 random(20270102);
        for (int round = 0; round < 20'000; ++round) {
            game::ResetGame();
            // A chance of 0 to 99 percent for each position, so the rounds range from nearly bare
            // boards to nearly full ones.
            const int density = static_cast<int>(random() % 100);
            for (int n = 2; n <= game::kPositionCount; ++n) {
                if (static_cast<int>(random() % 100) < density) {
                    game::FlagComputerLink(n);
                }
            }
            game::ComputerHasWon();
            const std::vector<LatticePoint> before = VisitedList();
            const int reach = game::ComputerReach();
            if (reach != PlainReach() || VisitedList() != before) {
                QFAIL(qPrintable(QStringLiteral("round %1: reach %2, the flood's %3")
                                     .arg(round)
                                     .arg(reach)
                                     .arg(PlainReach())));
            }
        }
    }

    void matchesAPlainSearchOnRandomFlagSets() {
        std::mt19937 random(20261222);
        for (int round = 0; round < 100'000; ++round) {
            game::ResetGame();
            std::array<int, 42> owners{};
            // ResetGame already gives position 1 to the computer, so the reference's table starts
            // with it too and the loop below begins at 2.
            owners[1] = game::kComputer;
            const int density = static_cast<int>(random() % 100);
            for (int n = 2; n <= game::kPositionCount; ++n) {
                if (static_cast<int>(random() % 100) < density) {
                    owners[static_cast<std::size_t>(n)] = game::kComputer;
                    game::FlagComputerLink(n);
                }
            }
            const bool expected = reference::ComputerJoinsTopAndBottom(owners);
            if (game::ComputerHasWon() != expected) {
                QFAIL(qPrintable(QStringLiteral("round %1").arg(round)));
            }
            // There are 5 columns of crosses (odd x, 1 to 9) and 6 rows (even y, 0 to 10), so 30
            // is the most a list without repeats can hold.
            QVERIFY(game::VisitedCount <= 30);
            for (int i = 1; i <= game::VisitedCount; ++i) {
                for (int j = i + 1; j <= game::VisitedCount; ++j) {
                    QVERIFY(!(game::VisitedNodes[i] == game::VisitedNodes[j]));
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestWin)
#include "test_win.moc"
