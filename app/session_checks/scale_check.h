#pragma once

class QWidget;

// The screen scale the program is asked to draw at, checked before Qt starts. Qt would take a
// QT_SCALE_FACTOR that is not a number, not above 0, tiny or absurdly large and then hang,
// crash or show a window too small to see, so such a value ends the program with one line
// naming it and status 1. Between kSmallestScale and 1 Qt lays the window out at the smaller
// size but draws every widget at full size, so that only a corner of the board would show;
// such a factor is taken as 1.
void CheckScaleFactor();

// After Qt has started: the scale of the screen the window opens on (QT_SCALE_FACTOR times
// the screen's own) must leave the board a surface that can be made.
void CheckScreenScale();

// Before the game window shows: at the screen's scale it must fit the screen, so that the
// board can be seen and played; a scale that makes it larger ends the program with one line
// naming the scale settings and status 1.
void CheckWindowFits(const QWidget& window);

// Before the game window shows: Qt sends the window system the program's icon at every size
// it offers, at the screen's scale, and does not check that the memory for them was there (it
// would write through a null pointer); then it makes the window's backing store. Short of the
// memory for both the program ends with one line and status 1 instead.
void CheckMemoryForShowing(const QWidget& window);

inline constexpr double kSmallestScale = 0.25;
inline constexpr double kLargestScale = 16;
