#pragma once

class QDialog;
class QWindow;

// Widens `dialog`, which sizes itself to its contents, so that a title bar like `shown`'s,
// drawn by Qt, holds the whole caption beside its buttons. Qt draws title bars on Wayland
// where the compositor offers no decorations of its own (GNOME, weston), known only once a
// window is shown; nothing changes where the window system draws the frames.
void MakeRoomForCaption(QDialog& dialog, const QWindow& shown);
