#pragma once

#include <cstdint>

namespace view {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kTeal{0, 128, 128};
// The keyboard cursor's mark, drawn over the board and never into it.
inline constexpr Rgb kWhite{255, 255, 255};

// The drawing operations the board needs, in board pixels. A line leaves out its end pixel;
// a rectangle or ellipse is given by a bounding box whose right and bottom edges are
// exclusive, outlined with the pen and filled with the brush. The brush is the board's own
// colour and is not the painter's to change.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void SetPenColour(Rgb colour) = 0;
    virtual void SetPenWidth(int width) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
};

}  // namespace view
