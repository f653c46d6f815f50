#include "view/keyboard.h"

#include <cstdlib>

#include "game/lattice.h"
#include "game/tables.h"
#include "game/turn.h"
#include "view/board_painting.h"
#include "view/hover.h"

namespace view {

namespace {

constexpr int kCentre = 21;
constexpr int kRows = 9;

bool IsFree(int n) {
    return game::PositionOwner[n] == game::kFree;
}

// The free position of position row r whose column is closest to `column`; with `only` set,
// only columns on that side count (-1 left of it, +1 right of it). 0 when there is none.
int ClosestFreeInRow(int row, int column, int only) {
    int best = 0;
    int bestDistance = 0;
    for (int n = 1; n <= game::kPositionCount; ++n) {
        const game::DecodedPosition d = game::DecodePosition(n);
        const int offset = d.column - column;
        if (d.row != row || !IsFree(n) || (only != 0 && offset * only <= 0)) {
            continue;
        }
        // Positions run left to right, so the first found of two equally close is the left.
        if (best == 0 || std::abs(offset) < bestDistance) {
            best = n;
            bestDistance = std::abs(offset);
        }
    }
    return best;
}

int Distance(int a, int b) {
    const game::LatticePoint p = game::DecodePosition(a).crossing;
    const game::LatticePoint q = game::DecodePosition(b).crossing;
    return std::abs(p.x - q.x) + std::abs(p.y - q.y);
}

}  // namespace

bool CursorShown = false;

int CursorPosition() {
    return game::PositionOfCrossing({HoverCol + 1, HoverRow + 1});
}

MarkBox CursorMark() {
    constexpr int reach = 8;
    const int n = CursorPosition();
    const int x = CrossingPixelX(n);
    const int y = CrossingPixelY(n);
    return {x - reach, y - reach, x + reach + 1, y + reach + 1};
}

int StartPosition() {
    int best = 0;
    for (int n = 1; n <= game::kPositionCount; ++n) {
        if (IsFree(n) && (best == 0 || Distance(n, kCentre) < Distance(best, kCentre))) {
            best = n;
        }
    }
    return best;
}

int NextFreePosition(int n, Key arrow) {
    const game::DecodedPosition from = game::DecodePosition(n);
    switch (arrow) {
        case Key::kLeft:
            return ClosestFreeInRow(from.row, from.column, -1);
        case Key::kRight:
            return ClosestFreeInRow(from.row, from.column, +1);
        case Key::kPlay:
            return 0;
        case Key::kUp:
        case Key::kDown: {
            const int step = arrow == Key::kUp ? -1 : +1;
            for (int row = from.row + step; 0 <= row && row < kRows; row += step) {
                if (const int found = ClosestFreeInRow(row, from.column, 0); found != 0) {
                    return found;
                }
            }
            return 0;
        }
    }
    return 0;
}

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
