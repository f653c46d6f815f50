// The keyboard cursor in view/, with no window: where each key takes it, the words it reads,
// and what a held key does.
#include <QtTest>

#include "game/tables.h"
#include "game/turn.h"
#include "tests/test_support.h"
#include "view/input.h"
#include "view/keyboard.h"
#include "view/words.h"

namespace {

// Turns one letter of the test scripts into a key. The scripts' E has no case of its own: it
// reaches the default, as any unlisted character does.
view::Key KeyNamed(QChar c) {
    switch (c.toLatin1()) {
        case 'L':
            return view::Key::kLeft;
        case 'R':
            return view::Key::kRight;
        case 'U':
            return view::Key::kUp;
        case 'D':
            return view::Key::kDown;
        case 'S':
            return view::Key::kSummary;
        default:
            return view::Key::kPlay;
    }
}

}  // namespace

// Drives the view through free functions whose state outlives a call, then reads the outcome from
// the cursor, the announcements, the game tables or the pixels. Each test takes its rows from the
// _data method of the same name, and init() runs before every row.
class TestCursor : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each data row. The owners and the cursor flag live at namespace
    // level, so a row would otherwise start from the moves and the cursor of the one before.
    void init() {
        ResetHoverState();
        view::BoardLostFocus();
        view::StartGame();
        board_ = std::make_unique<BoardImage>();
        view::PaintBoard(board_->canvas);
    }

    // From a shown cursor on `from`, after the moves `played` (by the pointer), one key.
    void oneKey_data() {
        QTest::addColumn<QList<int>>("played");
        QTest::addColumn<int>("from");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("humans");
        QTest::newRow("right along the row")
            << QList<int>{} << 21 << QChar('R') << 22 << QList<int>{};
        QTest::newRow("left along the row")
            << QList<int>{} << 21 << QChar('L') << 20 << QList<int>{};
        // From 21 at column 5, row 5, the row above offers 16 at column 4 and 17 at column 6, one
        // column away each. In the row below, the same tie is between 25 and 26.
        QTest::newRow("up, the left of two as close")
            << QList<int>{} << 21 << QChar('U') << 16 << QList<int>{};
        QTest::newRow("down, the left of two as close")
            << QList<int>{} << 21 << QChar('D') << 25 << QList<int>{};
        QTest::newRow("right at the row's end stays")
            << QList<int>{} << 23 << QChar('R') << 23 << QList<int>{};
        QTest::newRow("up from the top row stays")
            << QList<int>{} << 3 << QChar('U') << 3 << QList<int>{};
        QTest::newRow("right skips taken positions")
            << QList<int>{22} << 21 << QChar('R') << 23 << QList<int>{22};
        QTest::newRow("from a taken position with nothing free that way, it stays")
            << QList<int>{23} << 23 << QChar('R') << 23 << QList<int>{23};
        QTest::newRow("from a taken position, the way it was pressed")
            << QList<int>{23} << 23 << QChar('L') << 22 << QList<int>{23};
        QTest::newRow("play where it stands")
            << QList<int>{} << 12 << QChar('E') << 12 << QList<int>{12};
        QTest::newRow("play on a taken position plays nothing")
            << QList<int>{12} << 12 << QChar('E') << 12 << QList<int>{12};
    }

    void oneKey() {
        QFETCH(QList<int>, played);
        QFETCH(int, from);
        QFETCH(QChar, key);
        QFETCH(int, to);
        QFETCH(QList<int>, humans);
        for (const int n : played) {
            view::PressPointer(board_->canvas, view::CrossingPixelX(n), view::CrossingPixelY(n));
        }
        view::MovePointer(board_->canvas, view::CrossingPixelX(from), view::CrossingPixelY(from));
        // Set by hand because the first key after a pointer move only shows the cursor; without
        // this line the key under test would be spent on that.
        view::CursorShown = true;
        if (game::PositionOwner[from] == game::kFree) {
            QCOMPARE(view::CursorPosition(), from);
        }
        view::PressKey(board_->canvas, KeyNamed(key), false);
        QCOMPARE(view::CursorPosition(), to);
        QCOMPARE(HumanPositions(), humans);
    }

    void words_data() {
        QTest::addColumn<QList<int>>("played");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("words");
        // The direction follows from row and owner: the human's links go across in odd rows and
        // down in even ones, the computer's the other way round. Position 16 is at column 4, row
        // 4, so the computer's link there goes across.
        QTest::newRow("the opening position")
            << QList<int>{} << 1 << "Column 1, row 1: the computer's link, down.";
        QTest::newRow("free, across")
            << QList<int>{} << 3 << "Column 5, row 1: free; your link would go across.";
        QTest::newRow("free, down")
            << QList<int>{} << 6 << "Column 2, row 2: free; your link would go down.";
        QTest::newRow("the human's")
            << QList<int>{12} << 12 << "Column 5, row 3: your link, across.";
        QTest::newRow("the computer's answer")
            << QList<int>{12} << 16 << "Column 4, row 4: the computer's link, across.";
    }

    void words() {
        QFETCH(QList<int>, played);
        QFETCH(int, n);
        QFETCH(QString, words);
        for (const int p : played) {
            // Changes the game tables without a canvas. PlayMove asserts that its position is
            // free, so a row cannot list a position twice or together with its partner.
            game::PlayMove(p);
        }
        QCOMPARE(QString::fromStdString(view::DescribePosition(n)), words);
    }

    // Keys from the program's start, each followed by what a screen reader is told (as the
    // front ends take it after every input): the last of those words. "p" is a pointer press
    // at position 12, "m" a pointer move onto position 13, "f" pointer presses on every free
    // position, in order, until the board is full.
    void announcements_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("words");
        const QString centre = "Column 5, row 5: free; your link would go across.";
        const QString opening = "New game; the computer opened at column 1, row 1, down. ";
        QTest::newRow("the start") << "" << opening + centre;
        QTest::newRow("the first key tells its cell") << "R" << centre;
        QTest::newRow("an arrow") << "RR"
                                  << "Column 7, row 5: free; your link would go across.";
        QTest::newRow("an arrow that cannot move") << "RRRR"
                                                   << "No free position to the right.";
        QTest::newRow("nothing free above") << "RUUUUU"
                                            << "No free position above.";
        QTest::newRow("a play") << "RE"
                                << "You played column 5, row 5, across; the computer answered at "
                                   "column 3, row 5, down.";
        QTest::newRow("a press of the pointer")
            << "p"
            << "You played column 5, row 3, across; the computer answered at column 4, row 4, "
               "across.";
        // A screen reader's mouse review reads the cell under the pointer; the game's words
        // would queue behind it.
        QTest::newRow("the pointer on another cell tells nothing")
            << "m"
            << "New game; the computer opened at column 1, row 1, down. Column 5, row 5: free; "
               "your link would go across.";
        QTest::newRow("the first key after the pointer shows the cursor there")
            << "mR"
            << "Column 7, row 3: free; your link would go across.";
        // The opening link runs from cross row 0 to cross row 2. The words count rows of positions
        // instead, 1 to 9, so the reach is told as row 1.
        QTest::newRow("the summary")
            << "S"
            << "You hold 0 links, the computer 1; its links from the top edge reach row 1 of 9.";
        // The plays fall on 11, 15, 24 and 33, answered by 10, 19, 28 and 37. With the opening at
        // 1, the answers make a straight chain down column 1 from the top edge to the bottom. For
        // this the second U has to reach 12 at column 5, not 11 at column 3, so that L then leads
        // to 11.
        QTest::newRow("the summary after the win")
            << "RUULEDEDDEDDES"
            << "You hold 4 links, the computer 5; its links join the top edge to the bottom. The "
               "computer has won; File, New Game starts again.";
        QTest::newRow("play on a taken cell says whose link is there")
            << "REE"
            << "Column 5, row 5: your link, across.";
        QTest::newRow("an arrow from a taken cell with nothing free that way")
            << "RRRER"
            << "No free position to the right.";
        QTest::newRow("an arrow from a taken cell moves the way it was pressed")
            << "RRREL"
            << "Column 7, row 5: free; your link would go across.";
        const QString won = " The computer has won; File, New Game starts again.";
        QTest::newRow("an arrow on a full board") << "fRR"
                                                  << "No free position is left on the board." + won;
        // The presses of "f" give the human the lower position of each pair, the higher one being
        // the computer's answer. The last play is therefore 40, at column 7, row 9; the press on
        // 41 finds it taken, and the cursor is still at 40 when E comes.
        QTest::newRow("play on a full board") << "fRE"
                                              << "Column 7, row 9: your link, across." + won;
        // The last play was at 33, column 2, row 8, and R goes on to the free 34. A win does not
        // stop the cursor; it only adds its sentence to the cell's words.
        QTest::newRow("a cell after the win")
            << "RUULEDEDDEDDER"
            << "Column 4, row 8: free; your link would go down. The computer has won; File, New "
               "Game starts again.";
    }

    void announcements() {
        QFETCH(QString, keys);
        QFETCH(QString, words);
        ResetHoverState();
        view::StartGame();
        // Taking the start's words first means that an input which tells nothing, such as "m",
        // leaves them as the result.
        std::string said = view::TakeAnnouncement();
        for (const QChar c : keys) {
            // The pointer letters are sorted out before KeyNamed, which would turn each of them
            // into the play key.
            if (c == QLatin1Char('p')) {
                view::PressPointer(board_->canvas, 150, 90);
            } else if (c == QLatin1Char('m')) {
                view::MovePointer(board_->canvas, 210, 90);
            } else if (c == QLatin1Char('f')) {
                for (int n = 2; n <= game::kPositionCount; ++n) {
                    view::PressPointer(board_->canvas, view::CrossingPixelX(n),
                                       view::CrossingPixelY(n));
                }
            } else {
                // Every letter is a fresh press, with no release in between, so a doubled letter
                // is two presses and not one key held down.
                view::PressKey(board_->canvas, KeyNamed(c), false);
            }
            if (std::string next = view::TakeAnnouncement(); !next.empty()) {
                said = next;
            }
        }
        QCOMPARE(QString::fromStdString(said), words);
        QCOMPARE(QString::fromStdString(view::LastAnnouncement()), words);
        QCOMPARE(view::TakeAnnouncement(), std::string());  // told once
    }

    // While the cursor shows, the full repaint draws its preview again; a pointer's preview
    // goes with the repaint, as the window system's repaint has it go.
    void repaintKeepsTheCursorsPreview_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("keys") << true;
        QTest::newRow("pointer") << false;
    }

    void repaintKeepsTheCursorsPreview() {
        QFETCH(bool, byKeys);
        if (byKeys) {
            // The first press only shows the cursor at 21; the second moves it to 22, the position
            // that the pointer branch previews.
            view::PressKey(board_->canvas, view::Key::kRight, false);
            view::PressKey(board_->canvas, view::Key::kRight, false);
        } else {
            view::MovePointer(board_->canvas, view::CrossingPixelX(22), view::CrossingPixelY(22));
        }
        // The human's link through 22 would run from x 180 to 240 at y 150, so this pixel lies on
        // it, clear of the crossing point at x 210.
        QCOMPARE(board_->At(195, 150), view::kRed);
        view::PaintBoard(board_->canvas);
        QCOMPARE(board_->At(195, 150), byKeys ? view::kRed : view::kBlack);
        QCOMPARE(board_->At(150, 165), view::kBlack);  // no other preview
    }

    // Key events in order: a letter is a key's first press, "+" after it a repeat, "-" its
    // release; "lost" the board losing the focus. From a fresh game.
    void heldKeys_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<int>>("humans");
        QTest::newRow("Enter held as the first key shows the cursor only")
            << QStringList{"E", "E+", "E+", "E+"} << 21 << QList<int>{};
        // The first R shows the cursor at 21, the second steps to 22 and its first repeat to 23,
        // the end of the row; the last repeat finds nothing beyond and stays.
        QTest::newRow("a held arrow steps on")
            << QStringList{"R", "R-", "R", "R+", "R+"} << 23 << QList<int>{};
        QTest::newRow("a held play key plays once")
            << QStringList{"R", "R-", "E", "E+", "E+", "E-"} << 21 << QList<int>{21};
        QTest::newRow("a repeat after its release is not the board's")
            << QStringList{"R", "R-", "R+", "R+"} << 21 << QList<int>{};
        // Losing the focus ends the hold on R, so neither repeat acts, yet the cursor is still
        // shown at 21.
        QTest::newRow("a repeat whose first press went elsewhere")
            << QStringList{"R", "lost", "R+", "E+"} << 21 << QList<int>{};
        QTest::newRow("a repeat of a key another key has followed")
            << QStringList{"R", "L", "R+"} << 20 << QList<int>{};
        QTest::newRow("enter pressed again plays again")
            << QStringList{"R", "E", "E-", "R", "E"} << 22 << QList<int>{21, 22};
    }

    void heldKeys() {
        QFETCH(QStringList, events);
        QFETCH(int, cursor);
        QFETCH(QList<int>, humans);
        for (const QString& e : events) {
            // Tested first, since as a key the word would be read by its first letter, which
            // KeyNamed takes for play.
            if (e == QLatin1String("lost")) {
                view::BoardLostFocus();
            } else if (e.endsWith(QLatin1Char('-'))) {
                view::ReleaseKey(KeyNamed(e[0]));
            } else {
                view::PressKey(board_->canvas, KeyNamed(e[0]), e.endsWith(QLatin1Char('+')));
            }
        }
        QVERIFY(view::CursorShown);
        QCOMPARE(view::CursorPosition(), cursor);
        QCOMPARE(HumanPositions(), humans);
    }

    // The mark's bars at scale 1 and 3, on a target of its own: the outline two board pixels
    // thick around the crossing point, nothing inside.
    void markIsAnOutlineOnWholeDevicePixels_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1") << 1;
        QTest::newRow("3") << 3;
    }

    void markIsAnOutlineOnWholeDevicePixels() {
        QFETCH(int, scale);
        view::PressKey(board_->canvas, view::Key::kRight, false);
        const std::optional<view::BoardBox> box = view::ShownCursorMark();
        QVERIFY(box);
        // The box is half-open: pixels 142 to 158 both ways, eight on either side of 150, where
        // position 21 has its crossing point. The extra parentheses keep the commas in the braces
        // from splitting the macro's arguments.
        QCOMPARE(*box, (view::BoardBox{142, 142, 159, 159}));
        view::PixelBuffer layer(view::kBoardPixels * scale, view::kBoardPixels * scale, scale);
        view::DrawCursorMark(layer, *box);
        const QImage image = ImageOf(layer);
        const QRgb white = qRgb(255, 255, 255);
        // The loops take in four board pixels beyond the box on each side, so a bar drawn too far
        // out shows up.
        for (int y = 138; y < 163; ++y) {
            for (int x = 138; x < 163; ++x) {
                const bool inBox = x >= 142 && x < 159 && y >= 142 && y < 159;
                const bool inside = x >= 144 && x < 157 && y >= 144 && y < 157;
                const QRgb expected = inBox && !inside ? white : image.pixel(0, 0);
                // One board pixel is scale by scale device pixels: at scale 3, x 142 covers 426 to
                // 428, and all nine pixels must agree.
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        QCOMPARE(image.pixel(x * scale + dx, y * scale + dy), expected);
                    }
                }
            }
        }
    }

  private:
    std::unique_ptr<BoardImage> board_;
};

// This main creates no application object, so whatever the tests call has to work without one,
// which rules out widgets.
QTEST_APPLESS_MAIN(TestCursor)
#include "test_cursor.moc"
