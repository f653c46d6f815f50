/*
 * A filter on the application object stops auto-repeated key presses and releases before their
 * receivers get them.
 */
#include "app/platform/held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

IgnoreHeldKeys::IgnoreHeldKeys() {
    QCoreApplication::instance()->installEventFilter(this);
}

IgnoreHeldKeys::~IgnoreHeldKeys() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool IgnoreHeldKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // The type test comes first because the cast is valid only for key events.
    if (key && static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}
