#pragma once

namespace view {

// The position whose diamond holds board pixel (X, Y), or 0. Any int coordinates give a
// defined answer.
int PositionAt(int X, int Y);

// The board pixel that holds a coordinate of a pointer, which under screen scaling or in a
// browser is fractional and may lie far outside the board: the floor, clamped to the int
// range rather than converted with undefined behaviour (NaN gives the lowest).
int BoardPixel(double coordinate);

}  // namespace view
