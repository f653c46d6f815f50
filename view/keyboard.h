#pragma once

#include <string>

#include "view/input.h"

namespace view {

// The keyboard cursor is the hover preview: it stands on the position the hover state names,
// and keys move it by drawing the preview that a pointer arriving at a crossing point draws.

// The position the hover state names (the last preview drawn).
int CursorPosition();

// Where the cursor stands when a key finds it on a taken position: the centre if it is free,
// else the free position nearest to the centre (the lower number on a tie); 0 when the board
// is full.
int StartPosition();

// The free position the arrow key moves the cursor to from position n: along its position
// row to the nearest free one for left and right; for up and down to the nearest position
// row above or below that has a free position, at the one closest in column (the left one
// on a tie). 0 when no free position lies in that direction, and for the play key.
int NextFreePosition(int n, Key arrow);

// In words, for a screen reader, what the cursor stands on. A free position says what it
// would play: "Row 3, column 5: free. Your link would join the dots at (4, 3) and (6, 3)."
// The human's position is the move played there, since a press leaves the cursor on it and
// the computer's answer is its partner: "You linked the dots at (4, 3) and (6, 3); the
// computer answered, linking the crosses at (3, 4) and (5, 4)."
std::string DescribeCursor();

}  // namespace view
