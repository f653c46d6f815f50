#pragma once

#include <QMargins>

class QWindow;

// The frame the window manager will put around a window that is created but not yet mapped,
// in the window's own (logical) pixels. Asked of an X11 window manager that offers it; zero
// margins on other window systems, without one, or when it does not answer in time.
QMargins FrameExtentsBeforeMapping(const QWindow& window);
