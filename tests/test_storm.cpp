/*
 * Drives the real window with generated events and keeps a second account of the game beside it.
 * Storm::Step draws one event, sends it, applies its effect to the model and lets Check compare
 * the model with the global tables. Win messages and the About dialog are modal, so a timer closes
 * them while the event that opened them is still being handled, and notes that they appeared. The
 * test at the end runs the loop and stops at the first mismatch, naming the seed and the event.
 */
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

#include "app/Unit1.h"
#include "app/Veltor.h"
#include "game/win.h"
#include "tests/game_windows.h"
#include "tests/reference_board.h"
#include "view/hover.h"

// Random mouse and keyboard input, as fast as it can be sent, against the real game window.
// After every event the game's tables are checked against a model of the game kept here.
// VELTOR_STORM_SEED and VELTOR_STORM_EVENTS replay or lengthen a run.
namespace {

// toUInt reports failure for an unset variable as well as for malformed or too large text, and
// each of these gives the fallback. A plain 0 counts as a setting.
std::uint32_t SettingOr(const char* name, std::uint32_t fallback) {
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Game positions keyed by crossing point, numbered as the board numbers them.
struct CrossingIndex {
    // Numbers run left to right, then down, over crossings with an even coordinate sum. Odd rows
    // have five and even rows four, 5 x 5 + 4 x 4 = 41 in all. Position 12 is the third in row 3,
    // at (5, 3). Other entries stay 0, including the border rows 0 and 10.
    CrossingIndex() {
        int n = 0;
        for (int y = 1; y <= 9; ++y) {
            for (int x = 1; x <= 9; ++x) {
                if ((x + y) % 2 == 0) {
                    ++n;
                    at[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = n;
                }
            }
        }
    }
    std::array<std::array<int, 11>, 11> at{};
};

class Storm {
  public:
    Storm(TVeltor& window, std::uint32_t seed) : window_(window), random_(seed) {
        // With interval 0 the timer fires whenever an event loop runs, also the inner loop of a
        // modal dialog. Without it the first dialog would wait for a click for ever.
        closer_.setInterval(0);
        QObject::connect(&closer_, &QTimer::timeout, [this] { CloseModal(); });
        closer_.start();
        ResetModel();
    }

    struct Tally {
        int moves = 0, wins = 0, newGames = 0, abouts = 0;
    };
    const Tally& Counted() const { return tally_; }

    // Sends one random event; returns what went wrong, or an empty string.
    QString Step() {
        // Out of 10000: 40% presses, 3% double clicks, 42% moves, 10% releases, 4.7% keys, 0.1%
        // new games and 0.2% About showings. The default 100,000 events thus give about 100 new
        // games and 200 About showings.
        const std::uint32_t kind = Next() % 10000;
        // Cleared for each event, so Check counts only the messages that this one brought up.
        boxesSeen_ = 0;
        const Owners before = model_;
        bool played = false;
        if (kind < 4000) {
            played = Press(false);
        } else if (kind < 4300) {
            played = Press(true);
        } else if (kind < 8500) {
            Move();
        } else if (kind < 9500) {
            Release();
        } else if (kind < 9970) {
            played = Key();
        } else if (kind < 9980) {
            window_.NewGame1->trigger();
            // Resets owners and the move count only; the modelled keyboard cursor stays where it
            // was across a new game.
            ResetModel();
            ++tally_.newGames;
        } else {
            window_.About1->trigger();
            // CloseModal sets this flag while the dialog is open, so it has to be set by the time
            // trigger() returns.
            if (!aboutSeen_) {
                return QStringLiteral("the About dialog did not show");
            }
            aboutSeen_ = false;
            ++tally_.abouts;
        }
        tally_.moves += played;
        tally_.wins += boxesSeen_;
        return Check(before, played);
    }

  private:
    using Owners = std::array<int, 42>;

    // The generator's result type may be wider than 32 bits, but its values are not, so the cast
    // loses nothing.
    std::uint32_t Next() { return static_cast<std::uint32_t>(random_()); }

    void ResetModel() {
        model_.fill(game::kFree);
        model_[1] = game::kComputer;
        moves_ = 0;
    }

    int Coordinate() {
        constexpr int lo = std::numeric_limits<int>::min();
        constexpr int hi = std::numeric_limits<int>::max();
        // Four draws in ten fall on the board and one each on -40 to 40 and 260 to 340, around its
        // edges. The rest go far outside, up to the ends of int, where even a small offset added
        // to a coordinate would overflow.
        switch (Next() % 10) {
            case 0:
            case 1:
            case 2:
            case 3:
                return static_cast<int>(Next() % 300);
            case 4:
                return static_cast<int>(Next() % 81) - 40;
            case 5:
                return 260 + static_cast<int>(Next() % 81);
            case 6:
                return static_cast<int>(Next() % 2'000'001) - 1'000'000;
            case 7: {
                const std::array ends{lo, lo + 1, lo + 2, hi - 2, hi - 1, hi};
                return ends[Next() % ends.size()];
            }
            default:
                return static_cast<int>(Next());
        }
    }

    Qt::MouseButton Button() {
        const std::array buttons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return buttons[Next() % buttons.size()];
    }

    Qt::KeyboardModifiers Modifiers() {
        return Qt::KeyboardModifiers(
            static_cast<int>(Next() & 0x0e000000u));  // shift, control, alt
    }

    // sendEvent calls the handlers directly and returns when they are done, so the tables can be
    // compared right afterwards. The position passes through QPointF, whose doubles hold any
    // 32-bit int exactly.
    void Send(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF at(x, y);
        QMouseEvent event(type, at, at, button, held, Modifiers());
        QCoreApplication::sendEvent(window_.PaintBox1, &event);
    }

    bool ModelFree(int n) const { return model_[static_cast<std::size_t>(n)] == game::kFree; }

    // A pointer over a free position previews it, and the keyboard cursor goes with it.
    void ModelHover(int x, int y) {
        const int n = reference::ReferencePositionAt(x, y);
        if (n != 0 && ModelFree(n)) {
            cursor_ = n;
        }
    }

    // The model's move for a press at (x, y); true when it plays.
    bool ModelPress(int x, int y) {
        // The press first moves the cursor, as a hover would. When it plays, cursor_ stays on a
        // position that is now taken, a case that Key has to deal with.
        ModelHover(x, y);
        const int n = reference::ReferencePositionAt(x, y);
        if (n == 0 || !ModelFree(n)) {
            return false;
        }
        model_[static_cast<std::size_t>(n)] = game::kHuman;
        model_[static_cast<std::size_t>(reference::ReferencePartner(n))] = game::kComputer;
        ++moves_;
        return true;
    }

    bool Press(bool doubleClick) {
        const int x = Coordinate();
        const int y = Coordinate();
        const Qt::MouseButton button = Button();
        Send(QEvent::MouseButtonPress, x, y, button, button);
        shown_ = false;
        bool played = ModelPress(x, y);
        if (doubleClick) {
            Send(QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
            Send(QEvent::MouseButtonDblClick, x, y, button, button);
            // ModelPress stands left of || so that it runs even if the first press played. The
            // second press hits the same point, which is taken by then, so it does not play again.
            played = ModelPress(x, y) || played;
        }
        return played;
    }

    void Move() {
        // One move in three is a drag with a button held; the model treats it like any other move.
        const Qt::MouseButtons held =
            Next() % 3 == 0 ? Qt::MouseButtons(Button()) : Qt::MouseButtons(Qt::NoButton);
        const int x = Coordinate();
        const int y = Coordinate();
        Send(QEvent::MouseMove, x, y, Qt::NoButton, held);
        shown_ = false;
        ModelHover(x, y);
    }

    void Release() { Send(QEvent::MouseButtonRelease, Coordinate(), Coordinate(), Button(), {}); }

    // Keys to the window do nothing; to the board, unmodified, the first shows the cursor on
    // a free position, then Left moves it and Enter or Space plays under it.
    bool Key() {
        const std::array keys{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_N,
                              Qt::Key_E,      Qt::Key_A,      Qt::Key_Left,  Qt::Key_Tab};
        const bool toBoard = Next() % 2 != 0;
        QWidget* target = toBoard ? window_.PaintBox1 : static_cast<QWidget*>(&window_);
        const Qt::Key key = keys[Next() % keys.size()];
        // Alt is masked out because Alt with a letter is how Qt reaches menu mnemonics, which the
        // model does not cover.
        const Qt::KeyboardModifiers modifiers = Modifiers() & ~Qt::AltModifier;
        QTest::keyClick(target, key, modifiers);
        if (!toBoard || modifiers != Qt::NoModifier) {
            return false;
        }
        // Read before the cursor moves, since the decisions below are about the position it stood
        // on when the key came.
        const bool free = ModelFree(cursor_);
        const bool boardKey = key == Qt::Key_Return || key == Qt::Key_Space || key == Qt::Key_Left;
        if (boardKey && !shown_) {
            shown_ = true;
            // The first key only shows the cursor. If its position is taken it jumps to the start
            // position, and on a full board, where ModelStart gives 0, it stays.
            if (!free && ModelStart() != 0) {
                cursor_ = ModelStart();
            }
            return false;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Space) && free) {
            // Playing by key is modelled as a press on the crossing's pixel: position 12 at (5, 3)
            // becomes (150, 90).
            const game::LatticePoint p = game::DecodePosition(cursor_).crossing;
            return ModelPress(30 * p.x, 30 * p.y);
        }
        if (key == Qt::Key_Left) {
            int to = ModelLeftOf(cursor_);
            // With nothing free to the left, a cursor on a free position stays put, and one on a
            // taken position goes to the start position.
            if (to == 0 && !free) {
                to = ModelStart();
            }
            if (to != 0) {
                cursor_ = to;
            }
        }
        return false;
    }

    // The nearest free position left of n in its position row.
    int ModelLeftOf(int n) const {
        const game::LatticePoint p = game::DecodePosition(n).crossing;
        // Crossings in one row are two apart. From 12 at (5, 3) it tries 11 at x = 3, then 10 at x
        // = 1, and returns 0 if both are taken.
        for (int x = p.x - 2; x >= 1; x -= 2) {
            const int m = game::PositionOfCrossing({x, p.y});
            if (ModelFree(m)) {
                return m;
            }
        }
        return 0;
    }

    // The free position nearest to the centre (5, 5), the lowest on a tie.
    int ModelStart() const {
        int best = 0;
        int bestDistance = 0;
        for (int n = 1; n <= game::kPositionCount; ++n) {
            const game::LatticePoint p = game::DecodePosition(n).crossing;
            const int distance = std::abs(p.x - 5) + std::abs(p.y - 5);
            // The strict < keeps the lower number on a tie. A fresh board gives 21, the centre
            // itself; with 21 taken, 12, 16, 17 and others are at distance 2, and 12 is chosen if
            // free. A full board gives 0.
            if (ModelFree(n) && (best == 0 || distance < bestDistance)) {
                best = n;
                bestDistance = distance;
            }
        }
        return best;
    }

    // Runs on each timer tick, mostly with no dialog open. Clicking the button ends the dialog's
    // inner loop and lets the event that opened it finish. Form1 must be set while the timer runs,
    // since a null modal widget is compared with it.
    void CloseModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++boxesSeen_;
            box->button(QMessageBox::Ok)->click();
        } else if (modal == Form1) {
            aboutSeen_ = true;
            Form1->Button1->click();
        }
    }

    // Returns the first mismatch as text, or an empty string. Owners are compared before the
    // counts, link flags and win messages, so a wrong owner is reported as such and not by its
    // consequences.
    QString Check(const Owners& before, bool played) {
        static const CrossingIndex index;
        int computer = 0;
        int human = 0;
        for (int n = 1; n <= game::kPositionCount; ++n) {
            const int owner = game::PositionOwner[n];
            const auto i = static_cast<std::size_t>(n);
            if (owner != model_[i]) {
                return QStringLiteral("position %1 has owner %2, expected %3")
                    .arg(n)
                    .arg(owner)
                    .arg(model_[i]);
            }
            // A taken position must keep its owner. With moves_ at 0 a new game may just have
            // cleared the board, so the rule is not applied then.
            if (before[i] != game::kFree && owner != before[i] && moves_ != 0) {
                return QStringLiteral("position %1 was freed or changed hands").arg(n);
            }
            computer += owner == game::kComputer;
            human += owner == game::kHuman;
        }
        // Each move gives one position to each side on top of the opening link, so a full board
        // has 1 + 20 + 20 = 41.
        if (computer != 1 + moves_ || human != moves_ || moves_ > 20) {
            return QStringLiteral("%1 computer and %2 human positions after %3 moves")
                .arg(computer)
                .arg(human)
                .arg(moves_);
        }
        for (int y = 0; y <= 10; ++y) {
            for (int x = 1; x <= 9; ++x) {
                const int n = index.at[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                // A flag is expected only where a crossing has a number and the computer owns it;
                // the other cells, among them rows 0 and 10, must be 0.
                const int expected = n != 0 && model_[static_cast<std::size_t>(n)] == 1 ? 1 : 0;
                if (game::ComputerLinks[y][x] != expected) {
                    return QStringLiteral("link flag [%1][%2] is %3, expected %4")
                        .arg(y)
                        .arg(x)
                        .arg(game::ComputerLinks[y][x])
                        .arg(expected);
                }
            }
        }
        if (game::VisitedCount > 30) {
            return QStringLiteral("%1 crosses in the visited list").arg(game::VisitedCount);
        }
        // The visited list is counted from 1. A cross entered twice would mean that the search
        // went over it again.
        for (int i = 1; i <= game::VisitedCount; ++i) {
            for (int j = i + 1; j <= game::VisitedCount; ++j) {
                if (game::VisitedNodes[i] == game::VisitedNodes[j]) {
                    return QStringLiteral("a cross is listed twice");
                }
            }
        }
        const bool chain = reference::ComputerJoinsTopAndBottom(model_);
        // A chain cannot be undone within a game, so each further move on that board is expected
        // to bring a win message, not only the move that completes it.
        const int expectedBoxes = played && chain ? 1 : 0;
        if (boxesSeen_ != expectedBoxes) {
            return QStringLiteral("%1 win messages, expected %2")
                .arg(boxesSeen_)
                .arg(expectedBoxes);
        }
        return {};
    }

    TVeltor& window_;
    std::mt19937 random_;
    QTimer closer_;
    // Owner by position number, as the game should have it; slot 0 is unused.
    Owners model_{};
    int moves_ = 0;
    int cursor_ = 1;      // the hover state names position 1 at program start
    bool shown_ = false;  // the keyboard cursor, shown by a key, hidden by the pointer
    int boxesSeen_ = 0;
    bool aboutSeen_ = false;
    Tally tally_;
};

}  // namespace

class TestStorm : public QObject {
    Q_OBJECT

