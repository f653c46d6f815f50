#include "app/paint_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <limits>

#include "view/board_painting.h"

namespace {

// Event positions are fractional under screen scaling and may lie far outside the widget;
// the board pixel is the one whose block holds the point, and coordinates beyond the int
// range are clamped rather than converted with undefined behaviour.
int BoardPixel(double coordinate) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    const double floored = std::floor(coordinate);
    if (!(floored >= lowest)) {
        return std::numeric_limits<int>::min();
    }
    if (floored >= highest) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(floored);
}

// The window's paint device as a target for the board canvas, where device pixels and the
// widget's own pixels are the same.
class PainterTarget final : public view::DeviceTarget {
  public:
    explicit PainterTarget(QPainter& painter) : painter_(painter) {}

    static bool Fits(const QPainter& painter) {
        return painter.deviceTransform().type() <= QTransform::TxTranslate;
    }

    double DevicePixelRatio() const override { return 1.0; }

    void FillDevice(int left, int top, int right, int bottom, std::uint32_t colour) override {
        painter_.fillRect(QRect(left, top, right - left, bottom - top), QColor::fromRgb(colour));
    }

  private:
    QPainter& painter_;
};

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

view::Canvas& TPaintBox::BoardCanvas() {
    if (MakeSurfaceIfStale() && OnPaint) {
        OnPaint();
    }
    return *canvas_;
}

view::Canvas& TPaintBox::WholeBoardCanvas() {
    if (paintCanvas_ != nullptr) {
        return *paintCanvas_;
    }
    MakeSurfaceIfStale();
    return *canvas_;
}

const QImage& TPaintBox::Surface() {
    BoardCanvas();
    return surface_;
}

void TPaintBox::ShowDrawing() {
    if (!canvas_) {
        return;
    }
    const view::ImageCanvas::Area drawn = canvas_->TakeDrawnArea();
    if (!drawn.IsEmpty()) {
        update(QRect(QPoint(drawn.x1, drawn.y1), QPoint(drawn.x2 - 1, drawn.y2 - 1)));
    }
}

// A new surface is painted whole, whatever the region. Without a surface the paint event
// that follows draws the full repaint itself.
void TPaintBox::PaintRequested(const QRegion& region) {
    if (!canvas_) {
        return;
    }
    const bool fresh = MakeSurfaceIfStale();
    if (!OnPaint) {
        return;
    }
    if (fresh) {
        OnPaint();
    } else {
        for (const QRect& r : region.intersected(rect())) {
            canvas_->SetClip(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
            OnPaint();
        }
        canvas_->ResetClip();
    }
    ShowDrawing();
}

bool TPaintBox::MakeSurfaceIfStale() {
    const double dpr = devicePixelRatioF();
    if (canvas_ && pixels_.DevicePixelRatio() == dpr &&
        pixels_.Width() == view::ImageCanvas::DeviceExtent(width(), dpr) &&
        pixels_.Height() == view::ImageCanvas::DeviceExtent(height(), dpr)) {
        return false;
    }
    pixels_ = view::ImageCanvas::MakeSurface(width(), height(), dpr);
    surface_ = QImage(reinterpret_cast<uchar*>(pixels_.Data()), pixels_.Width(), pixels_.Height(),
                      static_cast<qsizetype>(pixels_.BytesPerLine()), QImage::Format_RGB32);
    surface_.setDevicePixelRatio(dpr);
    canvas_ = std::make_unique<view::ImageCanvas>(pixels_, width(), height(), view::kTeal);
    return true;
}

// Moving to a screen of another scale makes a new surface at once, before the window is
// painted there.
bool TPaintBox::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal && canvas_) {
        BoardCanvas();
        ShowDrawing();
    }
    return QWidget::event(event);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!canvas_ && OnPaint && PainterTarget::Fits(painter)) {
        PainterTarget target(painter);
        view::ImageCanvas canvas(target, width(), height(), view::kTeal);
        paintCanvas_ = &canvas;
        OnPaint();
        paintCanvas_ = nullptr;
        return;
    }
    painter.drawImage(QPointF(0, 0), Surface());
}

// Only the left, right and middle buttons play; the back and forward buttons do nothing.
void TPaintBox::mousePressEvent(QMouseEvent* event) {
    constexpr Qt::MouseButtons playing = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;
    if (OnMouseDown && playing.testFlag(event->button())) {
        OnMouseDown(event->button(), event->modifiers(), BoardPixel(event->position().x()),
                    BoardPixel(event->position().y()));
    }
}

void TPaintBox::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown && OnKeyDown(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        OnMouseMove(event->buttons(), event->modifiers(), BoardPixel(event->position().x()),
                    BoardPixel(event->position().y()));
    }
}
