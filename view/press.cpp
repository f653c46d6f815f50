#include "view/press.h"

#include "game/tables.h"
#include "game/turn.h"
#include "game/win.h"
#include "view/board_painting.h"
#include "view/hit_test.h"
#include "view/hover.h"

namespace view {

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

}  // namespace view
