/*
 * Scales lattice points to board pixels by the current cell spacing and draws the board's shapes
 * there. PaintBox1Paint rebuilds the whole picture from PositionOwner, while the two link
 * functions also add a single link to a board already drawn. The dot, cross and segment helpers
 * use whatever pen is set, so callers set it first.
 */
#include "view/board_painting.h"

#include "game/tables.h"

namespace view {

using game::LatticePoint;
using game::LatticeSegment;

int PixelX(int latticeX) {
    return latticeX * CellWidth;
}
int PixelY(int latticeY) {
    return latticeY * CellHeight;
}

int CrossingPixelX(int n) {
    return PixelX(game::DecodePosition(n).crossing.x);
}

int CrossingPixelY(int n) {
    return PixelY(game::DecodePosition(n).crossing.y);
}

void DrawDot(Canvas& canvas, LatticePoint p) {
    const int px = PixelX(p.x);
    const int py = PixelY(p.y);
    canvas.Ellipse(px - 3, py - 3, px + 4, py + 4);
}

void DrawCross(Canvas& canvas, LatticePoint p) {
    const int px = PixelX(p.x);
    const int py = PixelY(p.y);
    // LineTo leaves out its end pixel, so each stroke aims one step beyond: this one ends at px +
    // 3, the other at px - 3.
    canvas.MoveTo(px - 3, py - 3);
    canvas.LineTo(px + 4, py + 4);
    canvas.MoveTo(px + 3, py - 3);
    canvas.LineTo(px - 4, py + 4);
}

void DrawSegment(Canvas& canvas, LatticeSegment s) {
    canvas.MoveTo(PixelX(s.from.x), PixelY(s.from.y));
    canvas.LineTo(PixelX(s.to.x), PixelY(s.to.y));
}

void PaintBox1Paint(Canvas& canvas) {
    canvas.SetPenWidth(1);
    canvas.SetPenColour(kBlack);
    // The brush fill wipes old links and previews; with 30-pixel cells the frame's far edge is
    // pixel 299.
    canvas.Rectangle(0, 0, game::kLatticeMax * CellWidth, game::kLatticeMax * CellHeight);
    for (int i = 0; i <= game::kLatticeMax; ++i) {
        DrawSegment(canvas, {{0, i}, {game::kLatticeMax, i}});
        DrawSegment(canvas, {{i, 0}, {i, game::kLatticeMax}});
    }
    for (int n = 1; n <= game::kPositionCount; ++n) {
        if (game::PositionOwner[n] == game::kComputer) {
            DrawComputerLink(canvas, n);
        } else if (game::PositionOwner[n] == game::kHuman) {
            DrawHumanLink(canvas, n);
        }
    }
    // A human link leaves the pen red and 3 wide.
    canvas.SetPenWidth(1);
    canvas.SetPenColour(kBlack);
    for (int i = 0; i <= 5; ++i) {
        for (int j = 0; j <= 4; ++j) {
            // For i = 5, j = 4 the dot is at (10, 9), the cross at (9, 10).
            DrawDot(canvas, {2 * i, 2 * j + 1});
            DrawCross(canvas, {2 * j + 1, 2 * i});
        }
    }
}

void DrawHumanLink(Canvas& canvas, int n) {
    canvas.SetPenWidth(3);
    canvas.SetPenColour(kRed);
    DrawSegment(canvas, game::HumanLinkOf(n));
}

void DrawComputerLink(Canvas& canvas, int n) {
    if (n <= 0) {
        return;
    }
    const LatticeSegment link = game::ComputerLinkOf(n);
    canvas.SetPenWidth(3);
    canvas.SetPenColour(kLime);
    DrawSegment(canvas, link);
    canvas.SetPenWidth(1);
    canvas.SetPenColour(kBlack);
    DrawCross(canvas, link.from);
    DrawCross(canvas, link.to);
}

}  // namespace view
