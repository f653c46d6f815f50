#pragma once

#include <string>

class TPaintBox;

// Makes the board and the About dialog's link known to assistive technology for what they
// are: the board a named, focusable canvas with one cell per position, the cell of the
// keyboard cursor focused and named with the cursor's words; the link a link whose action
// opens the home page. Called before the windows are made; safe to call more than once.
void InstallAccessibility();

// Tells assistive technology, when one listens and the board has the focus, what the inputs
// since the last call have to say (view::TakeAnnouncement): the focus moves to a cell of the
// focused position named with those words, which screen readers speak. Returns the words
// told, empty when there were none.
std::string AnnounceBoard(TPaintBox* board);
