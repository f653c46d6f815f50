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

namespace view {

namespace {

// The key whose first press came to the board, while it is held.
std::optional<Key> heldKey;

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
    return game::ComputerHasWon() ? PressOutcome::kComputerWins : PressOutcome::kPlayed;
}

void MoveCursorTo(Canvas& canvas, int n) {
    if (n != 0) {
        PaintBox1MouseMove(canvas, CrossingPixelX(n), CrossingPixelY(n));
    }
}

// A cursor on a taken position (after a play) plays nothing and moves from there.
PressOutcome ActOutKey(Canvas& canvas, Key key) {
    const int at = CursorPosition();
    const bool free = game::PositionOwner[at] == game::kFree;
    if (!CursorShown) {
        CursorShown = true;
        if (!free) {
            MoveCursorTo(canvas, StartPosition());
        }
        return PressOutcome::kIgnored;
    }
    if (key == Key::kPlay) {
        return free ? PlayPressAt(canvas, CrossingPixelX(at), CrossingPixelY(at))
                    : PressOutcome::kIgnored;
    }
    const int next = NextFreePosition(at, key);
    MoveCursorTo(canvas, next == 0 && !free ? StartPosition() : next);
    return PressOutcome::kIgnored;
}

}  // namespace

void StartGame() {
    UseGameCellSize();
    game::ResetGame();
}

void NewGame(Canvas& canvas) {
    game::ResetGame();
    PaintBoard(canvas);
}

void PaintBoard(Canvas& canvas) {
    PaintBox1Paint(canvas);
}

void MovePointer(Canvas& canvas, int X, int Y) {
    CursorShown = false;
    PaintBox1MouseMove(canvas, X, Y);
}

PressOutcome PressPointer(Canvas& canvas, int X, int Y) {
    CursorShown = false;
    return PlayPressAt(canvas, X, Y);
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

std::optional<BoardBox> ShownCursorMark() {
    if (!CursorShown) {
        return std::nullopt;
    }
    return CursorMark();
}

}  // namespace view
