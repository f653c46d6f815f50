#pragma once

#include <array>
#include <numeric>
#include <vector>

#include "game/lattice.h"
#include "game/tables.h"
#include "game/turn.h"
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

// The game tables' owners as a plain array.
inline std::array<int, 42> Owners() {
    std::array<int, 42> owners{};
    for (int n = 1; n <= game::kPositionCount; ++n) {
        owners[static_cast<std::size_t>(n)] = game::PositionOwner[n];
    }
    return owners;
}

// The human takes n, the computer its partner: what a press does to the tables.
inline void PlayMove(int n) {
    game::PositionOwner[n] = game::kHuman;
    const int m = game::PartnerOf(n);
    game::PositionOwner[m] = game::kComputer;
    game::FlagComputerLink(m);
}

// The 20 pairs, each as its lower position first.
inline std::vector<std::array<int, 2>> Pairs() {
    std::vector<std::array<int, 2>> pairs;
    for (int n = 2; n <= game::kPositionCount; ++n) {
        if (n < game::PartnerOf(n)) {
            pairs.push_back({n, game::PartnerOf(n)});
        }
    }
    return pairs;
}

}  // namespace reference
