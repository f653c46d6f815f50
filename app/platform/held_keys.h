#pragma once

#include <QObject>

// While it lives (around a modal dialog's exec), the repeats of a held key do nothing: a key
// that was down before the dialog opened does not close it, whichever of its controls has
// the focus.
class IgnoreHeldKeys final : public QObject {
  public:
    IgnoreHeldKeys();
    ~IgnoreHeldKeys() override;
    IgnoreHeldKeys(const IgnoreHeldKeys&) = delete;
    IgnoreHeldKeys& operator=(const IgnoreHeldKeys&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
