#pragma once

#include "view/canvas.h"

namespace view {

enum class PressOutcome { kIgnored, kPlayed, kComputerWins };

// A press at board pixel (X, Y): the human takes the free position there, the computer its
// partner, both links are drawn, and the computer's links are searched for a chain.
PressOutcome PlayPressAt(Canvas& canvas, int X, int Y);

}  // namespace view
