#include "app/application.h"

#include "app/platform/startup_style.h"
#include "app/program_icon.h"
#include "app/session_checks/descriptors_check.h"
#include "app/session_checks/display_check.h"
#include "app/session_checks/font_check.h"
#include "app/session_checks/scale_check.h"
#include "app/session_checks/session_bus.h"
#include "app/session_checks/session_variables.h"

namespace {

// The program takes no typed text, so Qt starts without an input method; the user's choice
// is put back as soon as Qt has started, for anything the program starts, such as the web
// browser.
class WithoutInputMethod {
  public:
    WithoutInputMethod() { SetForTheProgram("QT_IM_MODULE", QByteArray("none")); }
    ~WithoutInputMethod() { GiveBackToTheSession("QT_IM_MODULE"); }
    WithoutInputMethod(const WithoutInputMethod&) = delete;
    WithoutInputMethod& operator=(const WithoutInputMethod&) = delete;
};

// A desktop that starts the program on Wayland may pass its launch id the X11 way
// (DESKTOP_STARTUP_ID, as GNOME does); Qt's Wayland plugin reads only XDG_ACTIVATION_TOKEN, so
// the id is handed on under that name, and the shell's "starting" notice ends when the game
// window asks for activation.
void UseLaunchIdOnWayland() {
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID") &&
        !qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) {
        qputenv("XDG_ACTIVATION_TOKEN", qgetenv("DESKTOP_STARTUP_ID"));
    }
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int argc, char** argv) {
    // QApplication keeps references to both for its whole life. Qt's own options (-reverse,
    // -qwindowtitle, -style …) would otherwise change the program from its command line.
    static int argumentCount = 1;
    static char* arguments[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    static char fallbackName[] = "veltor";
    if (arguments[0] == nullptr) {
        arguments[0] = fallbackName;
    }

    CheckDescriptors();
    CheckScaleFactor();
    CheckFontSettings();
    CheckXAuthority();
    CheckSessionBus();
    UseLaunchIdOnWayland();
    std::unique_ptr<QApplication> application;
    {
        const WithoutInputMethod noInputMethod;
        const DisplayCheck check;
        application = std::make_unique<QApplication>(argumentCount, arguments);
    }
    CheckHasScreen();
    CheckDisplaysAccessibilityBus();
    CheckScreenScale();
    CheckDisplayDepth();
    CheckFontsFound();
    QApplication::setStyle(MakeStartupStyle());
    QApplication::setApplicationName(QStringLiteral("Veltor"));
    QApplication::setApplicationVersion(QStringLiteral(VELTOR_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QApplication::setWindowIcon(ProgramIcon());
    return application;
}
