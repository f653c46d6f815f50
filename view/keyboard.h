#pragma once

#include "view/board_box.h"
#include "view/device_target.h"
#include "view/key.h"

namespace view {

// The keyboard cursor is the hover preview: it stands on the position the hover state names,
// and keys move it by drawing the preview that a pointer arriving at a crossing point draws.

// The position the hover state names (the last preview drawn).
int CursorPosition();

// Whether the keyboard cursor is shown: from a key until the pointer is next used on the
// board. Only keys set it, so a player who uses only the pointer never sees it.
extern bool CursorShown;

// The column Up and Down keep while they are pressed one after another, as a text editor
// keeps one, so that Down then Up comes back to the same position; -1 when the next Up or
// Down starts from the cursor's own column.
extern int CursorColumn;

// The box of the mark that shows the cursor, centred on its crossing point. The mark is
// unlike any link or mark of the board: a white square outline, kMarkThickness pixels thick,
// just inside this box.
inline constexpr int kMarkThickness = 2;
BoardBox CursorMark();
// Draws the mark for `mark` onto a target laid over the board, never into the board's own
// pixels: its bars are laid on whole device pixels by the rule that spreads board pixels,
// so it lines up with the board under it at any scale. Target coordinates are the board's
// device pixels.
void DrawCursorMark(DeviceTarget& target, BoardBox mark);

// Where the cursor stands when a key finds it on a taken position: the centre if it is free,
// else the free position nearest to the centre (the lower number on a tie); 0 when the board
// is full.
int StartPosition();

// The free position the arrow key moves the cursor to from position n: along its position
// row to the nearest free one for left and right; for up and down to the nearest position
// row above or below that has a free position, at the one closest to `column` (a position
// column, 0..8; the left one on a tie). 0 when no free position lies in that direction, and
// for the other keys.
int NextFreePosition(int n, Key arrow, int column);

}  // namespace view
