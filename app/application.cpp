#include "app/application.h"

#include "app/display_check.h"
#include "app/program_icon.h"
#include "app/startup_style.h"

std::unique_ptr<QApplication> StartApplication(int argc, char** argv) {
    // QApplication keeps references to both for its whole life. Qt's own options (-reverse,
    // -qwindowtitle, -style …) would otherwise change the program from its command line.
    static int argumentCount = 1;
    static char* arguments[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    static char fallbackName[] = "veltor";
    if (arguments[0] == nullptr) {
        arguments[0] = fallbackName;
    }

    // The program takes no typed text, so it needs no input method; the user's choice is
    // put back at once for anything the program starts, such as the web browser.
    const QByteArray inputMethod = qgetenv("QT_IM_MODULE");
    const bool inputMethodSet = qEnvironmentVariableIsSet("QT_IM_MODULE");
    qputenv("QT_IM_MODULE", "none");
    std::unique_ptr<QApplication> application;
    {
        const DisplayCheck check;
        application = std::make_unique<QApplication>(argumentCount, arguments);
    }
    if (inputMethodSet) {
        qputenv("QT_IM_MODULE", inputMethod);
    } else {
        qunsetenv("QT_IM_MODULE");
    }
    QApplication::setStyle(MakeStartupStyle());
    QApplication::setApplicationName(QStringLiteral("Veltor"));
    QApplication::setApplicationVersion(QStringLiteral(VELTOR_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QApplication::setWindowIcon(ProgramIcon());
    return application;
}
