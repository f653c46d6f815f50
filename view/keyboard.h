#pragma once

#include <string>

#include "view/input.h"

namespace view {

// The keyboard cursor is the hover preview: it stands on the position the hover state names,
// and keys move it by drawing the preview that a pointer arriving at a crossing point draws.

// The position the hover state names (the last preview drawn).
int CursorPosition();

// Whether the keyboard cursor is shown: from a key until the pointer is next used on the
// board. Only keys set it, so a player who uses only the pointer never sees it.
extern bool CursorShown;

// The mark that shows the cursor, unlike any link or mark of the board: a square outline,
// two pixels thick, inside this box (board pixels, right and bottom edges exclusive)
// centred on the cursor's crossing point. Front ends draw it over the board, never into it.
struct MarkBox {
    int x1, y1, x2, y2;
    friend constexpr bool operator==(MarkBox, MarkBox) = default;
};
inline constexpr int kMarkThickness = 2;
MarkBox CursorMark();

// Where the cursor stands when a key finds it on a taken position: the centre if it is free,
// else the free position nearest to the centre (the lower number on a tie); 0 when the board
// is full.
int StartPosition();

// The free position the arrow key moves the cursor to from position n: along its position
// row to the nearest free one for left and right; for up and down to the nearest position
// row above or below that has a free position, at the one closest in column (the left one
// on a tie). 0 when no free position lies in that direction, and for the play key.
int NextFreePosition(int n, Key arrow);

// In words, for a screen reader, what position n is, as the cursor reads it there: a free
// position what a play would lay, "Column 3, row 1: free; your link would go across."; the
// computer's its link, "Column 1, row 1: the computer's link, down."; the human's the move
// played there and the computer's answer, since a play leaves the cursor on it: "You played
// column 3, row 1, across; the computer answered at column 2, row 2, across." Places are the
// crossing point's column and row, 1 to 9 from the top-left corner; a link goes across
// (joining the marks left and right of it) or down (above and below).
std::string DescribePosition(int n);
// The words for the cursor's position.
std::string DescribeCursor();

}  // namespace view
