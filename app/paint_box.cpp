#include "app/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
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

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

view::Canvas& TPaintBox::BoardCanvas() {
    if (EnsureSurface() && OnPaint) {
        OnPaint();
    }
    return *canvas_;
}

view::Canvas& TPaintBox::FreshCanvas() {
    EnsureSurface();
    return *canvas_;
}

bool TPaintBox::EnsureSurface() {
    const double dpr = devicePixelRatioF();
    if (canvas_ && surface_.devicePixelRatio() == dpr &&
        surface_.size() == QSize(view::ImageCanvas::DeviceExtent(width(), dpr),
                                 view::ImageCanvas::DeviceExtent(height(), dpr))) {
        return false;
    }
    surface_ = view::ImageCanvas::MakeSurface(width(), height(), dpr);
    canvas_ = std::make_unique<view::ImageCanvas>(surface_, width(), height(), view::kTeal);
    return true;
}

void TPaintBox::paintEvent(QPaintEvent*) {
    BoardCanvas();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), surface_);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) {
        OnMouseDown(event->button(), event->modifiers(), BoardPixel(event->position().x()),
                    BoardPixel(event->position().y()));
    }
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        OnMouseMove(event->buttons(), event->modifiers(), BoardPixel(event->position().x()),
                    BoardPixel(event->position().y()));
    }
}
