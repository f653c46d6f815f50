#pragma once

#include "game/lattice.h"
#include "view/board_geometry.h"
#include "view/canvas.h"

namespace view {

// Board pixel of a lattice point.
int PixelX(int latticeX);
int PixelY(int latticeY);
// The board pixel of position n's crossing point, where a pointer would preview or play it.
int CrossingPixelX(int n);
int CrossingPixelY(int n);

// A 7-pixel circle and a 7 x 7 X centred on a lattice point, drawn with the current pen.
void DrawDot(Canvas& canvas, game::LatticePoint p);
void DrawCross(Canvas& canvas, game::LatticePoint p);
void DrawSegment(Canvas& canvas, game::LatticeSegment s);

// The whole board from PositionOwner: background, frame, grid, links, then the marks on top.
void PaintBox1Paint(Canvas& canvas);
// Position n's link in the human's red; its end dots stay under it until the next repaint.
void DrawHumanLink(Canvas& canvas, int n);
// Position n's link in the computer's lime, with the crosses at its ends drawn on top.
// Draws nothing for n <= 0.
void DrawComputerLink(Canvas& canvas, int n);

}  // namespace view
