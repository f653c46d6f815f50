#pragma once

class QString;

// Once the program runs (SIGPIPE ignored from then on): when the window system ends the connection
// (the X server or the Wayland compositor went away or closed it), Qt prints its own line and ends
// the process with status 1; this makes the program's own line the last one, saying what it means
// for the player. A normal end says nothing.
void ReportLostDisplayAtExit();
void EndingNormally();

// A message of Qt's saying a thread it needs could not start (for want of memory), after
// which Qt would wait for that thread without end: the program ends with one line and
// status 1. Any other message is left alone.
void EndIfAThreadFailed(const QString& message);
