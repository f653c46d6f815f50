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

// The display must show true colour: the board's colours on an 8-bit screen come out black.
// Otherwise one line and status 1.
void CheckDisplayDepth();
