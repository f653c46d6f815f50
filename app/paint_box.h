#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "view/board_box.h"
#include "view/board_surface.h"

class QRegion;
class QWindow;

// The board widget. It keeps one surface, the board's pixels at the widget's scale, that
// takes every drawing the moment it is made, as a screen would; its paint event only shows
// that surface. The full repaint (OnPaint) runs when the window system asks for the board to
// be painted (an exposure of its window), drawing only inside the area asked for, and when
// the surface is made anew: at the first paint, or on a screen of another scale.
class TPaintBox final : public QWidget {
    Q_OBJECT

  public:
    explicit TPaintBox(QWidget* parent);

    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
    std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)> OnMouseMove;
    // A key pressed while the board has the focus, and whether it is a held key's repeat;
    // false when the board does not use it.
    std::function<bool(int, Qt::KeyboardModifiers, bool)> OnKeyDown;
    // A key let go (not a held key's repeat), and the board losing and gaining the focus.
    std::function<void(int)> OnKeyUp;
    std::function<void()> OnExit;
    std::function<void()> OnEnter;

    // The board's canvas, on a surface that is first made anew, and given the full repaint,
    // when it no longer fits the widget (the first use, another scale).
    view::Canvas& UpToDateCanvas();
    // Puts what was drawn since the last call on the screen, and only that.
    void ShowDrawing();
    // The board's pixels, at the widget's device pixel ratio.
    const QImage& Surface();

    // The keyboard cursor's mark, drawn over the board while it has the focus, or none.
    void SetMark(std::optional<view::BoardBox> box);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // A paint request of the window system for `region` (widget coordinates).
    void Exposed(const QRegion& region);
    // True when the surface had to be made anew (first use, another scale); it is then blank.
    bool MakeSurfaceIfStale();
    void PaintMark(QPainter& painter, double ratio) const;
    void UpdateMark();

    view::BoardSurface board_;
    QImage surface_;             // the board's pixels, as Qt paints them
    QPointer<QWindow> watched_;  // the window whose exposures reach the board
    std::optional<view::BoardBox> mark_;
};
