#pragma once

#include "view/canvas.h"

namespace view {

// The board's one entry for input, shared by every front end: a front end turns its own
// events into these calls, then shows what was drawn and answers the outcome. The numbers of
// both enumerations are the web page's too (see web/veltor_web.cpp).

// What a press or a key did.
enum class PressOutcome { kIgnored = 0, kPlayed = 1, kComputerWins = 2 };

// The keys the board answers: the arrows move the keyboard cursor, play plays where it stands.
enum class Key { kLeft = 0, kRight = 1, kUp = 2, kDown = 3, kPlay = 4 };

// A press at board pixel (X, Y): the human takes the free position there, the computer its
// partner, both links are drawn, and the computer's links are searched for a chain.
PressOutcome PlayPressAt(Canvas& canvas, int X, int Y);

// The pointer moved to, or pressed at, board pixel (X, Y): the keyboard cursor hides, and
// the preview follows or the press plays.
void MovePointer(Canvas& canvas, int X, int Y);
PressOutcome PressPointer(Canvas& canvas, int X, int Y);

// A key, acted out as the pointer event that does the same at a crossing point. The first
// key only shows the cursor, on a free position: where it stands if that is free, else at
// StartPosition (a pointer move there). Then an arrow is a pointer move to the next free
// position that way (or, from a taken position with nothing free that way, to
// StartPosition), and play a press where the cursor is, if that is free.
PressOutcome PressKey(Canvas& canvas, Key key);

}  // namespace view
