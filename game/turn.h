#pragma once

namespace game {

// The computer's reply to the human's position n (2..41). The pairing is its own inverse and
// joins the two positions whose human links share a dot, so each move uses up one pair.
int PartnerOf(int n);

}  // namespace game
