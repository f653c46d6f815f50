#include "view/input.h"

#include <optional>

#include "game/tables.h"
#include "game/turn.h"
#include "game/win.h"
#include "view/board_geometry.h"
#include "view/board_painting.h"
#include "view/hit_test.h"
#include "view/hover.h"
#include "view/keyboard.h"
#include "view/news.h"

namespace view {

namespace {

// The key whose first press came to the board, while it is held.
std::optional<Key> heldKey;

// What the inputs since the last announcement have to tell, beside the focused cell.
enum class News { kNone, kOpening, kCursorShown, kMove, kBlocked, kFull, kTaken, kSummary };
News news = News::kNone;
int newsPosition = 0;      // the move's position
Key newsKey = Key::kLeft;  // the arrow that could not move
int announcedPosition = 0;
std::string lastAnnouncement;

PressOutcome PlayPressAt(Canvas& canvas, int X, int Y) {
    // A press that no pointer movement announced (a tap, a synthetic click) would otherwise
    // leave the old preview on the board, even under the computer's reply.
    PaintBox1MouseMove(canvas, X, Y);

    const int n = PositionAt(X, Y);
    if (n == 0 || game::PositionOwner[n] != game::kFree) {
        return PressOutcome::kIgnored;
    }
    const int m = game::PlayMove(n);
    DrawHumanLink(canvas, n);
    DrawComputerLink(canvas, m);
    news = News::kMove;
    newsPosition = n;
    return game::ComputerHasWon() ? PressOutcome::kComputerWins : PressOutcome::kPlayed;
}

void MoveCursorTo(Canvas& canvas, int n) {
    if (n != 0) {
        PaintBox1MouseMove(canvas, CrossingPixelX(n), CrossingPixelY(n));
    }
}

// An arrow moves the way it was pressed, from a free position or a taken one, or says that
// nothing is free that way, or on the whole board.
void MoveArrow(Canvas& canvas, Key arrow, int at) {
    const bool vertical = arrow == Key::kUp || arrow == Key::kDown;
    const int column =
        vertical && CursorColumn >= 0 ? CursorColumn : game::DecodePosition(at).column;
    const int next = NextFreePosition(at, arrow, column);
    if (next == 0) {
        news = StartPosition() == 0 ? News::kFull : News::kBlocked;
        newsKey = arrow;
        return;
    }
    MoveCursorTo(canvas, next);
    CursorColumn = vertical ? column : -1;
}

// Only the last input's news is told; the news of the game's start waits for the first key,
// since a screen reader may come on only after the window showed.
void NextInput(bool keepOpening) {
    if (!(keepOpening && news == News::kOpening)) {
        news = News::kNone;
    }
}

// A cursor on a taken position (after a play) plays nothing, says whose link is there, and
// moves from there.
PressOutcome ActOutKey(Canvas& canvas, Key key) {
    NextInput(true);
    if (key == Key::kSummary) {
        news = News::kSummary;
        return PressOutcome::kIgnored;
    }
    const int at = CursorPosition();
    const bool free = game::PositionOwner[at] == game::kFree;
    if (!CursorShown) {
        CursorShown = true;
        news = news == News::kOpening ? news : News::kCursorShown;
        if (!free) {
            MoveCursorTo(canvas, StartPosition());
        }
        return PressOutcome::kIgnored;
    }
    if (key == Key::kPlay) {
        CursorColumn = -1;
        if (free) {
            return PlayPressAt(canvas, CrossingPixelX(at), CrossingPixelY(at));
        }
        news = News::kTaken;
        return PressOutcome::kIgnored;
    }
    MoveArrow(canvas, key, at);
    return PressOutcome::kIgnored;
}

std::string NewsWords() {
    switch (news) {
        case News::kOpening:
            return DescribeOpening() + " " + DescribeCursor();
        case News::kCursorShown:
            return DescribeCursor();
        case News::kMove:
            return DescribeMove(newsPosition);
        case News::kBlocked:
            return DescribeBlocked(newsKey);
        case News::kFull:
            return DescribeFullBoard();
        case News::kTaken:
            return DescribeCursor();
        case News::kSummary:
            return DescribeBoard();
        case News::kNone:
            break;
    }
    return {};
}

}  // namespace

void StartGame() {
    UseGameCellSize();
    game::ResetGame();
    news = News::kOpening;
}

void NewGame(Canvas& canvas) {
    game::ResetGame();
    CursorColumn = -1;
    news = News::kOpening;
    PaintBoard(canvas);
}

void PaintBoard(Canvas& canvas) {
    PaintBox1Paint(canvas);
    const int at = CursorPosition();
    if (CursorShown && game::PositionOwner[at] == game::kFree) {
        DrawHumanLink(canvas, at);
    }
}

// The pointer's cell is not told: a screen reader tells what is under the pointer itself
// (its mouse review), cutting the last cell off; a screen reader never cuts off words that
// come from the program, so a sweep would queue every cell it crossed.
void MovePointer(Canvas& canvas, int X, int Y) {
    NextInput(false);
    CursorShown = false;
    CursorColumn = -1;
    PaintBox1MouseMove(canvas, X, Y);
    announcedPosition = FocusPosition();
}

PressOutcome PressPointer(Canvas& canvas, int X, int Y) {
    NextInput(false);
    CursorShown = false;
    CursorColumn = -1;
    return PlayPressAt(canvas, X, Y);
}

bool ButtonPlays(Button button) {
    return button != Button::kOther;
}

bool BoardTakesKey(std::optional<Key> key, unsigned modifiers) {
    return key.has_value() && modifiers == 0;
}

DialogAnswer AboutAnswers(DialogKey key) {
    switch (key) {
        case DialogKey::kEscape:
            return DialogAnswer::kNothing;
        case DialogKey::kEnter:
            return DialogAnswer::kPressFocused;
        default:
            return DialogAnswer::kControls;
    }
}

PressOutcome PressKey(Canvas& canvas, Key key, bool repeat) {
    if (!repeat) {
        heldKey = key;
    } else if (heldKey != key || key == Key::kPlay) {
        return PressOutcome::kIgnored;
    }
    return ActOutKey(canvas, key);
}

void ReleaseKey(Key key) {
    if (heldKey == key) {
        heldKey.reset();
    }
}

void BoardLostFocus() {
    heldKey.reset();
}

std::string TakeAnnouncement() {
    const int at = FocusPosition();
    std::string words = NewsWords();
    if (words.empty() && at != announcedPosition) {
        words = DescribeCursor();
    }
    news = News::kNone;
    announcedPosition = at;
    if (!words.empty()) {
        lastAnnouncement = words;
    }
    return words;
}

void TellCellNext() {
    news = News::kNone;
    announcedPosition = 0;
}

const std::string& LastAnnouncement() {
    return lastAnnouncement;
}

int FocusPosition() {
    const int at = CursorPosition();
    if (CursorShown || game::PositionOwner[at] == game::kFree) {
        return at;
    }
    const int start = StartPosition();
    return start != 0 ? start : at;
}

std::optional<BoardBox> ShownCursorMark() {
    if (!CursorShown) {
        return std::nullopt;
    }
    return CursorMark();
}

}  // namespace view
