/*
 * Turns lines, rectangles and ellipses given in board pixels into solid blocks of device pixels.
 * Each shape is cut into boxes that go through Fill, which clips them, adds them to the drawn area
 * and looks up their device edges. Those edges are worked out once, in the constructor, so a new
 * device pixel ratio needs a new canvas. The target is held by reference and must outlive the
 * canvas.
 */
#include "view/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace view {

namespace {

std::uint32_t Packed(Rgb c) {
    return PixelBuffer::Pack(c.red, c.green, c.blue);
}

std::vector<int> DeviceEdges(int boardPixels, double dpr) {
    // One entry more than there are pixels, because the last pixel needs a right edge too. At 1.5
    // the edges run 0, 1, 3, 4, 6: blocks are 1 or 2 wide, and neighbours share an edge, leaving
    // no gap or overlap.
    std::vector<int> edges(static_cast<std::size_t>(boardPixels) + 1);
    for (int i = 0; i <= boardPixels; ++i) {
        edges[static_cast<std::size_t>(i)] = RasterCanvas::DeviceExtent(i, dpr);
    }
    return edges;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

// Surface sizes and edge tables both come from this one rounding, so the last edge equals the
// surface's size. Rounding differently in one place could send a fill past the end, which
// PixelBuffer::FillDevice asserts against.
int RasterCanvas::DeviceExtent(int boardPixels, double devicePixelRatio) {
    // The small bias keeps products such as 20 x 1.15 from landing just below a whole number.
    return static_cast<int>(std::floor(boardPixels * devicePixelRatio + 1e-9));
}

PixelBuffer RasterCanvas::MakeSurface(int boardWidth, int boardHeight, double devicePixelRatio) {
    return PixelBuffer(DeviceExtent(boardWidth, devicePixelRatio),
                       DeviceExtent(boardHeight, devicePixelRatio), devicePixelRatio);
}

RasterCanvas::RasterCanvas(DeviceTarget& target, int boardWidth, int boardHeight, Rgb brush)
    : target_(target),
      width_(boardWidth),
      height_(boardHeight),
      deviceEdgeX_(DeviceEdges(boardWidth, target.DevicePixelRatio())),
      deviceEdgeY_(DeviceEdges(boardHeight, target.DevicePixelRatio())),
      brush_(Packed(brush)),
      clip_{0, 0, boardWidth, boardHeight} {}

void RasterCanvas::MoveTo(int x, int y) {
    currentX_ = x;
    currentY_ = y;
}

void RasterCanvas::LineTo(int x, int y) {
    // The end pixel is left unpainted and becomes the start of the next line, so a chain of calls
    // leaves its very last point open.
    DrawLine(currentX_, currentY_, x, y);
    MoveTo(x, y);
}

// The line covers every pixel from its start up to, not including, its end. A wide pen
// spreads each pixel across the line's minor axis, so lines along an axis have flat ends.
void RasterCanvas::DrawLine(int x0, int y0, int x1, int y1) {
    const std::uint32_t colour = Packed(penColour_);
    // The two add up to the pen width, with the odd pixel below or to the right: width 3 covers
    // y-1 to y+1, width 2 covers y and y+1. Width 0 still draws one pixel.
    const int before = (penWidth_ - 1) / 2;
    const int after = penWidth_ / 2 + 1;
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    if (dy == 0 && dx != 0) {
        // Going left, the excluded end is the low one: from 10 to 4 the fill starts at 5 and
        // covers 5 to 10.
        const int left = x0 < x1 ? x0 : x1 + 1;
        Fill(left, y0 - before, left + dx, y0 + after, colour);
        return;
    }
    if (dx == 0 && dy != 0) {
        const int top = y0 < y1 ? y0 : y1 + 1;
        Fill(x0 - before, top, x0 + after, top + dy, colour);
        return;
    }
    const bool alongX = dx >= dy;
    const int sx = Sign(x1 - x0);
    const int sy = Sign(y1 - y0);
    int error = dx - dy;
    int x = x0;
    int y = y0;
    // The test comes before the painting, so the end stays unpainted and a line of no length draws
    // nothing.
    while (x != x1 || y != y1) {
        if (alongX) {
            Fill(x, y - before, x + 1, y + after, colour);
        } else {
            Fill(x - before, y, x + after, y + 1, colour);
        }
        // Both tests use the error as it was before this step, so x and y can move together. From
        // (0, 0) to (4, 2) the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            x += sx;
        }
        if (twice < dx) {
            error += dx;
            y += sy;
        }
    }
}

// The outline lies inside the box, pen width pixels deep.
void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    const int w = std::max(penWidth_, 1);
    const std::uint32_t pen = Packed(penColour_);
    // With no room left between the borders the box is all outline: a pen of 3 fills a box 6 wide.
    // Going on would make the side bars overlap or the inside negative.
    if (right - left <= 2 * w || bottom - top <= 2 * w) {
        Fill(left, top, right, bottom, pen);
        return;
    }
    Fill(left, top, right, top + w, pen);
    Fill(left, bottom - w, right, bottom, pen);
    Fill(left, top + w, left + w, bottom - w, pen);
    Fill(right - w, top + w, right, bottom - w, pen);
    Fill(left + w, top + w, right - w, bottom - w, brush_);
}

