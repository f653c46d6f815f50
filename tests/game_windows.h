#pragma once

#include <QtTest>
#include <memory>

#include "app/program_windows.h"
#include "game/tables.h"
#include "tests/test_support.h"

// The program as it starts: the hover state at zero, then the two windows as the program
// makes them (which resets the game tables). The module-level references are cleared when
// this goes, also when a test fails half-way.
class GameWindows {
  public:
    GameWindows() : windows_((ResetHoverState(), std::make_unique<ProgramWindows>())) {}

    TVeltor* window() { return &windows_->veltor(); }
    TForm1* form() { return &windows_->form1(); }

  private:
    std::unique_ptr<ProgramWindows> windows_;
};

// For a window test's init(): the program as it starts, its game window shown and active.
inline bool StartShown(std::unique_ptr<GameWindows>& windows, TVeltor*& window) {
    windows = std::make_unique<GameWindows>();
    window = windows->window();
    window->show();
    return QTest::qWaitForWindowActive(window);
}
