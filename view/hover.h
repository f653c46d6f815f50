#pragma once

#include "view/canvas.h"

namespace view {

// The last preview drawn: its position row and column, and the pointer pixel it was drawn
// for. Never reset, so a new game keeps it.
extern int HoverCol;
extern int HoverRow;
extern int HoverX;
extern int HoverY;

// Pointer movement over the board: previews the human's link of a free position under it.
void PaintBox1MouseMove(Canvas& canvas, int X, int Y);
// Wipes the last preview, while its position is still free, and draws the one under (X, Y).
void ShowHoverLink(Canvas& canvas, int X, int Y);

}  // namespace view
