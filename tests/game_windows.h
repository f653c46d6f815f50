#pragma once

#include <memory>

#include "app/Unit1.h"
#include "app/Veltor.h"
#include "view/hover.h"

// The two windows as the program makes them: the game window, then the hidden About dialog,
// each reachable through its module-level reference; the hover state as at program start.
class GameWindows {
  public:
    GameWindows()
        : window((view::HoverCol = view::HoverRow = view::HoverX = view::HoverY = 0,
                  std::make_unique<TVeltor>())),
          form(std::make_unique<TForm1>()) {
        Veltor = window.get();
        Form1 = form.get();
        window->show();
    }
    ~GameWindows() {
        Form1 = nullptr;
        Veltor = nullptr;
    }
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    std::unique_ptr<TVeltor> window;
    std::unique_ptr<TForm1> form;
};
