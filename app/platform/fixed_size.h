#pragma once

#include <QObject>

class QWidget;

// Keeps a window of fixed size as it was made: a maximised or full-screen state that the
// window system or a title bar's button gives it is taken back at once, so its size and place
// never change (on X11 by the window-state hints, on Wayland by the toplevel's states).
class KeepFixedSize final : public QObject {
  public:
    // Watches `window` for as long as it lives.
    static void Watch(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using QObject::QObject;
};
