#include "view/words.h"

#include "game/lattice.h"
#include "game/tables.h"
#include "game/turn.h"
#include "view/keyboard.h"

namespace view {

namespace {

// Texts are built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + string.
std::string Place(int n) {
    const game::LatticePoint p = game::DecodePosition(n).crossing;
    std::string out("column ");
    out += std::to_string(p.x);
    out += ", row ";
    out += std::to_string(p.y);
    return out;
}

const char* Way(game::LatticeSegment s) {
    return s.from.y == s.to.y ? "across" : "down";
}

std::string Capitalised(std::string text) {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::string DescribePosition(int n) {
    std::string out;
    switch (game::PositionOwner[n]) {
        case game::kHuman:
            out = "You played ";
            out += Place(n);
            out += ", ";
            out += Way(game::HumanLinkOf(n));
            out += "; the computer answered at ";
            out += Place(game::PartnerOf(n));
            out += ", ";
            out += Way(game::ComputerLinkOf(game::PartnerOf(n)));
            break;
        case game::kComputer:
            out = Capitalised(Place(n));
            out += ": the computer's link, ";
            out += Way(game::ComputerLinkOf(n));
            break;
        default:
            out = Capitalised(Place(n));
            out += ": free; your link would go ";
            out += Way(game::HumanLinkOf(n));
            break;
    }
    out += ".";
    return out;
}

std::string DescribeCursor() {
    return DescribePosition(CursorPosition());
}

}  // namespace view
