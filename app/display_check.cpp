#include "app/display_check.h"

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

// Qt's messages are held back until it is clear whether the window system was reached, so
// that a missing display gives one line instead of Qt's page of advice.
void HoldOrReport(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, message});
        return;
    }
    std::fputs(
        "veltor: cannot open a window: no graphical display is reachable "
        "(is DISPLAY or WAYLAND_DISPLAY set to a running desktop session?)\n",
        stderr);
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
