#include "view/pixel_buffer.h"

namespace view {

// A new surface is black: it is always painted whole before it is shown.
PixelBuffer::PixelBuffer(int width, int height, double devicePixelRatio)
    : width_(width),
      height_(height),
      devicePixelRatio_(devicePixelRatio),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Pack(0, 0, 0)) {}

}  // namespace view
