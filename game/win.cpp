#include "game/win.h"

#include <cassert>

#include "game/lattice.h"
#include "game/tables.h"

namespace game {

IndexedFrom<LatticePoint, 1, kVisitedCapacity> VisitedNodes;
int VisitedCount = 0;

namespace {

void Visit(int x, int y) {
    assert(VisitedCount < kVisitedCapacity);
    ++VisitedCount;
    VisitedNodes[VisitedCount] = {x, y};
}

// The neighbour is searched only while no chain has been found yet, and only when it is
// not listed already: the five searches share one list, so no cross is entered twice.
bool SearchOnward(bool found, int neighbourX, int neighbourY) {
    if (found || IsVisited(neighbourX, neighbourY)) {
        return found;
    }
    return ReachesBottom(neighbourY, neighbourX);
}

}  // namespace

bool ComputerHasWon() {
    VisitedCount = 0;
    for (int x = 1; x <= 9; x += 2) {
        if (ReachesBottom(0, x)) {
            return true;
        }
    }
    return false;
}

// A search that finds no chain enters every cross the top edge's links reach, so the deepest
// of them is in the visited list.
int ComputerReach() {
    const auto visited = VisitedNodes;
    const int visitedCount = VisitedCount;
    int deepest = kLatticeMax;
    if (!ComputerHasWon()) {
        deepest = 0;
        for (int i = 1; i <= VisitedCount; ++i) {
            deepest = VisitedNodes[i].y > deepest ? VisitedNodes[i].y : deepest;
        }
    }
    VisitedNodes = visited;
    VisitedCount = visitedCount;
    return deepest;
}

bool ReachesBottom(int y, int x) {
    if (!IsVisited(x, y)) {
        Visit(x, y);
    }
    if (y == kLatticeMax) {
        return true;
    }
    bool found = false;
    // Each bound is tested before its flag is read, which keeps every read inside the grid.
    if (x < 8 && ComputerLinks[y][x + 1] != 0) {
        found = SearchOnward(found, x + 2, y);
    }
    if (x > 2 && ComputerLinks[y][x - 1] != 0) {
        found = SearchOnward(found, x - 2, y);
    }
    if (y > 1 && ComputerLinks[y - 1][x] != 0) {
        found = SearchOnward(found, x, y - 2);
    }
    if (y < 9 && ComputerLinks[y + 1][x] != 0) {
        found = SearchOnward(found, x, y + 2);
    }
    return found;
}

bool IsVisited(int x, int y) {
    for (int i = 1; i <= VisitedCount; ++i) {
        if (VisitedNodes[i] == LatticePoint{x, y}) {
            return true;
        }
    }
    return false;
}

}  // namespace game
