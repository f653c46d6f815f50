/*
 * Puts positions, moves and the whole board into English sentences. It reads the game's tables as
 * they stand at the call and changes none of them. Small helpers supply the place, the direction
 * and the counts, and the Describe functions join them. Whether the computer has won is judged
 * here by ComputerReach, which searches its links afresh each time.
 */
#include "view/words.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/lattice.h"
#include "game/tables.h"
#include "game/turn.h"
#include "view/input.h"

namespace view {

namespace {

// The leading space lets it follow a finished sentence directly.
constexpr char kWinNote[] = " The computer has won; File, New Game starts again.";

// Texts are built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + string.
std::string Place(int n) {
    // The words start in lower case to fit inside a sentence; DescribePosition capitalises them
    // for its start.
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
    // The text must begin with a letter from a to z, as nothing checks it: 'c' becomes 'C' by
    // shifting the code.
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
        // The direction depends on who holds the position, so each owner has its own lookup; a
        // free one is told as the human's link.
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
    // The answer is worked out from n, not read from the owner table, so n must be the position
    // the human really played.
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
        // This also catches kPlay and kSummary, so pass arrow keys only.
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
    const int reach = ComputerReach();
    std::string out("You hold ");
    out += Links(LinksOf(game::kHuman));
    out += ", the computer ";
    out += std::to_string(LinksOf(game::kComputer));
    if (reach == game::kLatticeMax) {
        out += "; its links join the top edge to the bottom.";
        return out + kWinNote;
    }
    out += "; its links from the top edge reach row ";
    // Crosses lie on even rows and a link down is named by the row between them, hence the - 1:
    // reach 4 is told as row 3. Reach 0 stays 0.
    out += std::to_string(reach > 0 ? reach - 1 : 0);
    out += " of 9.";
    return out;
}

std::string WinNote() {
    return ComputerReach() == game::kLatticeMax ? kWinNote : "";
}

// A search from the top edge's crosses along the computer's links, by a list of crosses still
// to visit.
int ComputerReach() {
    std::array<std::array<bool, game::kLatticeMax + 1>, game::kLatticeMax + 1> seen{};
    std::vector<game::LatticePoint> todo;
    // The top edge counts as joined, so all five of its crosses are starting points.
    for (int x = 1; x <= 9; x += 2) {
        todo.push_back({x, 0});
        seen[0][static_cast<std::size_t>(x)] = true;
    }
    int deepest = 0;
    while (!todo.empty()) {
        const game::LatticePoint at = todo.back();
        todo.pop_back();
        deepest = std::max(deepest, at.y);
        // Neighbouring crosses are two apart and the link between them is at the midpoint: from
        // (3, 2) down to (3, 4) the entry read is ComputerLinks[3][3].
        for (const game::LatticePoint step :
             {game::LatticePoint{-2, 0}, game::LatticePoint{2, 0}, game::LatticePoint{0, -2},
              game::LatticePoint{0, 2}}) {
            const game::LatticePoint next{at.x + step.x, at.y + step.y};
            // The bounds come first because the two table lookups after them rely on them.
            if (next.x < 1 || next.x > 9 || next.y < 0 || next.y > game::kLatticeMax ||
                seen[static_cast<std::size_t>(next.y)][static_cast<std::size_t>(next.x)] ||
                game::ComputerLinks[at.y + step.y / 2][at.x + step.x / 2] != 1) {
                continue;
            }
            // Marking a cross when it is listed, not when it is visited, keeps it from being
            // listed twice. The visiting order doesn't matter, as just the greatest depth is kept.
            seen[static_cast<std::size_t>(next.y)][static_cast<std::size_t>(next.x)] = true;
            todo.push_back(next);
        }
    }
    return deepest;
}

}  // namespace view
