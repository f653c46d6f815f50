// The game kept as a line of text: every state of a game comes back as it was, drawn whole,
// and a line that is no game's is refused without a change.
#include <QRandomGenerator>
#include <QtTest>

#include "game/tables.h"
#include "tests/test_support.h"
#include "view/input.h"
#include "view/keyboard.h"

namespace {

// A copy of the global state that a saved line has to bring back. Now() fills it by position, so
// its values must keep the order of the members.
struct State {
    game::OwnerTable owners;
    game::ComputerLinkGrid links;
    int hover[4];
    bool cursorShown;
    int cursorColumn;

    static State Now() {
        return {game::PositionOwner,
                game::ComputerLinks,
                {view::HoverCol, view::HoverRow, view::HoverX, view::HoverY},
                view::CursorShown,
                view::CursorColumn};
    }
    // The hover values are a plain array, for which == would compare addresses, hence std::equal.
    friend bool operator==(const State& a, const State& b) {
        return a.owners == b.owners && a.links == b.links &&
               std::equal(a.hover, a.hover + 4, b.hover) && a.cursorShown == b.cursorShown &&
               a.cursorColumn == b.cursorColumn;
    }
};

// The board as the full repaint draws the state that stands now.
QImage Repainted() {
    BoardImage board;
    view::PaintBoard(board.canvas);
    return board.image.copy();
}

// One input of a player who uses the pointer (dragged past the edges too) and the keys.
void RandomInput(view::Canvas& canvas, QRandomGenerator& random) {
    // bounded leaves out its upper end, so the coordinates run from -40 to 339 around a board of 0
    // to 299.
    const int x = random.bounded(-40, 340);
    const int y = random.bounded(-40, 340);
    switch (random.bounded(4)) {
        case 0:
            view::MovePointer(canvas, x, y);
            break;
        case 1:
            view::PressPointer(canvas, x, y);
            break;
        case 2:
            view::PressKey(canvas, static_cast<view::Key>(random.bounded(6)), false);
            break;
        default:
            // One input in 4 x 30 = 120 starts a new game on average, which leaves time for games
            // to fill up in between.
            if (random.bounded(30) == 0) {
                view::NewGame(canvas);
            }
            break;
    }
}

}  // namespace

class TestSnapshot : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // Hover and cursor are globals like the game tables, so both are put back before each test
        // and data row.
        ResetHoverState();
        view::StartGame();
    }

    void everyStateComesBack() {
        BoardImage board;
        view::PaintBoard(board.canvas);
        // The fixed seed gives the same inputs in every run, so a failing step can be repeated.
        QRandomGenerator random(20261225);
        // Taken from the fresh game: the line has a fixed width, and later states must save to the
        // same length.
        const std::size_t length = view::SaveGame().size();
        for (int step = 0; step < 3000; ++step) {
            RandomInput(board.canvas, random);
            const std::string line = view::SaveGame();
            QCOMPARE(line.size(), length);
            const State before = State::Now();
            // Painted now, because the new game below overwrites the global tables that the
            // repaint reads.
            const QImage picture = Repainted();

            // Something else in between: a new game and a move elsewhere.
            BoardImage restored;
            view::NewGame(restored.canvas);
            view::PressKey(restored.canvas, view::Key::kPlay, false);
            // Besides filling the restored canvas, this puts the globals back, so the next step
            // carries on the same game on the first board.
            QVERIFY(view::RestoreGame(restored.canvas, line));
            QVERIFY2(State::Now() == before, line.c_str());
            QCOMPARE(restored.image, picture);
        }
    }

    void badLinesAreRefused_data() {
        QTest::addColumn<QByteArray>("line");
        // The header, then one owner digit for each of the 41 positions: position 1 is the
        // computer's, the rest are free. The rows add the hover and cursor fields to it.
        const QByteArray fresh = "veltor 1 " + QByteArray(1, '1') + QByteArray(40, '0');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another program's") << QByteArray("{\"moves\": []}");
        // mid(8) drops the old header but keeps the space after it, so only the version digit
        // differs from a good line.
        QTest::newRow("another version") << "veltor 2" + fresh.mid(8) + " 0 0 +0000 +0000 0 0";
        QTest::newRow("cut short") << fresh + " 0 0 +0000 +0000 0";
        QTest::newRow("one character more") << fresh + " 0 0 +0000 +0000 0 00";
        QTest::newRow("an owner code out of range")
            << "veltor 1 13" + QByteArray(39, '0') + " 0 0 +0000 +0000 0 0";
        QTest::newRow("no opening link")
            << "veltor 1 0" + QByteArray(40, '0') + " 0 0 +0000 +0000 0 0";
        // The twelfth digit takes position 12 while its partner 16 stays 0. The length is still 41
        // digits, so only the pairing is wrong.
        QTest::newRow("a move without its answer") << "veltor 1 1" + QByteArray(10, '0') + "2" +
                                                          QByteArray(29, '0') +
                                                          " 0 0 +0000 +0000 0 0";
        // Pixel (150, 90) lies on position 12, but the column and row in front of it still say 0
        // 0.
        QTest::newRow("a hover pixel on another position") << fresh + " 0 0 +0150 +0090 0 0";
        QTest::newRow("a hover pixel on none") << fresh + " 0 0 +5000 +5000 0 0";
        // The sign is replaced by a digit, so the length matches and only the form of the number
        // is wrong.
        QTest::newRow("no sign") << fresh + " 0 0 00000 00000 0 0";
        QTest::newRow("a cursor flag of 2") << fresh + " 0 0 +0000 +0000 2 0";
        QTest::newRow("a space inside a number") << fresh + " 0 0 +0 00 +0000 0 0";
    }

    void badLinesAreRefused() {
        QFETCH(QByteArray, line);
        BoardImage board;
        view::PaintBoard(board.canvas);
        // A move is played first, so a refused line has more than a fresh game to damage. State
        // and picture are compared separately, since either could change without the other.
        view::PressPointer(board.canvas, 150, 90);
        const State before = State::Now();
        const QImage picture = board.image.copy();
        QVERIFY(!view::RestoreGame(board.canvas, line.toStdString()));
        QVERIFY(State::Now() == before);
        QCOMPARE(board.image, picture);
    }

    // The program's start, as a reload of a page opened a moment before gives it.
    void theFreshGameComesBack() {
        const std::string line = view::SaveGame();
        // Spells out the exact text of a fresh game, so a change of format shows up here even if
        // saving and restoring still agree.
        QCOMPARE(QByteArray::fromStdString(line),
                 "veltor 1 1" + QByteArray(40, '0') + " 0 0 +0000 +0000 0 0");
        // Nothing has been painted on this board yet, so restoring must draw the whole picture
        // itself.
        BoardImage board;
        QVERIFY(view::RestoreGame(board.canvas, line));
        QCOMPARE(board.image, Repainted());
    }
};

QTEST_APPLESS_MAIN(TestSnapshot)
#include "test_snapshot.moc"
