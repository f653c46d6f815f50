#include "app/program_windows.h"

#include "app/accessibility.h"

namespace {

TVeltor* MakeGameWindow() {
    InstallAccessibility();
    return new TVeltor;
}

}  // namespace

// The dialog is the game window's child, so the game window's end is the dialog's too.
ProgramWindows::ProgramWindows() : veltor_(MakeGameWindow()), form1_(new TForm1(veltor_.get())) {
    Veltor = veltor_.get();
    Form1 = form1_;
}

ProgramWindows::~ProgramWindows() {
    Form1 = nullptr;
    Veltor = nullptr;
}
