#pragma once

#include <QImage>
#include <QMetaType>
#include <QtTest>
#include <cstdio>

#include "game/lattice.h"
#include "game/tables.h"
#include "view/board_painting.h"
#include "view/canvas.h"
#include "view/hover.h"
#include "view/keyboard.h"
#include "view/raster_canvas.h"

Q_DECLARE_METATYPE(game::LatticeSegment)
Q_DECLARE_METATYPE(view::Rgb)

namespace game {
inline char* toString(const LatticeSegment& s) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%d, %d) to (%d, %d)", s.from.x, s.from.y, s.to.x,
                  s.to.y);
    return qstrdup(buffer);
}
}  // namespace game

namespace view {
inline char* toString(const Rgb& c) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "rgb(%d, %d, %d)", c.red, c.green, c.blue);
    return qstrdup(buffer);
}
}  // namespace view

// The program's state before its windows are made: no preview drawn yet.
inline void ResetHoverState() {
    view::HoverCol = view::HoverRow = view::HoverX = view::HoverY = 0;
    view::CursorShown = false;
    view::CursorColumn = -1;
}

// The positions the human holds, in order.
inline QList<int> HumanPositions() {
    QList<int> out;
    for (int n = 1; n <= game::kPositionCount; ++n) {
        if (game::PositionOwner[n] == game::kHuman) {
            out << n;
        }
    }
    return out;
}

// The board pixel of position n's crossing point, where a pointer previews or plays it.
inline QPoint CrossingPixel(int n) {
    return {view::CrossingPixelX(n), view::CrossingPixelY(n)};
}

// The palette's colours as image pixels.
inline QRgb Pixel(view::Rgb c) {
    return qRgb(c.red, c.green, c.blue);
}

// The pixel buffer seen as an image, sharing its pixels.
inline QImage ImageOf(view::PixelBuffer& pixels) {
    QImage image(reinterpret_cast<uchar*>(pixels.Data()), pixels.Width(), pixels.Height(),
                 static_cast<qsizetype>(pixels.BytesPerLine()), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixels.DevicePixelRatio());
    return image;
}

// A 300 x 300 board surface with its canvas, on the game's 30-pixel lattice.
class BoardImage {
  public:
    explicit BoardImage(double devicePixelRatio = 1.0)
        : pixels(view::RasterCanvas::MakeSurface(view::kBoardPixels, view::kBoardPixels,
                                                 devicePixelRatio)),
          image(ImageOf(pixels)),
          canvas(pixels, view::kBoardPixels, view::kBoardPixels, view::kTeal) {
        view::UseGameCellSize();
    }
    BoardImage(const BoardImage&) = delete;
    BoardImage& operator=(const BoardImage&) = delete;

    // Fills the surface with one colour and sets the pen, ready for a single drawing.
    void Clear(QRgb ground, view::Rgb pen, int penWidth) {
        image.fill(ground);
        canvas.SetPenColour(pen);
        canvas.SetPenWidth(penWidth);
    }

    view::Rgb At(int x, int y) const {
        const QRgb p = image.pixel(x, y);
        return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                static_cast<std::uint8_t>(qBlue(p))};
    }

    view::PixelBuffer pixels;
    QImage image;  // the same pixels
    view::RasterCanvas canvas;
};

// Pixels of a small window of the image, one character per pixel: '#' black, '.' teal,
// 'r' red, 'g' lime, '?' anything else. Rows are separated by '|'.
inline QByteArray Picture(const BoardImage& board, int left, int top, int width, int height) {
    QByteArray out;
    for (int y = top; y < top + height; ++y) {
        if (y != top) {
            out += '|';
        }
        for (int x = left; x < left + width; ++x) {
            const view::Rgb c = board.At(x, y);
            out += c == view::kBlack  ? '#'
                   : c == view::kTeal ? '.'
                   : c == view::kRed  ? 'r'
                   : c == view::kLime ? 'g'
                                      : '?';
        }
    }
    return out;
}
