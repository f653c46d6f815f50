#pragma once

#include "game/indexed_from.h"
#include "game/lattice.h"

namespace game {

// A search lists each of the 30 crosses at most once, so 30 entries would do; the list has
// room for one per position, 41, as a margin that no search can reach.
inline constexpr int kVisitedCapacity = 41;

// The crosses entered by the last search, in the order entered: entries 1..VisitedCount.
extern IndexedFrom<LatticePoint, 1, kVisitedCapacity> VisitedNodes;
extern int VisitedCount;

// True when the computer's links join a cross of the top edge to one of the bottom edge.
bool ComputerHasWon();

// The deepest row of crosses (0 to 10) that the computer's links reach from the top edge; 10
// once they join top and bottom. It runs the win search and then puts the visited list back
// as the last win check left it.
int ComputerReach();

// Depth-first search from the cross at column x, row y (note: row first).
bool ReachesBottom(int y, int x);

// Whether the cross at column x, row y (note: column first) is in the visited list.
bool IsVisited(int x, int y);

}  // namespace game
