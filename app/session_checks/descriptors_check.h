#pragma once

// Before Qt starts: the process may open at least kDescriptorsNeeded files. Short of that Qt
// and GLib fail in the middle of the start (GLib aborts without its wake-up pipe; a black
// window stays when a plugin cannot be opened). A soft limit below it is raised, when the
// hard limit allows; otherwise the program ends with one line and status 1.
void CheckDescriptors();

// A running game holds 9 to 12 (the display, the buses, Qt's and GLib's wake-ups), and the
// start opens a few more for a moment (plugins, fonts, the accessibility bridge).
inline constexpr unsigned kDescriptorsNeeded = 32;
