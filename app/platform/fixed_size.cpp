#include "app/platform/fixed_size.h"

#include <QEvent>
#include <QWidget>

void KeepFixedSize::Watch(QWidget* window) {
    window->installEventFilter(new KeepFixedSize(window));
}

bool KeepFixedSize::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        auto* window = static_cast<QWidget*>(watched);
        constexpr Qt::WindowStates grown = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (window->windowState() & grown) {
            window->setWindowState(window->windowState() & ~grown);
        }
    }
    return QObject::eventFilter(watched, event);
}
