/*
 * Turns the state of the game into sentences for a screen reader. Positions become a column, a row
 * and a way, which fill the numbered places of a text from the table; counts and the computer's
 * reach do the same for the whole board. It keeps no state of its own, so the words fit the moment
 * of the call.
 */
#include "view/words.h"

#include <string_view>

#include "game/lattice.h"
#include "game/tables.h"
#include "game/turn.h"
#include "game/win.h"
#include "view/input.h"
#include "view/texts.h"

namespace view {

namespace {

// Ends in the same row mean the link runs sideways.
bool Across(game::LatticeSegment s) {
    return s.from.y == s.to.y;
}

// A text of the table whose first two values are position n's column and row.
std::string AtPlace(Text text, int n) {
    const game::LatticePoint p = game::DecodePosition(n).crossing;
    return Fill(TextOf(text), {std::to_string(p.x), std::to_string(p.y)});
}

// "column 3, row 1, across": a place and the way of a link through it.
std::string PlaceAndWay(int n, game::LatticeSegment link) {
    return AtPlace(Across(link) ? Text::kPlaceAcross : Text::kPlaceDown, n);
}

// Positions are numbered from 1, so the loop takes in kPositionCount itself and leaves entry 0
// out.
int LinksOf(int owner) {
    int count = 0;
    for (int n = 1; n <= game::kPositionCount; ++n) {
        count += game::PositionOwner[n] == owner ? 1 : 0;
    }
    return count;
}

// The leading space lets callers append the note straight to a finished sentence; with no win,
// nothing is added.
std::string WinNoteIf(bool won) {
    if (!won) {
        return {};
    }
    std::string out(" ");
    out += TextOf(Text::kWinNote);
    return out;
}

}  // namespace

std::string DescribePosition(int n) {
    // The owner table is indexed unchecked, so n must be a valid position. The way is taken from
    // the owner's own link; a free position is told by the link the player would get there.
    switch (game::PositionOwner[n]) {
        case game::kHuman:
            return AtPlace(Across(game::HumanLinkOf(n)) ? Text::kHumanAcross : Text::kHumanDown, n);
        case game::kComputer:
            return AtPlace(
                Across(game::ComputerLinkOf(n)) ? Text::kComputerAcross : Text::kComputerDown, n);
        default:
            return AtPlace(Across(game::HumanLinkOf(n)) ? Text::kFreeAcross : Text::kFreeDown, n);
    }
}

std::string DescribeCursor() {
    return DescribePosition(FocusPosition()) + WinNote();
}

std::string DescribeMove(int n) {
    // The reply is worked out from n by PartnerOf, not read from the board.
    const int answer = game::PartnerOf(n);
    return Fill(TextOf(Text::kMove), {PlaceAndWay(n, game::HumanLinkOf(n)),
                                      PlaceAndWay(answer, game::ComputerLinkOf(answer))});
}

std::string DescribeOpening() {
    // Position 1 is fixed here as the computer's opening and has to agree with the move the game
    // makes.
    return Fill(TextOf(Text::kOpening), {PlaceAndWay(1, game::ComputerLinkOf(1))});
}

std::string DescribeBlocked(Key arrow) {
    switch (arrow) {
        case Key::kLeft:
            return std::string(TextOf(Text::kNoneLeft));
        case Key::kRight:
            return std::string(TextOf(Text::kNoneRight));
        case Key::kUp:
            return std::string(TextOf(Text::kNoneAbove));
        // Any key but left, right and up ends here, so only arrows should be passed.
        default:
            return std::string(TextOf(Text::kNoneBelow));
    }
}

std::string DescribeFullBoard() {
    return std::string(TextOf(Text::kNoneLeftAtAll)) + WinNote();
}

std::string DescribeBoard() {
    const int reach = game::ComputerReach();
    const std::string human = Links(LinksOf(game::kHuman));
    const std::string computer = std::to_string(LinksOf(game::kComputer));
    if (reach == game::kLatticeMax) {
        return Fill(TextOf(Text::kHeldJoin), {human, computer}) + WinNoteIf(true);
    }
    // The reach is told less one: 4 is told as 3, while 0 stays 0 instead of becoming -1.
    return Fill(TextOf(Text::kHeldReach),
                {human, computer, std::to_string(reach > 0 ? reach - 1 : 0)});
}

std::string WinNote() {
    return WinNoteIf(game::ComputerReach() == game::kLatticeMax);
}

}  // namespace view
