#pragma once

// The session's font settings, before Qt starts: FONTCONFIG_FILE, when it names something,
// must name a readable file (fontconfig reads a FIFO or a device forever), or the program ends
// with one line and status 1; a QT_FONT_DPI below kLeastFontDpi, at which the menus' text is a
// few pixels high, is taken as kLeastFontDpi.
void CheckFontSettings();

// After Qt has started: with no font fontconfig can offer, the menus and dialogs are blank;
// the program says so in one line and goes on (the board needs no font).
void CheckFontsFound();

inline constexpr int kLeastFontDpi = 72;
