/*
 * Holds the game's two tables, which a new game sets together so that they agree.
 */
#include "game/tables.h"

namespace game {

OwnerTable PositionOwner;
ComputerLinkGrid ComputerLinks;

void ResetGame() {
    PositionOwner[1] = kComputer;
    for (int n = 2; n <= kPositionCount; ++n) {
        PositionOwner[n] = kFree;
    }
    for (int y = ComputerLinks.first; y <= ComputerLinks.last; ++y) {
        ComputerLinks[y].Fill(0);
    }
    ComputerLinks[1][1] = 1;
}

void FlagComputerLink(int n) {
    const DecodedPosition d = DecodePosition(n);
    // Position 6 decodes to row 1, column 1, and so sets [2][2].
    ComputerLinks[d.row + 1][d.column + 1] = 1;
}

}  // namespace game
