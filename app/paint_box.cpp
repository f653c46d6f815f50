#include "app/paint_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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

// The window's 32-bit backing image itself, filled row by row: each box through the painter
// costs a few hundred instructions, and a board is some thousands of boxes. Only the boxes'
// parts inside `bounds` (device pixels) are filled.
class ImageTarget final : public view::DeviceTarget {
  public:
    static std::optional<ImageTarget> Of(QPainter& painter, const QRect& bounds) {
        QPaintEngine* engine = painter.paintEngine();
        if (engine == nullptr || engine->type() != QPaintEngine::Raster ||
            engine->paintDevice()->devType() != QInternal::Image ||
            painter.deviceTransform().type() > QTransform::TxTranslate) {
            return std::nullopt;
        }
        auto* image = static_cast<QImage*>(engine->paintDevice());
        if (image->format() != QImage::Format_RGB32 &&
            image->format() != QImage::Format_ARGB32_Premultiplied) {
            return std::nullopt;
        }
        const QPoint offset = painter.deviceTransform().map(QPoint(0, 0));
        return ImageTarget(*image, offset, bounds.translated(offset).intersected(image->rect()));
    }

    double DevicePixelRatio() const override { return 1.0; }

    void FillDevice(int left, int top, int right, int bottom, std::uint32_t colour) override {
        const QRect box =
            QRect(QPoint(left, top) + offset_, QPoint(right, bottom) + offset_ - QPoint(1, 1))
                .intersected(bounds_);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(bits_ + y * stride_);
            std::fill(row + box.left(), row + box.right() + 1, colour);
        }
    }

  private:
    ImageTarget(QImage& image, QPoint offset, QRect bounds)
        : bits_(image.bits()), stride_(image.bytesPerLine()), offset_(offset), bounds_(bounds) {}

    uchar* bits_;
    qsizetype stride_;
    QPoint offset_;
    QRect bounds_;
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

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!canvas_ && OnPaint) {
        const QRect bounds = event->region().boundingRect().intersected(rect());
        if (std::optional<ImageTarget> image = ImageTarget::Of(painter, bounds)) {
            PaintStraight(*image);
            return;
        }
        if (PainterTarget::Fits(painter)) {
            PainterTarget target(painter);
            PaintStraight(target);
            return;
        }
    }
    painter.drawImage(QPointF(0, 0), Surface());
}

void TPaintBox::PaintStraight(view::DeviceTarget& target) {
    view::ImageCanvas canvas(target, width(), height(), view::kTeal);
    paintCanvas_ = &canvas;
    OnPaint();
    paintCanvas_ = nullptr;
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
