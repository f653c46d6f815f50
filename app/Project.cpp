// Program entry: the game window, then the About dialog, then the event loop.
#include <QApplication>

#include "app/application.h"
#include "app/program_windows.h"

int main(int argc, char** argv) {
    const auto application = StartApplication(argc, argv);
    ProgramWindows windows;
    windows.veltor().show();
    return QApplication::exec();
}
