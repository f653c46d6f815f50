#include "view/hit_test.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "view/board_geometry.h"

namespace view {

int BoardPixel(double coordinate) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    const double floored = std::floor(coordinate);
    if (!(floored >= lowest)) {
        return std::numeric_limits<int>::min();
    }
    if (floored >= highest) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(floored);
}

// Quotients truncate toward zero, so the negative dividends near the two top corners give 0:
// that is what hands the top-left corner triangle to position 1 and the top-right one to
// position 5. The sums are formed in 64 bits so that no int coordinate can overflow them.
// The diamonds are squares turned by 45 degrees only because the cells are square, so one
// spacing serves both axes.
int PositionAt(int X, int Y) {
    assert(CellHeight > 0 && CellWidth == CellHeight);
    const std::int64_t h = CellHeight;
    const std::int64_t u = 2 * ((9 * h + Y - X) / (2 * h)) - 9;
    const std::int64_t v = 2 * ((std::int64_t{X} + Y - h) / (2 * h)) + 1;
    const std::int64_t a = (v - u) / 2;
    const std::int64_t b = u + a;
    if (1 <= a && a <= 9 && 0 <= b && b <= 8) {
        return static_cast<int>((a + 9 * b) / 2 + 1);
    }
    return 0;
}

}  // namespace view
