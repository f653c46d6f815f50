#pragma once

// Once the program runs: when the window system ends the connection (the X server or the
// Wayland compositor went away or closed it), Qt prints its own line and ends the process
// with status 1; this makes the program's own line the last one, saying what it means for the
// player. A normal end says nothing.
void ReportLostDisplayAtExit();
void EndingNormally();
