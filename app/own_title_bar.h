#pragma once

class QDialog;
class QWindow;

// Whether Qt draws `window`'s title bar itself: on Wayland where the compositor offers no
// decorations of its own (GNOME, weston). Known only once the window is shown.
bool QtDrawsTitleBar(const QWindow& window);

// Widens `dialog`, which sizes itself to its contents, so that a title bar like `shown`'s,
// drawn by Qt, holds the whole caption beside its buttons. Nothing changes where the window
// system draws the frames.
void MakeRoomForCaption(QDialog& dialog, const QWindow& shown);
