#include "view/keyboard.h"

#include <cstdlib>

#include "game/lattice.h"
#include "game/tables.h"
#include "game/turn.h"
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

int CursorPosition() {
    return game::PositionOfCrossing({HoverCol + 1, HoverRow + 1});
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
std::string Point(game::LatticePoint p) {
    std::string out("(");
    out += std::to_string(p.x);
    out += ", ";
    out += std::to_string(p.y);
    out += ")";
    return out;
}

std::string Ends(game::LatticeSegment s) {
    std::string out = Point(s.from);
    out += " and ";
    out += Point(s.to);
    return out;
}

}  // namespace

std::string DescribeCursor() {
    const int n = CursorPosition();
    std::string out;
    if (game::PositionOwner[n] == game::kHuman) {
        out = "You linked the dots at ";
        out += Ends(game::HumanLinkOf(n));
        out += "; the computer answered, linking the crosses at ";
        out += Ends(game::ComputerLinkOf(game::PartnerOf(n)));
        out += ".";
        return out;
    }
    const game::LatticePoint p = game::DecodePosition(n).crossing;
    out = "Row ";
    out += std::to_string(p.y);
    out += ", column ";
    out += std::to_string(p.x);
    if (game::PositionOwner[n] == game::kFree) {
        out += ": free. Your link would join the dots at ";
        out += Ends(game::HumanLinkOf(n));
    } else {
        out += ": the computer's, linking the crosses at ";
        out += Ends(game::ComputerLinkOf(n));
    }
    out += ".";
    return out;
}

}  // namespace view
