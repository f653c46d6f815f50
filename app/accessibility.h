#pragma once

class QWidget;

// Makes the board and the About dialog's link known to assistive technology for what they
// are: the board a named, focusable canvas whose description follows the keyboard cursor,
// the link a link whose action opens the home page. Safe to call more than once.
void InstallAccessibility();

// Tells assistive technology, when any listens, that the board's description has changed
// (the cursor moved, a move was played, a game began).
void AnnounceBoard(QWidget* board);
