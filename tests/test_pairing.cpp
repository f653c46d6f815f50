/*
 * Checks the rule the computer plays by: positions 2 to 41 form 20 pairs, and a human move on one
 * of a pair is answered on the other. Small tests pin the pairing itself against a separate
 * reference board, and exhaustive ones show what follows from it, that a full board joins the
 * computer's sides and not the human's. The game keeps its board in global tables, so tests that
 * play moves depend on a reset first. RestoreBoard is held to the same rule: it must rebuild what
 * play produces and refuse what play cannot reach.
 */
#include <QtTest>
#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "game/turn.h"
#include "tests/reference_board.h"

using game::LatticePoint;

Q_DECLARE_METATYPE(game::LatticePoint)
using Changes = std::vector<std::pair<int, int>>;
// The alias is needed because the macro would take the comma inside std::pair<int, int> for the
// start of a second argument.
Q_DECLARE_METATYPE(Changes)

namespace {

// Compares the ends in all four combinations, since two links may meet with either end first; (-1,
// -1) means they do not touch.
LatticePoint SharedEnd(game::LatticeSegment a, game::LatticeSegment b) {
    if (a.from == b.from || a.from == b.to) {
        return a.from;
    }
    if (a.to == b.from || a.to == b.to) {
        return a.to;
    }
    return {-1, -1};
}

}  // namespace

