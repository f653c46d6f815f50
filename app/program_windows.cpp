#include "app/program_windows.h"

ProgramWindows::ProgramWindows()
    : veltor_(std::make_unique<TVeltor>()), form1_(std::make_unique<TForm1>(veltor_.get())) {
    Veltor = veltor_.get();
    Form1 = form1_.get();
}

// The dialog goes first, while its parent still exists.
ProgramWindows::~ProgramWindows() {
    Form1 = nullptr;
    form1_.reset();
    Veltor = nullptr;
    veltor_.reset();
}
