#pragma once

#include "game/tables.h"

namespace game {

// The computer's reply to the human's position n (2..41). The pairing is its own inverse and
// joins the two positions whose human links share a dot, so each move uses up one pair.
int PartnerOf(int n);

// The human's move at free position n (2..41): n becomes the human's, its partner the
// computer's, flagged in ComputerLinks for the win search. Returns the partner, which is
// always free, since each move takes both positions of one pair.
int PlayMove(int n);

// Whether play reaches a board: the opening link and then some moves, each taking one pair,
// one position the human's and its partner the computer's.
bool ReachedByPlay(const OwnerTable& owners);

// Puts back a board that play reaches, as the moves that made it would have left the tables.
// False, and nothing changed, for a board no game reaches.
bool RestoreBoard(const OwnerTable& owners);

}  // namespace game
