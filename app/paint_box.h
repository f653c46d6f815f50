#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "view/image_canvas.h"

class QRegion;

// The board widget. Once anything is drawn on the board outside a paint, it keeps a
// persistent surface that takes every drawing the moment it is made, as a screen would, and
// its paint event only shows that surface. The full repaint (OnPaint) runs when the window
// system asks for the board to be painted (PaintRequested) and when the surface has to be
// made anew, at first use or on a screen of another scale. Until that first use the board is
// its full repaint and nothing else, so the paint event draws that straight to the window and
// no surface is kept.
class TPaintBox final : public QWidget {
    Q_OBJECT

  public:
    explicit TPaintBox(QWidget* parent);

    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
    std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)> OnMouseMove;
    // A key pressed while the board has the focus; false when the board does not use it.
    std::function<bool(int, Qt::KeyboardModifiers)> OnKeyDown;

    // The canvas of the board as it stands, at the widget's current scale; a surface made
    // anew gets the full repaint first.
    view::Canvas& BoardCanvas();
    // The same canvas for a drawing that covers the whole board, so a surface made anew is
    // not painted first. During a paint without a surface, the window's own.
    view::Canvas& WholeBoardCanvas();
    // Puts what was drawn since the last call on the screen, and only that.
    void ShowDrawing();
    // A paint request of the window system for `region` (widget coordinates): the full
    // repaint runs, drawing only inside the region, and the result is shown.
    void PaintRequested(const QRegion& region);

    // The board's pixels, making the surface if there is none yet.
    const QImage& Surface();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The board drawn whole from the tables straight onto the paint device, with no surface.
    void PaintStraight(view::DeviceTarget& target);
    // True when the surface had to be made anew (first use, another scale); it is then blank.
    bool MakeSurfaceIfStale();

    view::PixelBuffer pixels_;
    QImage surface_;  // the same pixels, as Qt paints them
    std::unique_ptr<view::ImageCanvas> canvas_;
    view::Canvas* paintCanvas_ = nullptr;  // the window's canvas while a paint draws on it
};