class TestPairing : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each data row as well, so no row sees moves left by another.
    void init() { game::ResetGame(); }

    void repliesOfTheGame_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("reply");
        for (const auto& [n, m] :
             {std::pair{12, 16}, {2, 6}, {6, 2}, {10, 11}, {15, 19}, {20, 21}, {41, 40}}) {
            QTest::addRow("%d", n) << n << m;
        }
    }

    void repliesOfTheGame() {
        QFETCH(int, n);
        // QTEST compares with the current row's "reply" column directly, which is why it is not
        // fetched.
        QTEST(game::PartnerOf(n), "reply");
    }

    void pairingIsAnInvolutionWithoutFixedPoints() {
        // Starts at 2 because position 1 is the computer's opening and belongs to no pair. The
        // range is checked before `m` is passed back to PartnerOf. Were the pairing not mutual,
        // two human moves could call for the same reply.
        for (int n = 2; n <= game::kPositionCount; ++n) {
            const int m = game::PartnerOf(n);
            QVERIFY(2 <= m && m <= game::kPositionCount);
            QVERIFY(m != n);
            QCOMPARE(game::PartnerOf(m), n);
        }
    }

    void pairsShareTheirCommonDot_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<LatticePoint>("dot");
        for (const reference::Pair& pair : reference::kPairs) {
            QTest::addRow("%d and %d", pair.low, pair.high) << pair.low << pair.high << pair.dot;
        }
    }

    void pairsShareTheirCommonDot() {
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(LatticePoint, dot);
        QCOMPARE(game::PartnerOf(n), m);
        // Both positions are taken as human links, though in play the human gets only one of them:
        // the reply always denies the other link at that dot.
        const LatticePoint shared = SharedEnd(game::HumanLinkOf(n), game::HumanLinkOf(m));
        QVERIFY(shared == dot);
    }

    // Each of the 2^20 ways a game can end, one position of every pair for each player.
    // A board put back is the one the moves that made it left: both tables.
    void restoredBoardsAreThePlayedOnes() {
        // A fixed seed makes each run play the same 2000 games, so a failure can be repeated.
        std::mt19937 random(20270102);
        for (int round = 0; round < 2000; ++round) {
            game::ResetGame();
            // From 0 to 20 moves; 20 fill the board, since 1 opening + 20 moves + 20 replies = 41
            // positions.
            const int moves = static_cast<int>(random() % 21);
            for (int t = 0; t < moves; ++t) {
                int n = 0;
                // Draws from 2 to 41 until a free position turns up. One always does: at most 19
                // pairs are taken before the last move.
                do {
                    n = 2 + static_cast<int>(random() % 40);
                } while (game::PositionOwner[n] != game::kFree);
                game::PlayMove(n);
            }
            const game::OwnerTable owners = game::PositionOwner;
            const game::ComputerLinkGrid links = game::ComputerLinks;
            game::ResetGame();
            // Puts 12 and its reply on the board, so that RestoreBoard must also clear links the
            // saved board lacks, as in a round of 0 moves.
            game::PlayMove(12);
            QVERIFY(game::RestoreBoard(owners));
            QVERIFY(game::PositionOwner == owners);
            QVERIFY(game::ComputerLinks == links);
        }
    }

    // Each row changes a board of two moves (12 the human's and 16 the computer's, 30 and 31).
    void boardsNoPlayReachesAreRefused_data() {
        QTest::addColumn<Changes>("changes");
        QTest::newRow("no opening") << Changes{{1, game::kFree}};
        QTest::newRow("the human at the opening") << Changes{{1, game::kHuman}};
        QTest::newRow("a pair both the human's") << Changes{{16, game::kHuman}};
        QTest::newRow("a pair both the computer's") << Changes{{12, game::kComputer}};
        QTest::newRow("a reply without its move") << Changes{{12, game::kFree}};
        QTest::newRow("a move without its reply") << Changes{{31, game::kFree}};
        QTest::newRow("no owner code") << Changes{{20, 3}};
    }

    void boardsNoPlayReachesAreRefused() {
        QFETCH(Changes, changes);
        game::PlayMove(12);
        game::PlayMove(30);
        const game::OwnerTable before = game::PositionOwner;
        const game::ComputerLinkGrid links = game::ComputerLinks;
        game::OwnerTable owners = before;
        for (const auto& [n, owner] : changes) {
            owners[n] = owner;
        }
        QVERIFY(!game::RestoreBoard(owners));
        // A refusal must leave both tables as they were, not half overwritten.
        QVERIFY(game::PositionOwner == before);
        QVERIFY(game::ComputerLinks == links);
    }

    void everyFullBoardIsTheComputersAndNeverTheHumans() {
        const auto pairs = reference::Pairs();
        QCOMPARE(static_cast<int>(pairs.size()), 20);
        // Bit i of the mask says which position of pair i is the human's, and the partner goes to
        // the computer. Mask 0 gives the human the first of every pair; mask 1 swaps only pair 0.
        for (std::uint32_t mask = 0; mask < (1u << 20); ++mask) {
            std::array<int, 42> owners{};
            owners[1] = game::kComputer;
            for (std::size_t i = 0; i < 20; ++i) {
                const int human = pairs[i][(mask >> i) & 1u];
                owners[static_cast<std::size_t>(human)] = game::kHuman;
                owners[static_cast<std::size_t>(game::PartnerOf(human))] = game::kComputer;
            }
            if (!reference::ComputerJoinsTopAndBottom(owners) ||
                reference::HumanJoinsLeftAndRight(owners)) {
                QFAIL(qPrintable(QStringLiteral("board %1").arg(mask)));
            }
        }
    }

    // Every set of up to four moves: only 11, 15, 24 and 33 give the computer a chain.
    void earliestWinNeedsExactlyTheStraightChain() {
        const auto pairs = reference::Pairs();
        std::vector<std::vector<int>> winning;
        std::vector<int> moves;
        // Goes on only with pairs after the last one used, so each set is tried once and not in
        // every order: 1 + 40 + 760 + 9120 + 77520 = 87441 sets. The board is replayed from a
        // reset each time because pop_back() takes a move off the list, not off the board.
        const std::function<void(std::size_t)> choose = [&](std::size_t from) {
            game::ResetGame();
            for (const int n : moves) {
                game::PlayMove(n);
            }
            // Checked at every length, so a win in fewer than four moves would be recorded too.
            if (game::ComputerHasWon()) {
                winning.push_back(moves);
            }
            if (moves.size() == 4) {
                return;
            }
            for (std::size_t i = from; i < pairs.size(); ++i) {
                for (const int n : pairs[i]) {
                    moves.push_back(n);
                    choose(i + 1);
                    moves.pop_back();
                }
            }
        };
        choose(0);
        QCOMPARE(static_cast<int>(winning.size()), 1);
        std::vector<int> found = winning.front();
        std::sort(found.begin(), found.end());
        QCOMPARE(found, (std::vector<int>{11, 15, 24, 33}));
    }

    void latestWinComesWithTheTwentiethMove() {
        // These 19 moves and their replies leave only the pair 2 and 6 free. Playing 2 then hands
        // the computer 6, the link that completes its chain.
        for (const int n :
             {8, 3, 5, 10, 16, 18, 19, 13, 20, 27, 28, 22, 25, 31, 36, 37, 39, 34, 41}) {
            game::PlayMove(n);
            QVERIFY(!game::ComputerHasWon());
        }
        game::PlayMove(2);
        QCOMPARE(game::PositionOwner[6], int{game::kComputer});
        QVERIFY(game::ComputerHasWon());
    }
};

QTEST_APPLESS_MAIN(TestPairing)
#include "test_pairing.moc"
