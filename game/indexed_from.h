#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace game {

// A fixed array indexed First..Last, so that tables numbered from 1 (positions, the visited
// list) or with a gap at column 0 read exactly like the board's own numbering.
template <typename T, int First, int Last>
class IndexedFrom {
    static_assert(First <= Last);

  public:
    static constexpr int first = First;
    static constexpr int last = Last;

    constexpr T& operator[](int i) { return items_[Offset(i)]; }
    constexpr const T& operator[](int i) const { return items_[Offset(i)]; }

    constexpr void Fill(const T& value) { items_.fill(value); }

    friend constexpr bool operator==(const IndexedFrom&, const IndexedFrom&) = default;

  private:
    static constexpr std::size_t Offset(int i) {
        assert(First <= i && i <= Last);
        return static_cast<std::size_t>(i - First);
    }

    std::array<T, static_cast<std::size_t>(Last - First + 1)> items_{};
};

}  // namespace game
