/*
 * Answers each human move at once with the paired position.
 */
#include "game/turn.h"

#include <cassert>

#include "game/tables.h"

namespace game {

int PartnerOf(int n) {
    assert(2 <= n && n <= 41);
    // The last digit decides: 2 to 5 pair with 6 to 9, so 12 gives 16 and 16 gives 12.
    switch (n % 10) {
        case 0:
            return n + 1;
        case 1:
            return n - 1;
        case 2:
        case 3:
        case 4:
        case 5:
            return n + 4;
        default:
            return n - 4;
    }
}

int PlayMove(int n) {
    assert(PositionOwner[n] == kFree);
    PositionOwner[n] = kHuman;
    const int m = PartnerOf(n);
    PositionOwner[m] = kComputer;
    FlagComputerLink(m);
    return m;
}

}  // namespace game
