#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include "game/lattice.h"
#include "game/tables.h"
#include "game/win.h"

// Independent answers about a board, from the players' links as segments of the lattice.
namespace reference {

class Components {
  public:
    Components() { std::iota(parent_.begin(), parent_.end(), 0); }
    int Find(int i) {
        return parent_[static_cast<std::size_t>(i)] == i
                   ? i
                   : parent_[static_cast<std::size_t>(i)] =
                         Find(parent_[static_cast<std::size_t>(i)]);
    }
    void Join(int a, int b) { parent_[static_cast<std::size_t>(Find(a))] = Find(b); }

  private:
    std::array<int, 121> parent_{};
};

inline int Index(game::LatticePoint p) {
    return p.y * 11 + p.x;
}

// Whether the links of the positions whose owner is `owner` join the two given edges.
inline bool Joins(const std::array<int, 42>& owners, int owner, bool topToBottom) {
    Components c;
    for (int n = 1; n <= game::kPositionCount; ++n) {
        if (owners[static_cast<std::size_t>(n)] == owner) {
            const game::LatticeSegment s =
                owner == game::kComputer ? game::ComputerLinkOf(n) : game::HumanLinkOf(n);
            c.Join(Index(s.from), Index(s.to));
        }
    }
    for (int a = 1; a <= 9; a += 2) {
        for (int b = 1; b <= 9; b += 2) {
            const game::LatticePoint start =
                topToBottom ? game::LatticePoint{a, 0} : game::LatticePoint{0, a};
            const game::LatticePoint end =
                topToBottom ? game::LatticePoint{b, 10} : game::LatticePoint{10, b};
            if (c.Find(Index(start)) == c.Find(Index(end))) {
                return true;
            }
        }
    }
    return false;
}

inline bool ComputerJoinsTopAndBottom(const std::array<int, 42>& owners) {
    return Joins(owners, game::kComputer, true);
}

inline bool HumanJoinsLeftAndRight(const std::array<int, 42>& owners) {
    return Joins(owners, game::kHuman, false);
}

// Which diamond holds a pixel, worked out from the diamonds' own inequalities; outside the
// box the two bands where truncating division still gives positions 1 and 5.
inline int ReferencePositionAt(std::int64_t X, std::int64_t Y) {
    const std::int64_t sum = X + Y;
    const std::int64_t difference = Y - X;
    int n = 0;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            if ((x + y) % 2 != 0) {
                continue;
            }
            ++n;  // positions run left to right along each row, rows top to bottom
            if (30 * (x + y) - 30 <= sum && sum < 30 * (x + y) + 30 &&
                30 * (y - x) - 30 <= difference && difference < 30 * (y - x) + 30) {
                return n;
            }
        }
    }
    if (-29 <= sum && sum <= 89 && -30 <= difference && difference <= 29) {
        return 1;
    }
    if (270 <= sum && sum <= 329 && -329 <= difference && difference <= -211) {
        return 5;
    }
    return 0;
}

// The 20 pairs of the computer's replies, lower position first, each with the dot that the
// human's links of its two positions share.
struct Pair {
    int low;
    int high;
    game::LatticePoint dot;
};
inline constexpr Pair kPairs[20] = {
    {2, 6, {2, 1}},   {3, 7, {4, 1}},   {4, 8, {6, 1}},   {5, 9, {8, 1}},   {10, 11, {2, 3}},
    {12, 16, {4, 3}}, {13, 17, {6, 3}}, {14, 18, {8, 3}}, {15, 19, {2, 5}}, {20, 21, {4, 5}},
    {22, 26, {6, 5}}, {23, 27, {8, 5}}, {24, 28, {2, 7}}, {25, 29, {4, 7}}, {30, 31, {6, 7}},
    {32, 36, {8, 7}}, {33, 37, {2, 9}}, {34, 38, {4, 9}}, {35, 39, {6, 9}}, {40, 41, {8, 9}}};

inline int ReferencePartner(int n) {
    for (const Pair& pair : kPairs) {
        if (pair.low == n) {
            return pair.high;
        }
        if (pair.high == n) {
            return pair.low;
        }
    }
    return 0;
}

// The game tables' owners as a plain array.
inline std::array<int, 42> Owners() {
    std::array<int, 42> owners{};
    for (int n = 1; n <= game::kPositionCount; ++n) {
        owners[static_cast<std::size_t>(n)] = game::PositionOwner[n];
    }
    return owners;
}

// The 20 pairs, each as its lower position first, from the table rather than the rule.
inline std::vector<std::array<int, 2>> Pairs() {
    std::vector<std::array<int, 2>> pairs;
    for (const Pair& pair : kPairs) {
        pairs.push_back({pair.low, pair.high});
    }
    return pairs;
}

}  // namespace reference
