#pragma once

#include <cstdint>
#include <vector>

#include "view/board_box.h"
#include "view/canvas.h"
#include "view/device_target.h"
#include "view/pixel_buffer.h"

namespace view {

// The board canvas on a device target. Shapes are rasterised in board pixels by the rules of the
// Canvas interface, and each board pixel becomes one solid block of device pixels, so the
// board is exact at scale 1 and stays sharp, never blurred, at any other scale.
class RasterCanvas final : public Canvas {
  public:
    // target must take DeviceExtent(boardWidth) x DeviceExtent(boardHeight) device pixels at
    // its device pixel ratio. Drawing is clipped to the board.
    RasterCanvas(DeviceTarget& target, int boardWidth, int boardHeight, Rgb brush);

    static int DeviceExtent(int boardPixels, double devicePixelRatio);
    // A blank surface of the right size for a board at the given scale.
    static PixelBuffer MakeSurface(int boardWidth, int boardHeight, double devicePixelRatio);

    void SetPenColour(Rgb colour) override { penColour_ = colour; }
    void SetPenWidth(int width) override { penWidth_ = width; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;

    // Board pixels x1..x2-1, y1..y2-1: drawing reaches only this part of the board, as a
    // window system's paint request reaches only the area it asks to have painted.
    void SetClip(int x1, int y1, int x2, int y2);
    void ResetClip() { SetClip(0, 0, width_, height_); }

    // The board pixels drawn since the last call; empty when nothing was drawn.
    BoardBox TakeDrawnArea();

  private:
    // One row's run of ellipse pixels, begin..end-1, in board pixels from the box's corner.
    struct EllipseRun {
        int row, begin, end;
        bool outline;
    };
    const std::vector<EllipseRun>& EllipseRuns(int w, int h, int reach);
    void DrawLine(int x0, int y0, int x1, int y1);
    // Fills board pixels x1..x2-1, y1..y2-1, clipped to the clip box.
    void Fill(int x1, int y1, int x2, int y2, std::uint32_t colour);

    DeviceTarget& target_;
    int width_;
    int height_;
    std::vector<int> deviceEdgeX_;  // device column where board column i begins, i = 0..width
    std::vector<int> deviceEdgeY_;
    std::uint32_t brush_;
    BoardBox clip_;
    BoardBox drawn_;
    struct {
        int w = 0, h = 0, reach = 0;
        std::vector<EllipseRun> runs;
    } ellipseRuns_;
    Rgb penColour_ = kBlack;
    int penWidth_ = 1;
    int currentX_ = 0;
    int currentY_ = 0;
};

}  // namespace view
