#pragma once

// The board is an 11 x 11 lattice: dots (x even, y odd) belong to the human, crosses (x odd,
// y even) to the computer, and the 41 crossing points between them (1 <= x, y <= 9, x + y even)
// are the positions, numbered 1..41 left to right and top to bottom. 0 means no position.

namespace game {

inline constexpr int kPositionCount = 41;
inline constexpr int kLatticeMax = 10;

struct LatticePoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(LatticePoint, LatticePoint) = default;
};

// A link, from its left or top end to its right or bottom end.
struct LatticeSegment {
    LatticePoint from;
    LatticePoint to;
    friend constexpr bool operator==(LatticeSegment, LatticeSegment) = default;
};

struct DecodedPosition {
    int slot = 0;    // n - 1
    int row = 0;     // position row r, 0..8
    int column = 0;  // position column c, 0..8
    LatticePoint crossing;
};

// n must be 1..41.
constexpr DecodedPosition DecodePosition(int n) {
    const int slot = n - 1;
    const int row = 2 * slot / 9;
    const int column = 2 * slot % 9;
    return {slot, row, column, {column + 1, row + 1}};
}

// The converse of DecodePosition for a crossing point.
constexpr int PositionOfCrossing(LatticePoint p) {
    return (9 * (p.y - 1) + p.x - 1) / 2 + 1;
}

constexpr LatticeSegment HorizontalSegment(int row, int column) {
    return {{column, row + 1}, {column + 2, row + 1}};
}

constexpr LatticeSegment VerticalSegment(int row, int column) {
    return {{column + 1, row}, {column + 1, row + 2}};
}

// The human's link joins two dots: horizontal on even position rows, vertical on odd ones.
constexpr LatticeSegment HumanSegment(int row, int column) {
    return row % 2 == 0 ? HorizontalSegment(row, column) : VerticalSegment(row, column);
}

// The computer's link joins two crosses, perpendicular to the human's.
constexpr LatticeSegment ComputerSegment(int row, int column) {
    return row % 2 == 0 ? VerticalSegment(row, column) : HorizontalSegment(row, column);
}

constexpr LatticeSegment HumanLinkOf(int n) {
    const DecodedPosition d = DecodePosition(n);
    return HumanSegment(d.row, d.column);
}

constexpr LatticeSegment ComputerLinkOf(int n) {
    const DecodedPosition d = DecodePosition(n);
    return ComputerSegment(d.row, d.column);
}

}  // namespace game
