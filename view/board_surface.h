#pragma once

#include <memory>

#include "view/pixel_buffer.h"
#include "view/raster_canvas.h"

namespace view {

// The board's surface as both front ends keep it: the board's pixels at one device pixel
// ratio and the canvas that draws on them, made together.
class BoardSurface {
  public:
    // Whether the surface is made, and made for `ratio`.
    bool IsFor(double ratio) const;
    // A blank surface for the board at `ratio`, in place of the old one, which goes first, so
    // that the two are never held at once; it wants the full repaint. std::bad_alloc when its
    // pixels cannot be had, and then there is none.
    void Make(double ratio);

    bool IsMade() const { return canvas_ != nullptr; }
    RasterCanvas& Canvas() { return *canvas_; }
    PixelBuffer& Pixels() { return pixels_; }

  private:
    PixelBuffer pixels_;
    std::unique_ptr<RasterCanvas> canvas_;
};

}  // namespace view
