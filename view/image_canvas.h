#pragma once

#include <QImage>
#include <vector>

#include "view/canvas.h"

namespace view {

// The board canvas on an image. Shapes are rasterised in board pixels by the rules of the
// Canvas interface, and each board pixel becomes one solid block of device pixels, so the
// board is exact at scale 1 and stays sharp, never blurred, at any other scale.
class ImageCanvas final : public Canvas {
  public:
    // image must be DeviceExtent(boardWidth) x DeviceExtent(boardHeight) device pixels at the
    // image's device pixel ratio, in Format_RGB32. Drawing is clipped to the board.
    ImageCanvas(QImage& image, int boardWidth, int boardHeight, Rgb brush);

    static int DeviceExtent(int boardPixels, double devicePixelRatio);
    // A blank image of the right size and format for a board at the given scale.
    static QImage MakeSurface(int boardWidth, int boardHeight, double devicePixelRatio);

    void SetPenColour(Rgb colour) override { penColour_ = colour; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    Rgb PenColour() const override { return penColour_; }
    int PenWidth() const override { return penWidth_; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;

    // Board pixels x1..x2-1, y1..y2-1: drawing reaches only this part of the board, as a
    // window system's paint request reaches only the area it asks to have painted.
    void SetClip(int x1, int y1, int x2, int y2);
    void ResetClip() { SetClip(0, 0, width_, height_); }

    // The board pixels drawn since the last call, as a box; empty when nothing was drawn.
    struct Area {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool IsEmpty() const { return x1 >= x2 || y1 >= y2; }
    };
    Area TakeDrawnArea();

  private:
    void DrawLine(int x0, int y0, int x1, int y1);
    // Fills board pixels x1..x2-1, y1..y2-1, clipped to the clip box.
    void Fill(int x1, int y1, int x2, int y2, QRgb colour);

    QImage& image_;
    int width_;
    int height_;
    std::vector<int> deviceEdgeX_;  // device column where board column i begins, i = 0..width
    std::vector<int> deviceEdgeY_;
    QRgb brush_;
    Area clip_;
    Area drawn_;
    Rgb penColour_ = kBlack;
    int penWidth_ = 1;
    int currentX_ = 0;
    int currentY_ = 0;
};

}  // namespace view
