#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "view/image_canvas.h"

// The board widget. It keeps a persistent surface that takes every drawing the moment it is
// made, as a screen would, and shows that surface when Qt asks it to paint. OnPaint runs
// whenever the surface is made anew: on first showing and when the screen's scale changes.
class TPaintBox final : public QWidget {
    Q_OBJECT

  public:
    explicit TPaintBox(QWidget* parent);

    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
    std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)> OnMouseMove;

    // The canvas of the board at the widget's current scale, for drawing onto the board as it
    // stands: a surface made anew is repainted first.
    view::Canvas& BoardCanvas();
    // The same canvas for a drawing that covers the whole board, which needs no repaint first.
    view::Canvas& FreshCanvas();
    const QImage& Surface() const { return surface_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // True when the surface had to be made anew.
    bool EnsureSurface();

    QImage surface_;
    std::unique_ptr<view::ImageCanvas> canvas_;
};
