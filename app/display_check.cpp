#include "app/display_check.h"

#include "app/display_lost.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

bool XDisplayAnswers(const QByteArray& display) {
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// The window system whose display could not be reached, by what its Qt plugin says; null
// for any other message.
const char* NoDisplayIn(const QString& message) {
    if (message.contains(QLatin1String("could not connect to display"))) {
        return "DISPLAY";
    }
    if (message.contains(QLatin1String("Failed to create wl_display"))) {
        return "WAYLAND_DISPLAY";
    }
    return nullptr;
}

// Qt's messages are held back until it is clear whether the window system was reached, so
// that a missing display gives one line instead of Qt's page of advice. Any other failure
// to start (a missing or broken platform plugin, say) is reported with what Qt said.
void HoldOrReport(QtMsgType type, const QMessageLogContext&, const QString& message) {
    EndIfAThreadFailed(message);
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, message});
        return;
    }
    for (const HeldMessage& m : heldMessages) {
        const char* variable = NoDisplayIn(m.text);
        if (variable == nullptr) {
            continue;
        }
        const bool x11 = std::strcmp(variable, "DISPLAY") == 0;
        const QByteArray display = qgetenv(variable);
        if (qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty()) {
            std::fputs(
                "veltor: cannot open a window: no graphical display is reachable "
                "(neither DISPLAY nor WAYLAND_DISPLAY is set; run it from a desktop session)\n",
                stderr);
        } else if (display.isEmpty()) {
            std::fprintf(stderr,
                         "veltor: cannot open a window: the %s platform was asked for "
                         "(QT_QPA_PLATFORM), but %s is not set\n",
                         x11 ? "X11" : "Wayland", variable);
        } else {
            // The display is not running there or refused the program (an X server whose
            // XAUTHORITY cookie the program lacks, say).
            std::fprintf(stderr,
                         "veltor: cannot open a window: the %s display %s=%s did not accept the "
                         "connection (%s)\n",
                         x11 ? "X11" : "Wayland", variable, display.constData(),
                         x11 ? "is it running, and is XAUTHORITY right for it?"
                             : "is the compositor running there?");
        }
        std::_Exit(EXIT_FAILURE);
    }
    // An X display that was there a moment ago and is gone now was lost as the game started:
    // Qt's advice (reinstalling the program) would be wrong.
    if (const QByteArray x11 = qgetenv("DISPLAY"); !x11.isEmpty() && !XDisplayAnswers(x11)) {
        std::fprintf(stderr,
                     "veltor: the connection to the display DISPLAY=%s was lost as the game "
                     "started\n",
                     x11.constData());
        std::_Exit(EXIT_FAILURE);
    }
    std::fputs("veltor: cannot open a window: Qt could not start its window system:\n", stderr);
    for (const HeldMessage& m : heldMessages) {
        std::fprintf(stderr, "  %s\n", qPrintable(m.text));
    }
    std::fprintf(stderr, "  %s\n", qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

DisplayCheck::DisplayCheck() {
    previousHandler = qInstallMessageHandler(HoldOrReport);
}

DisplayCheck::~DisplayCheck() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : heldMessages) {
        qt_message_output(m.type, QMessageLogContext(), m.text);
    }
    heldMessages.clear();
}

void CheckXAuthority() {
    const QByteArray path = qgetenv("XAUTHORITY");
    if (path.isEmpty()) {
        return;
    }
    struct stat info {};
    if (stat(path.constData(), &info) != 0) {
        return;  // a missing file only means no cookie, which X itself answers
    }
    if (!S_ISREG(info.st_mode) || access(path.constData(), R_OK) != 0) {
        std::fprintf(stderr,
                     "veltor: cannot open a window: XAUTHORITY=%s is not a readable file, so "
                     "the X display's cookie cannot be read\n",
                     path.constData());
        std::_Exit(EXIT_FAILURE);
    }
}

void CheckHasScreen() {
    if (QGuiApplication::primaryScreen() == nullptr) {
        std::fprintf(stderr, "veltor: cannot open a window: the %s platform offers no screen\n",
                     qPrintable(QGuiApplication::platformName()));
        std::_Exit(EXIT_FAILURE);
    }
}

void CheckDisplayDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && screen->depth() < 24) {
        std::fprintf(stderr,
                     "veltor: the display shows %d bits per pixel; the board's colours need 24 "
                     "(true colour)\n",
                     screen->depth());
        std::_Exit(EXIT_FAILURE);
    }
}
