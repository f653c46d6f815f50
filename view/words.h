#pragma once

#include <string>

namespace view {

// In words, for a screen reader, what position n is, as the cursor reads it there: a free
// position what a play would lay, "Column 3, row 1: free; your link would go across."; the
// computer's its link, "Column 1, row 1: the computer's link, down."; the human's the move
// played there and the computer's answer, since a play leaves the cursor on it: "You played
// column 3, row 1, across; the computer answered at column 2, row 2, across." Places are the
// crossing point's column and row, 1 to 9 from the top-left corner; a link goes across
// (joining the marks left and right of it) or down (above and below).
std::string DescribePosition(int n);
// The words for the keyboard cursor's position.
std::string DescribeCursor();

}  // namespace view
