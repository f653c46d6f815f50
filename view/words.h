#pragma once

#include <string>

#include "view/key.h"

namespace view {

// The board in words, for a screen reader. Places are a crossing point's column and row, 1 to
// 9 from the top-left corner; a link goes across (joining the marks left and right of it) or
// down (above and below).

// What position n holds: "Column 3, row 1: free; your link would go across.", "Column 3,
// row 1: your link, across." or "Column 1, row 1: the computer's link, down."
std::string DescribePosition(int n);
// The words of the cell that has the focus (FocusPosition), and, once the computer has won,
// what to do next.
std::string DescribeCursor();
// The news of a play at n: "You played column 3, row 1, across; the computer answered at
// column 2, row 2, across."
std::string DescribeMove(int n);
// The news of a new game: "New game; the computer opened at column 1, row 1, down."
std::string DescribeOpening();
// An arrow that finds no free position that way: "No free position to the right."
std::string DescribeBlocked(Key arrow);
// An arrow on a board with no free position left.
std::string DescribeFullBoard();
// The whole board in one sentence: how many links each side holds and how far down the
// computer's links from the top edge reach.
std::string DescribeBoard();
// " The computer has won; File, New Game starts again." once it has, else nothing.
std::string WinNote();

}  // namespace view