// A board pixel belongs to the ellipse when its centre lies inside the ellipse inscribed in
// the box; it is outline when some pixel within pen width steps of it lies outside.
void RasterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int w = std::max(x1, x2) - left;
    const int h = std::max(y1, y2) - top;
    if (w == 0 || h == 0) {
        return;
    }
    const std::uint32_t pen = Packed(penColour_);
    // Runs count from the box's corner, so one kept shape serves ellipses anywhere on the board.
    for (const EllipseRun& run : EllipseRuns(w, h, std::max(penWidth_, 1))) {
        Fill(left + run.begin, top + run.row, left + run.end, top + run.row + 1,
             run.outline ? pen : brush_);
    }
}

// A board holds many ellipses of one size, so the shape of the last size asked for is kept.
const std::vector<RasterCanvas::EllipseRun>& RasterCanvas::EllipseRuns(int w, int h, int reach) {
    // The initial zeros never match, as Ellipse turns away empty boxes and passes a reach of at
    // least 1. The returned reference holds its runs until another size is asked for.
    if (ellipseRuns_.w == w && ellipseRuns_.h == h && ellipseRuns_.reach == reach) {
        return ellipseRuns_.runs;
    }
    const auto inside = [w, h](int i, int j) {
        if (i < 0 || j < 0 || i >= w || j >= h) {
            return false;
        }
        // Doubled distances from the middle keep pixel centres whole: a width of 4 gives -3, -1,
        // 1, 3. The products need 64 bits, since a 256 by 256 box already reaches 2 to the power
        // 32.
        const std::int64_t ex = 2 * i + 1 - w;
        const std::int64_t ey = 2 * j + 1 - h;
        const std::int64_t ww = std::int64_t{w} * w;
        const std::int64_t hh = std::int64_t{h} * h;
        return ex * ex * hh + ey * ey * ww <= ww * hh;
    };
    const auto onOutline = [&](int i, int j) {
        for (int di = -reach; di <= reach; ++di) {
            // Steps are counted along rows and columns, so the pixels tried form a diamond: reach
            // 1 tries the pixel and its four neighbours.
            const int rest = reach - std::abs(di);
            for (int dj = -rest; dj <= rest; ++dj) {
                if (!inside(i + di, j + dj)) {
                    return true;
                }
            }
        }
        return false;
    };
    ellipseRuns_ = {w, h, reach, {}};
    // Each row is a sequence of runs of one colour.
    for (int j = 0; j < h; ++j) {
        int i = 0;
        while (i < w) {
            if (!inside(i, j)) {
                ++i;
                continue;
            }
            // For a 4 by 4 box and reach 1, row 1 gives outline 0..0, brush 1..2 and outline 3..3.
            const bool outline = onOutline(i, j);
            int end = i + 1;
            while (end < w && inside(end, j) && onOutline(end, j) == outline) {
                ++end;
            }
            ellipseRuns_.runs.push_back({j, i, end, outline});
            i = end;
        }
    }
    return ellipseRuns_.runs;
}

void RasterCanvas::SetClip(int x1, int y1, int x2, int y2) {
    // Clamping to the board keeps Fill's lookups inside the edge tables, whatever box is asked
    // for.
    clip_ = {std::clamp(x1, 0, width_), std::clamp(y1, 0, height_), std::clamp(x2, 0, width_),
             std::clamp(y2, 0, height_)};
}

BoardBox RasterCanvas::TakeDrawnArea() {
    const BoardBox drawn = drawn_;
    drawn_ = {};
    return drawn;
}

void RasterCanvas::Fill(int x1, int y1, int x2, int y2, std::uint32_t colour) {
    x1 = std::max(x1, clip_.x1);
    y1 = std::max(y1, clip_.y1);
    x2 = std::min(x2, clip_.x2);
    y2 = std::min(y2, clip_.y2);
    if (x1 >= x2 || y1 >= y2) {
        return;
    }
    // This is one box around everything drawn since it was last taken, after clipping, so it can
    // hold untouched pixels: fills at columns 0..9 and 50..59 give 0..59. An empty box is
    // replaced, not joined.
    drawn_ = drawn_.IsEmpty() ? BoardBox{x1, y1, x2, y2}
                              : BoardBox{std::min(drawn_.x1, x1), std::min(drawn_.y1, y1),
                                         std::max(drawn_.x2, x2), std::max(drawn_.y2, y2)};
    target_.FillDevice(deviceEdgeX_[static_cast<std::size_t>(x1)],
                       deviceEdgeY_[static_cast<std::size_t>(y1)],
                       deviceEdgeX_[static_cast<std::size_t>(x2)],
                       deviceEdgeY_[static_cast<std::size_t>(y2)], colour);
}

}  // namespace view
