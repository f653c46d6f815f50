#pragma once

class TPaintBox;

// Makes the board and the About dialog's link known to assistive technology for what they
// are: the board a named, focusable canvas with one cell per position, the cell of the
// keyboard cursor focused and named with the cursor's words; the link a link whose action
// opens the home page. Called before the windows are made; safe to call more than once.
void InstallAccessibility();

// What happened on the board, for AnnounceBoard.
enum class BoardNews { kInput, kNewGame };

// Tells assistive technology, when any listens and the board has the focus, where the
// keyboard cursor stands now, if that or its words changed, and always after a new game.
// Screen readers speak the focused cell's name as the focus moves to it.
void AnnounceBoard(TPaintBox* board, BoardNews news = BoardNews::kInput);
