#include "app/application.h"

#include "app/display_check.h"
#include "app/program_icon.h"

std::unique_ptr<QApplication> StartApplication(int argc, char** argv) {
    // QApplication keeps references to both for its whole life. Qt's own options (-reverse,
    // -qwindowtitle, -style …) would otherwise change the program from its command line.
    static int argumentCount = 1;
    static char* arguments[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    static char fallbackName[] = "veltor";
    if (arguments[0] == nullptr) {
        arguments[0] = fallbackName;
    }

    std::unique_ptr<QApplication> application;
    {
        const DisplayCheck check;
        application = std::make_unique<QApplication>(argumentCount, arguments);
    }
    QApplication::setApplicationName(QStringLiteral("Veltor"));
    QApplication::setApplicationVersion(QStringLiteral(VELTOR_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QApplication::setWindowIcon(ProgramIcon());
    return application;
}
