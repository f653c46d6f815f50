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

// Teal over the red at the preview's own width, then the grid line and the two end dots
// again. The perpendicular grid line through the crossing point stays broken until the next
// full repaint.
void WipeLastPreview(Canvas& canvas) {
    const game::LatticeSegment last = game::HumanSegment(HoverRow, HoverCol);
    canvas.SetPenWidth(3);
    canvas.SetPenColour(kTeal);
    DrawSegment(canvas, last);
    canvas.SetPenColour(kBlack);
    canvas.SetPenWidth(1);
    DrawSegment(canvas, last);
    DrawDot(canvas, last.from);
    DrawDot(canvas, last.to);
}

// The preview of position n (not 0), which lies under pointer pixel (X, Y).
void ShowHoverLinkOf(Canvas& canvas, int n, int X, int Y) {
    const game::DecodedPosition d = game::DecodePosition(n);
    if (d.column == HoverCol && d.row == HoverRow) {
        return;
    }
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

}  // namespace

void PaintBox1MouseMove(Canvas& canvas, int X, int Y) {
    if (const int n = PositionAt(X, Y); IsFreePosition(n)) {
        ShowHoverLinkOf(canvas, n, X, Y);
    }
}

void ShowHoverLink(Canvas& canvas, int X, int Y) {
    if (const int n = PositionAt(X, Y); n != 0) {
        ShowHoverLinkOf(canvas, n, X, Y);
    }
}

}  // namespace view
