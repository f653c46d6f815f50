#pragma once

#include "game/lattice.h"

namespace view {

// The lattice spacing in pixels, square: the game window sets both to kCellPixels when it
// is created, before the board is first drawn or hit.
extern int CellWidth;
extern int CellHeight;

inline constexpr int kCellPixels = 30;
// Sets both to kCellPixels.
void UseGameCellSize();
// The board spans the lattice from point 0 to point 10 in each direction; the points at 10
// lie just outside it.
inline constexpr int kBoardPixels = game::kLatticeMax * kCellPixels;

}  // namespace view
