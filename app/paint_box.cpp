#include "app/paint_box.h"

#include <QExposeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "app/exposed_region.h"
#include "view/hit_test.h"

namespace {

// The device pixels that a box of widget pixels covers, whole ones at its edges.
QRect DeviceBox(const QRect& box, double ratio) {
    const auto low = [ratio](int v) { return static_cast<int>(std::floor(v * ratio)); };
    const auto high = [ratio](int v) { return static_cast<int>(std::ceil(v * ratio)); };
    return QRect(QPoint(low(box.left()), low(box.top())),
                 QPoint(high(box.right() + 1) - 1, high(box.bottom() + 1) - 1));
}

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

view::Canvas& TPaintBox::Canvas() {
    if (MakeSurfaceIfStale() && OnPaint) {
        OnPaint();
    }
    return *canvas_;
}

const QImage& TPaintBox::Surface() {
    Canvas();
    return surface_;
}

void TPaintBox::ShowDrawing() {
    if (!canvas_) {
        return;
    }
    const view::RasterCanvas::Area drawn = canvas_->TakeDrawnArea();
    if (!drawn.IsEmpty()) {
        update(QRect(QPoint(drawn.x1, drawn.y1), QPoint(drawn.x2 - 1, drawn.y2 - 1)));
    }
}

// A new surface is painted whole, whatever the region.
void TPaintBox::Exposed(const QRegion& region) {
    const QRegion area = MakeSurfaceIfStale() ? QRegion(rect()) : region.intersected(rect());
    if (OnPaint) {
        for (const QRect& r : area) {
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
        pixels_.Width() == view::RasterCanvas::DeviceExtent(width(), dpr) &&
        pixels_.Height() == view::RasterCanvas::DeviceExtent(height(), dpr)) {
        return false;
    }
    try {
        pixels_ = view::RasterCanvas::MakeSurface(width(), height(), dpr);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "veltor: not enough memory for the board at scale %g\n", dpr);
        std::_Exit(EXIT_FAILURE);
    }
    surface_ = QImage(reinterpret_cast<uchar*>(pixels_.Data()), pixels_.Width(), pixels_.Height(),
                      static_cast<qsizetype>(pixels_.BytesPerLine()), QImage::Format_RGB32);
    surface_.setDevicePixelRatio(dpr);
    canvas_ = std::make_unique<view::RasterCanvas>(pixels_, width(), height(), view::kTeal);
    return true;
}

// The window exists by the time its widgets are first shown, before it is mapped: its first
// exposure is watched too.
void TPaintBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QWindow* window = this->window()->windowHandle();
    if (window != watched_) {
        if (watched_) {
            watched_->removeEventFilter(this);
        }
        watched_ = window;
        if (watched_) {
            watched_->installEventFilter(this);
        }
    }
}

// Qt answers an exposure from its backing store without a paint event, so the window
// system's paint requests are caught where they arrive.
bool TPaintBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Expose) {
        const QRegion exposed = ExposedRegion(*static_cast<QExposeEvent*>(event));
        if (!exposed.isEmpty()) {
            Exposed(exposed.translated(-mapTo(window(), QPoint())));
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The surface is shown one pixel to one device pixel, only where the paint asks: scaled by
// the painter, Qt would resample the whole surface at scales other than 1 and 2.
void TPaintBox::paintEvent(QPaintEvent* event) {
    const QImage& surface = Surface();
    const double ratio = surface.devicePixelRatio();
    QPainter painter(this);
    painter.scale(1 / ratio, 1 / ratio);
    for (const QRect& r : event->region()) {
        const QRectF box = DeviceBox(r, ratio).intersected(surface.rect());
        painter.drawImage(box, surface, box);
    }
    PaintMark(painter, ratio);
}

void TPaintBox::SetMark(std::optional<view::MarkBox> box) {
    if (box == mark_) {
        return;
    }
    UpdateMark();
    mark_ = box;
    UpdateMark();
}

void TPaintBox::UpdateMark() {
    if (mark_) {
        update(QRect(QPoint(mark_->x1, mark_->y1), QPoint(mark_->x2 - 1, mark_->y2 - 1)));
    }
}

// The outline is laid on whole device pixels by the rule that spreads board pixels, so it
// lines up with the board under it at any scale.
void TPaintBox::PaintMark(QPainter& painter, double ratio) const {
    if (!mark_ || !hasFocus()) {
        return;
    }
    const auto device = [ratio](int v) { return view::RasterCanvas::DeviceExtent(v, ratio); };
    const auto [left, top, right, bottom] = *mark_;
    const int t = view::kMarkThickness;
    const QColor colour(view::kWhite.red, view::kWhite.green, view::kWhite.blue);
    const auto fill = [&](int x1, int y1, int x2, int y2) {
        painter.fillRect(
            QRect(QPoint(device(x1), device(y1)), QPoint(device(x2) - 1, device(y2) - 1)), colour);
    };
    fill(left, top, right, top + t);
    fill(left, bottom - t, right, bottom);
    fill(left, top + t, left + t, bottom - t);
    fill(right - t, top + t, right, bottom - t);
}

// Only the left, right and middle buttons play; the back and forward buttons do nothing.
void TPaintBox::mousePressEvent(QMouseEvent* event) {
    constexpr Qt::MouseButtons playing = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;
    if (OnMouseDown && playing.testFlag(event->button())) {
        OnMouseDown(event->button(), event->modifiers(), view::BoardPixel(event->position().x()),
                    view::BoardPixel(event->position().y()));
    }
}

// A key that was held down when the board got the focus (when a dialog closed) repeats
// here without its first press: it is swallowed.
void TPaintBox::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() && event->key() != heldKey_) {
        event->accept();
        return;
    }
    if (!event->isAutoRepeat()) {
        heldKey_ = event->key();
    }
    if (OnKeyDown && OnKeyDown(event->key(), event->modifiers(), event->isAutoRepeat())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPaintBox::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && event->key() == heldKey_) {
        heldKey_ = 0;
    }
    QWidget::keyReleaseEvent(event);
}

void TPaintBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    UpdateMark();
}

void TPaintBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    heldKey_ = 0;
    UpdateMark();
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        OnMouseMove(event->buttons(), event->modifiers(), view::BoardPixel(event->position().x()),
                    view::BoardPixel(event->position().y()));
    }
}
