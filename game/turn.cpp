/*
 * Plays moves through a fixed pairing of positions 2..41, where taking one hands its partner to
 * the computer, so the human's positions alone determine a whole board, and restoring one is a
 * replay of them in ascending order once the check has passed.
 */
#include "game/turn.h"

#include <cassert>

#include "game/tables.h"

namespace game {

int PartnerOf(int n) {
    assert(2 <= n && n <= 41);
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

bool ReachedByPlay(const OwnerTable& owners) {
    if (owners[1] != kComputer) {
        return false;
    }
    for (int n = 2; n <= kPositionCount; ++n) {
        // The sum below is not enough by itself: owners of 4 and -1 also add up to 3, as a true
        // pair's 1 and 2 do.
        if (owners[n] < kFree || owners[n] > kHuman) {
            return false;
        }
        const int partner = owners[PartnerOf(n)];
        const bool pairTaken = owners[n] != kFree || partner != kFree;
        if (pairTaken && owners[n] + partner != kComputer + kHuman) {
            return false;
        }
    }
    return true;
}

bool RestoreBoard(const OwnerTable& owners) {
    if (!ReachedByPlay(owners)) {
        return false;
    }
    ResetGame();
    for (int n = 2; n <= kPositionCount; ++n) {
        if (owners[n] == kHuman) {
            PlayMove(n);
        }
    }
    return true;
}

}  // namespace game
