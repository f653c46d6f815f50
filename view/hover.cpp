#include "view/hover.h"

#include "game/tables.h"
#include "view/board_painting.h"
#include "view/hit_test.h"

namespace view {

int HoverCol = 0;
int HoverRow = 0;
int HoverX = 0;
int HoverY = 0;

namespace {

bool IsFreePosition(int n) {
    return n != 0 && game::PositionOwner[n] == game::kFree;
}

// Teal over the red, then the grid line and the two end dots again. The perpendicular grid
// line through the crossing point stays broken until the next full repaint.
void WipeLastPreview(Canvas& canvas) {
    const game::LatticeSegment last = game::HumanSegment(HoverRow, HoverCol);
    canvas.SetPenColour(kTeal);
    DrawSegment(canvas, last);
    canvas.SetPenColour(kBlack);
    canvas.SetPenWidth(1);
    DrawSegment(canvas, last);
    DrawDot(canvas, last.from);
    DrawDot(canvas, last.to);
}

}  // namespace

void PaintBox1MouseMove(Canvas& canvas, int X, int Y) {
    if (IsFreePosition(PositionAt(X, Y))) {
        ShowHoverLink(canvas, X, Y);
    }
}

void ShowHoverLink(Canvas& canvas, int X, int Y) {
    const int n = PositionAt(X, Y);
    if (n == 0) {
        return;
    }
    const game::DecodedPosition d = game::DecodePosition(n);
    if (d.column == HoverCol && d.row == HoverRow) {
        return;
    }
    canvas.SetPenWidth(3);
    // A preview whose position has been taken lies under that position's link: leave it.
    if (IsFreePosition(PositionAt(HoverX, HoverY))) {
        WipeLastPreview(canvas);
    }
    canvas.SetPenWidth(3);
    canvas.SetPenColour(kRed);
    DrawSegment(canvas, game::HumanSegment(d.row, d.column));
    HoverCol = d.column;
    HoverRow = d.row;
    HoverX = X;
    HoverY = Y;
}

}  // namespace view
