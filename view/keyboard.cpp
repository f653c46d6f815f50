/*
 * Finds where the keyboard cursor stands and where an arrow key would take it, and draws its mark.
 * The position is worked out from the hover state, which nothing here changes: NextFreePosition
 * just returns the target, with 0 for no move. The searches scan position numbers in rising order
 * and replace a find only by a strictly closer one, which settles ties.
 */
#include "view/keyboard.h"

#include <cstdlib>

#include "game/lattice.h"
#include "game/tables.h"
#include "view/board_painting.h"
#include "view/hover.h"
#include "view/pixel_buffer.h"
#include "view/raster_canvas.h"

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
        // The product is positive just when the offset has the sign of `only`. It is 0 in the
        // cursor's own column, so a sideways move can't return the position it started from.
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
int CursorColumn = -1;

int CursorPosition() {
    // The hover state counts columns and rows from 0, crossing points from 1.
    return game::PositionOfCrossing({HoverCol + 1, HoverRow + 1});
}

BoardBox CursorMark() {
    constexpr int reach = 8;
    const int n = CursorPosition();
    const int x = CrossingPixelX(n);
    const int y = CrossingPixelY(n);
    // Right and bottom are exclusive, so the + 1 makes the box 17 pixels wide with the crossing
    // pixel in the middle: 100 gives 92 up to 109.
    return {x - reach, y - reach, x + reach + 1, y + reach + 1};
}

void DrawCursorMark(DeviceTarget& target, BoardBox mark) {
    const double ratio = target.DevicePixelRatio();
    // Edges are converted, not widths, so a bar's thickness can vary by a device pixel: at ratio
    // 1.25, columns 92 to 94 become 115 to 117, but 94 to 96 become 117 to 120.
    const auto device = [ratio](int v) { return RasterCanvas::DeviceExtent(v, ratio); };
    const auto fill = [&](int x1, int y1, int x2, int y2) {
        target.FillDevice(device(x1), device(y1), device(x2), device(y2),
                          PixelBuffer::Pack(kWhite.red, kWhite.green, kWhite.blue));
    };
    const auto [left, top, right, bottom] = mark;
    const int t = kMarkThickness;
    fill(left, top, right, top + t);
    fill(left, bottom - t, right, bottom);
    fill(left, top + t, left + t, bottom - t);
    fill(right - t, top + t, right, bottom - t);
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

int NextFreePosition(int n, Key arrow, int column) {
    const game::DecodedPosition from = game::DecodePosition(n);
    switch (arrow) {
        case Key::kLeft:
            return ClosestFreeInRow(from.row, from.column, -1);
        case Key::kRight:
            return ClosestFreeInRow(from.row, from.column, +1);
        case Key::kPlay:
        case Key::kSummary:
            return 0;
        case Key::kUp:
        case Key::kDown: {
            const int step = arrow == Key::kUp ? -1 : +1;
            // Full rows are passed over: from row 3, Up tries 2, 1 and 0. The search aims at
            // `column`, not at from.column, so a sideways shift in one row doesn't build up over
            // several presses.
            for (int row = from.row + step; 0 <= row && row < kRows; row += step) {
                if (const int found = ClosestFreeInRow(row, column, 0); found != 0) {
                    return found;
                }
            }
            return 0;
        }
    }
    return 0;
}

}  // namespace view
