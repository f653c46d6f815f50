// Program entry: the game window, then the About dialog, then the event loop.
#include <QApplication>

#include "app/application.h"
#include "app/language/session_language.h"
#include "app/program_windows.h"
#include "app/session_checks/display_lost.h"
#include "app/session_checks/scale_check.h"

int main(int argc, char** argv) {
    // From the first moment: a display lost while Qt connects to it ends the program in
    // Xlib's handler, which exits.
    ReportLostDisplayAtExit();
    const auto application = StartApplication(argc, argv);
    UseSessionLanguage(InstalledLocaleDir());
    ProgramWindows windows;
    CheckWindowFits(windows.veltor());
    CheckMemoryForShowing(windows.veltor());
    windows.veltor().show();
    const int status = QApplication::exec();
    EndingNormally();
    return status;
}
