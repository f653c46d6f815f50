#include "view/words.h"

#include <array>

#include "game/lattice.h"
#include "game/tables.h"
#include "game/turn.h"
#include "view/input.h"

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

int LinksOf(int owner) {
    int count = 0;
    for (int n = 1; n <= game::kPositionCount; ++n) {
        count += game::PositionOwner[n] == owner ? 1 : 0;
    }
    return count;
}

}  // namespace

std::string DescribePosition(int n) {
    std::string out = Capitalised(Place(n));
    switch (game::PositionOwner[n]) {
        case game::kHuman:
            out += ": your link, ";
            out += Way(game::HumanLinkOf(n));
            break;
        case game::kComputer:
            out += ": the computer's link, ";
            out += Way(game::ComputerLinkOf(n));
            break;
        default:
            out += ": free; your link would go ";
            out += Way(game::HumanLinkOf(n));
            break;
    }
    out += ".";
    return out;
}

std::string DescribeCursor() {
    return DescribePosition(FocusPosition()) + WinNote();
}

std::string DescribeMove(int n) {
    const int answer = game::PartnerOf(n);
    std::string out("You played ");
    out += Place(n);
    out += ", ";
    out += Way(game::HumanLinkOf(n));
    out += "; the computer answered at ";
    out += Place(answer);
    out += ", ";
    out += Way(game::ComputerLinkOf(answer));
    out += ".";
    return out;
}

std::string DescribeOpening() {
    std::string out("New game; the computer opened at ");
    out += Place(1);
    out += ", ";
    out += Way(game::ComputerLinkOf(1));
    out += ".";
    return out;
}

std::string DescribeBlocked(Key arrow) {
    switch (arrow) {
        case Key::kLeft:
            return "No free position to the left.";
        case Key::kRight:
            return "No free position to the right.";
        case Key::kUp:
            return "No free position above.";
        default:
            return "No free position below.";
    }
}

namespace {

std::string Links(int count) {
    std::string out = std::to_string(count);
    out += count == 1 ? " link" : " links";
    return out;
}

}  // namespace

std::string DescribeBoard() {
    std::string out("You hold ");
    out += Links(LinksOf(game::kHuman));
    out += ", the computer ";
    out += std::to_string(LinksOf(game::kComputer));
    const int reach = ComputerReach();
    if (reach == game::kLatticeMax) {
        out += "; its links join the top edge to the bottom.";
    } else {
        out += "; its links from the top edge reach row ";
        out += std::to_string(reach > 0 ? reach - 1 : 0);
        out += " of 9.";
    }
    return out + WinNote();
}

std::string WinNote() {
    return ComputerReach() == game::kLatticeMax
               ? " The computer has won; File, New Game starts again."
               : "";
}

// The crosses joined to the top edge, found row by row until nothing new is joined.
int ComputerReach() {
    std::array<std::array<bool, game::kLatticeMax + 1>, game::kLatticeMax + 1> joined{};
    for (int x = 1; x <= 9; x += 2) {
        joined[0][static_cast<std::size_t>(x)] = true;
    }
    const auto linked = [](int y, int x) { return game::ComputerLinks[y][x] == 1; };
    int deepest = 0;
    for (bool grew = true; grew;) {
        grew = false;
        for (int y = 0; y <= game::kLatticeMax; y += 2) {
            for (int x = 1; x <= 9; x += 2) {
                auto& here = joined[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (here) {
                    continue;
                }
                const auto at = [&](int yy, int xx) {
                    return joined[static_cast<std::size_t>(yy)][static_cast<std::size_t>(xx)];
                };
                here = (x >= 3 && linked(y, x - 1) && at(y, x - 2)) ||
                       (x <= 7 && linked(y, x + 1) && at(y, x + 2)) ||
                       (y >= 2 && linked(y - 1, x) && at(y - 2, x)) ||
                       (y <= 8 && linked(y + 1, x) && at(y + 2, x));
                grew = grew || here;
            }
        }
    }
    for (int y = 0; y <= game::kLatticeMax; y += 2) {
        for (int x = 1; x <= 9; x += 2) {
            if (joined[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
                deepest = y;
            }
        }
    }
    return deepest;
}

}  // namespace view
