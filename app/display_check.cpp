#include "app/display_check.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// What Qt's platform plugins say when there is no display server to talk to.
bool SaysNoDisplay(const QString& message) {
    return message.contains(QLatin1String("could not connect to display")) ||
           message.contains(QLatin1String("Failed to create wl_display"));
}

// Qt's messages are held back until it is clear whether the window system was reached, so
// that a missing display gives one line instead of Qt's page of advice. Any other failure
// to start (a missing or broken platform plugin, say) is reported with what Qt said.
void HoldOrReport(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, message});
        return;
    }
    for (const HeldMessage& m : heldMessages) {
        if (!SaysNoDisplay(m.text)) {
            continue;
        }
        const QByteArray x11 = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        if (x11.isEmpty() && wayland.isEmpty()) {
            std::fputs(
                "veltor: cannot open a window: no graphical display is reachable "
                "(neither DISPLAY nor WAYLAND_DISPLAY is set; run it from a desktop session)\n",
                stderr);
        } else {
            // The variable is set, so the display is not running there or refused the
            // program (an X server whose XAUTHORITY cookie the program lacks, say).
            std::fprintf(stderr,
                         "veltor: cannot open a window: the display %s=%s did not accept the "
                         "connection (is it running, and is XAUTHORITY right for it?)\n",
                         x11.isEmpty() ? "WAYLAND_DISPLAY" : "DISPLAY",
                         (x11.isEmpty() ? wayland : x11).constData());
        }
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
