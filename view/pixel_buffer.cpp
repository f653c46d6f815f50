#include "view/pixel_buffer.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace view {

// A new surface is black: it is always painted whole before it is shown.
PixelBuffer::PixelBuffer(int width, int height, double devicePixelRatio)
    : width_(width),
      height_(height),
      devicePixelRatio_(devicePixelRatio),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Pack(0, 0, 0)) {}

// The first row is filled pixel by pixel, the others are copies of it.
void PixelBuffer::FillDevice(int left, int top, int right, int bottom, std::uint32_t colour) {
    assert(0 <= left && right <= width_ && 0 <= top && bottom <= height_);
    if (left >= right || top >= bottom) {
        return;
    }
    const auto count = static_cast<std::size_t>(right - left);
    const std::uint32_t* first = Row(top) + left;
    std::fill_n(Row(top) + left, count, colour);
    for (int row = top + 1; row < bottom; ++row) {
        std::memcpy(Row(row) + left, first, count * sizeof(std::uint32_t));
    }
}

}  // namespace view
