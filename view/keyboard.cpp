#include "view/keyboard.h"

#include <cstdlib>

#include "game/lattice.h"
#include "game/tables.h"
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

int NextFreePosition(int n, Direction direction) {
    const game::DecodedPosition from = game::DecodePosition(n);
    switch (direction) {
        case Direction::kLeft:
            return ClosestFreeInRow(from.row, from.column, -1);
        case Direction::kRight:
            return ClosestFreeInRow(from.row, from.column, +1);
        case Direction::kUp:
        case Direction::kDown: {
            const int step = direction == Direction::kUp ? -1 : +1;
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

std::string Point(game::LatticePoint p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::string Ends(game::LatticeSegment s) {
    return Point(s.from) + " and " + Point(s.to);
}

}  // namespace

std::string DescribePosition(int n) {
    const game::LatticePoint p = game::DecodePosition(n).crossing;
    const std::string where = "Row " + std::to_string(p.y) + ", column " + std::to_string(p.x);
    switch (game::PositionOwner[n]) {
        case game::kFree:
            return where + ": free. Your link would join the dots at " +
                   Ends(game::HumanLinkOf(n)) + ".";
        case game::kHuman:
            return where + ": yours, linking the dots at " + Ends(game::HumanLinkOf(n)) + ".";
        default:
            return where + ": the computer's, linking the crosses at " +
                   Ends(game::ComputerLinkOf(n)) + ".";
    }
}

std::string DescribeMove(int human, int computer) {
    return "You linked the dots at " + Ends(game::HumanLinkOf(human)) +
           "; the computer answered, linking the crosses at " +
           Ends(game::ComputerLinkOf(computer)) + ".";
}

int CrossingPixelX(int n) {
    return PixelX(game::DecodePosition(n).crossing.x);
}

int CrossingPixelY(int n) {
    return PixelY(game::DecodePosition(n).crossing.y);
}

}  // namespace view
