#include "app/session_checks/display_lost.h"

#include "app/session_checks/qt_messages.h"

#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

bool endingNormally = false;

void ReportIfLost() {
    if (!endingNormally) {
        std::fputs("veltor: the connection to the display was lost, so the game has ended\n",
                   stderr);
    }
}

// What Qt's platform plugins say as they end the process on a broken connection; Wayland's
// ends it without the handlers that exit runs.
bool SaysConnectionLost(const QString& message) {
    return QtSaid(QtSays::kX11Broke, message) || QtSaid(QtSays::kWaylandBroke, message) ||
           QtSaid(QtSays::kWaylandFailed, message);
}

QtMessageHandler qtHandler = nullptr;

// Qt's Wayland plugin says the connection broke from more than one thread at once; one lock
// around every message keeps the program's line last, since the first thread to report the
// loss ends the process still holding it.
void PassOnAndReport(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static std::mutex one;
    const std::lock_guard<std::mutex> hold(one);
    if (qtHandler != nullptr) {
        qtHandler(type, context, message);
    }
    if (SaysConnectionLost(message)) {
        ReportIfLost();
        std::_Exit(EXIT_FAILURE);
    }
    EndIfAThreadFailed(message);
}

}  // namespace

void ReportLostDisplayAtExit() {
    // A write to a display that has gone then fails, and the loss is reported, instead of
    // ending the program silently by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::atexit(ReportIfLost);
    qtHandler = qInstallMessageHandler(PassOnAndReport);
}

void EndIfAThreadFailed(const QString& message) {
    if (QtSaid(QtSays::kThreadFailed, message)) {
        std::fputs("veltor: not enough memory to start the threads the game needs\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

void EndingNormally() {
    endingNormally = true;
}