  private slots:
    void randomEventsKeepTheGameConsistent() {
        const std::uint32_t seed = SettingOr("VELTOR_STORM_SEED", 20261222);
        const std::uint32_t events = SettingOr("VELTOR_STORM_EVENTS", 100'000);
        // Printed at the start so that the run can be repeated even if it ends before reporting an
        // error.
        std::printf("storm: seed %u, %u events\n", seed, events);
        GameWindows windows;
        TVeltor& window = *windows.window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Storm storm(window, seed);
        for (std::uint32_t i = 0; i < events; ++i) {
            const QString error = storm.Step();
            if (!error.isEmpty()) {
                QFAIL(qPrintable(
                    QStringLiteral("seed %1, event %2: %3").arg(seed).arg(i).arg(error)));
            }
            if (i % 1000 == 0) {
                // Sent events bypass the event queue, so repaints and timers would otherwise wait
                // until the end of the loop.
                QCoreApplication::processEvents();  // paint as a running program would
            }
        }
        const auto& t = storm.Counted();
        std::printf("storm: %d moves, %d win messages, %d new games, %d About showings\n", t.moves,
                    t.wins, t.newGames, t.abouts);
        // Guards against a run that passes because little happened. New games are one event in a
        // thousand, so a run set far below 50,000 events fails here even if no check did.
        QVERIFY(t.moves > 1000 && t.wins > 50 && t.newGames > 50 && t.abouts > 50);
    }
};

QTEST_MAIN(TestStorm)
#include "test_storm.moc"
