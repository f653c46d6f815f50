#pragma once

namespace view {

// A box of board pixels x1..x2-1 by y1..y2-1: right and bottom edges exclusive, as the
// canvas takes its boxes.
struct BoardBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    constexpr bool IsEmpty() const { return x1 >= x2 || y1 >= y2; }
    friend constexpr bool operator==(BoardBox, BoardBox) = default;
};

}  // namespace view
