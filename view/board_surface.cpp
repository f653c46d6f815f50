/*
 * Keeps pixels and canvas in step: IsFor tells whether they fit a ratio, Make replaces both.
 */
#include "view/board_surface.h"

#include "view/board_geometry.h"
#include "view/canvas.h"

namespace view {

bool BoardSurface::IsFor(double ratio) const {
    return canvas_ && pixels_.DevicePixelRatio() == ratio &&
           pixels_.Width() == RasterCanvas::DeviceExtent(kBoardPixels, ratio) &&
           pixels_.Height() == RasterCanvas::DeviceExtent(kBoardPixels, ratio);
}

void BoardSurface::Make(double ratio) {
    // The canvas goes first, so if MakeSurface throws, IsMade and IsFor both answer false.
    canvas_.reset();
    pixels_ = {};
    pixels_ = RasterCanvas::MakeSurface(kBoardPixels, kBoardPixels, ratio);
    canvas_ = std::make_unique<RasterCanvas>(pixels_, kBoardPixels, kBoardPixels, kTeal);
}

}  // namespace view
