#pragma once

// Without a display Qt aborts with a core dump and a page of advice. This turns a failure to
// reach the window system, while the application object is being made, into one clear line
// and exit status 1.
class DisplayCheck {
  public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};

// XAUTHORITY, when it names something, must name a regular file that can be read: libXau
// reads a FIFO or a device such as /dev/zero forever. Checked before Qt starts; otherwise one
// line and status 1.
void CheckXAuthority();

// After Qt has started: a platform that found no screen (linuxfb without a frame buffer, say)
// ends the program with one line and status 1, before Qt aborts at the first window.
void CheckHasScreen();

// The display must show true colour: the board's colours on an 8-bit screen come out black.
// Otherwise one line and status 1.
void CheckDisplayDepth();
