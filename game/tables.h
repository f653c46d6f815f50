#pragma once

#include "game/indexed_from.h"
#include "game/lattice.h"

namespace game {

enum Owner : int { kFree = 0, kComputer = 1, kHuman = 2 };

// Owner code of each position 1..41.
using OwnerTable = IndexedFrom<int, 1, kPositionCount>;
// [y][x] is 1 where the computer holds the position at crossing point (x, y); y = 0..10,
// x = 1..9. The win search walks the computer's links through it.
using ComputerLinkGrid = IndexedFrom<IndexedFrom<int, 1, 9>, 0, kLatticeMax>;

extern OwnerTable PositionOwner;
extern ComputerLinkGrid ComputerLinks;

// A fresh game: the computer's opening link at position 1, everything else free.
void ResetGame();

// Marks the computer's link through position n in ComputerLinks.
void FlagComputerLink(int n);

}  // namespace game
