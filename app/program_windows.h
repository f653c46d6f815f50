#pragma once

#include <memory>

#include "app/Unit1.h"
#include "app/Veltor.h"

// The two windows as the program makes them, once the accessibility factory is in place: the
// game window, then the About dialog, hidden, as its child, so that window managers and
// compositors keep the dialog with the game.
// Each is reachable through its module-level reference for as long as this lives.
class ProgramWindows {
  public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TVeltor& veltor() { return *veltor_; }
    TForm1& form1() { return *form1_; }

  private:
    std::unique_ptr<TVeltor> veltor_;
    TForm1* form1_;  // owned by the game window, its parent
};
