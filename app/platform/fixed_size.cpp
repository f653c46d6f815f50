#include "app/platform/fixed_size.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

void KeepFixedSize::Watch(QWidget* window) {
    window->installEventFilter(new KeepFixedSize(window));
}

namespace {

constexpr Qt::WindowStates kGrown = Qt::WindowMaximized | Qt::WindowFullScreen;

void TakeBackGrownState(QWidget* window) {
    if (window->windowState() & kGrown) {
        window->setWindowState(window->windowState() & ~kGrown);
    }
}

}  // namespace

// The state is taken back once the event loop has turned, after the window has shown it: a
// Wayland compositor keeps the place to return the window to only when the state has been
// shown (KWin puts a window taken back sooner at the screen's corner).
bool KeepFixedSize::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->windowState() & kGrown) {
            QTimer::singleShot(0, window, [window] { TakeBackGrownState(window); });
        }
    }
    return QObject::eventFilter(watched, event);
}
