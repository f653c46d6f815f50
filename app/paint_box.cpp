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

#include "app/platform/exposed_region.h"
#include "view/device_target.h"
#include "view/hit_test.h"
#include "view/input.h"
#include "view/keyboard.h"

namespace {

// The device pixels that a box of widget pixels covers, whole ones at its edges.
QRect DeviceBox(const QRect& box, double ratio) {
    const auto low = [ratio](int v) { return static_cast<int>(std::floor(v * ratio)); };
    const auto high = [ratio](int v) { return static_cast<int>(std::ceil(v * ratio)); };
    return QRect(QPoint(low(box.left()), low(box.top())),
                 QPoint(high(box.right() + 1) - 1, high(box.bottom() + 1) - 1));
}

// The widget's painter as the target of the cursor's mark, in device pixels.
class PainterTarget final : public view::DeviceTarget {
  public:
    PainterTarget(QPainter& painter, double ratio) : painter_(painter), ratio_(ratio) {}

    double DevicePixelRatio() const override { return ratio_; }
    void FillDevice(int left, int top, int right, int bottom, std::uint32_t colour) override {
        painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                          QColor::fromRgb(colour));
    }

  private:
    QPainter& painter_;
    double ratio_;
};

view::Button BoardButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return view::Button::kLeft;
        case Qt::MiddleButton:
            return view::Button::kMiddle;
        case Qt::RightButton:
            return view::Button::kRight;
        default:
            return view::Button::kOther;
    }
}

[[noreturn]] void EndForWantOfMemory(const char* what, double scale) {
    std::fprintf(stderr, "veltor: not enough memory for %s at scale %g\n", what, scale);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

view::Canvas& TPaintBox::UpToDateCanvas() {
    if (MakeSurfaceIfStale() && OnPaint) {
        OnPaint();
    }
    return board_.Canvas();
}

const QImage& TPaintBox::Surface() {
    UpToDateCanvas();
    return surface_;
}

void TPaintBox::ShowDrawing() {
    if (!board_.IsMade()) {
        return;
    }
    const view::BoardBox drawn = board_.Canvas().TakeDrawnArea();
    if (!drawn.IsEmpty()) {
        update(QRect(QPoint(drawn.x1, drawn.y1), QPoint(drawn.x2 - 1, drawn.y2 - 1)));
    }
}

// A new surface is painted whole, whatever the region.
void TPaintBox::Exposed(const QRegion& region) {
    const QRegion area = MakeSurfaceIfStale() ? QRegion(rect()) : region.intersected(rect());
    if (OnPaint) {
        for (const QRect& r : area) {
            board_.Canvas().SetClip(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
            OnPaint();
        }
        board_.Canvas().ResetClip();
    }
    ShowDrawing();
}

bool TPaintBox::MakeSurfaceIfStale() {
    const double dpr = devicePixelRatioF();
    if (board_.IsFor(dpr)) {
        return false;
    }
    surface_ = QImage();  // it shows the old pixels, which go now
    try {
        board_.Make(dpr);
    } catch (const std::bad_alloc&) {
        EndForWantOfMemory("the board", dpr);
    }
    view::PixelBuffer& pixels = board_.Pixels();
    surface_ = QImage(reinterpret_cast<uchar*>(pixels.Data()), pixels.Width(), pixels.Height(),
                      static_cast<qsizetype>(pixels.BytesPerLine()), QImage::Format_RGB32);
    surface_.setDevicePixelRatio(dpr);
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
    // The window's own image (Qt's backing store) could not be made: nothing would show.
    if (!painter.isActive()) {
        EndForWantOfMemory("the window", ratio);
    }
    painter.scale(1 / ratio, 1 / ratio);
    for (const QRect& r : event->region()) {
        const QRectF box = DeviceBox(r, ratio).intersected(surface.rect());
        painter.drawImage(box, surface, box);
    }
    PaintMark(painter, ratio);
}

void TPaintBox::SetMark(std::optional<view::BoardBox> box) {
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

void TPaintBox::PaintMark(QPainter& painter, double ratio) const {
    if (mark_ && hasFocus()) {
        PainterTarget target(painter, ratio);
        view::DrawCursorMark(target, *mark_);
    }
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown && view::ButtonPlays(BoardButton(event->button()))) {
        OnMouseDown(event->button(), event->modifiers(), view::BoardPixel(event->position().x()),
                    view::BoardPixel(event->position().y()));
    }
}

void TPaintBox::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown && OnKeyDown(event->key(), event->modifiers(), event->isAutoRepeat())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPaintBox::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && OnKeyUp) {
        OnKeyUp(event->key());
    }
    QWidget::keyReleaseEvent(event);
}

void TPaintBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    UpdateMark();
    if (OnEnter) {
        OnEnter();
    }
}

void TPaintBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (OnExit) {
        OnExit();
    }
    UpdateMark();
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        OnMouseMove(event->buttons(), event->modifiers(), view::BoardPixel(event->position().x()),
                    view::BoardPixel(event->position().y()));
    }
}
