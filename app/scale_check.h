#pragma once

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

inline constexpr double kSmallestScale = 0.25;
inline constexpr double kLargestScale = 16;
