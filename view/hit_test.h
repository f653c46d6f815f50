#pragma once

namespace view {

// The position whose diamond holds board pixel (X, Y), or 0. Any int coordinates give a
// defined answer.
int PositionAt(int X, int Y);

}  // namespace view
