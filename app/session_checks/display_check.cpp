#include "app/session_checks/display_check.h"

#include "app/session_checks/child_answer.h"

#include "app/session_checks/display_lost.h"
#include "app/session_checks/qt_messages.h"
#include "app/session_checks/session_variables.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QtMessageHandler previousHandler = nullptr;

// What the program says of an X display lost while Qt connected to it.
constexpr const char* kLostAsStarted =
    "veltor: the connection to the display DISPLAY=%s was lost as the game started\n";
std::vector<HeldMessage> heldMessages;

// What a connection to the X display meets: 0 when it is made, else xcb's reason; `screen`
// (when given) is set to the screen the name asks for.
int XConnectionError(const QByteArray& display, int* screen = nullptr) {
    xcb_connection_t* connection = xcb_connect(display.constData(), screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return error;
}

bool XDisplayAnswers(const QByteArray& display) {
    return XConnectionError(display) == 0;
}

// The screen DISPLAY names when its server answers but has no such screen (":0.7" of a
// server with one), with the count it has; nullopt otherwise.
std::optional<std::pair<int, int>> MissingScreen(const QByteArray& display) {
    int screen = 0;
    if (XConnectionError(display, &screen) != XCB_CONN_CLOSED_INVALID_SCREEN) {
        return std::nullopt;
    }
    // The same server without the screen's number, for the count it has.
    const QByteArray server = display.left(display.lastIndexOf('.'));
    xcb_connection_t* connection = xcb_connect(server.constData(), nullptr);
    const int screens = xcb_connection_has_error(connection) == 0
                            ? xcb_setup_roots_length(xcb_get_setup(connection))
                            : 0;
    xcb_disconnect(connection);
    return std::pair(screen, screens);
}

// The window system whose display could not be reached, by what its Qt plugin says; null
// for any other message.
const char* NoDisplayIn(const QString& message) {
    if (QtSaid(QtSays::kNoX11Display, message)) {
        return "DISPLAY";
    }
    if (QtSaid(QtSays::kNoWaylandDisplay, message)) {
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
        } else if (const auto screen = x11 ? MissingScreen(display) : std::nullopt) {
            std::fprintf(stderr,
                         "veltor: cannot open a window: the X11 display DISPLAY=%s has no "
                         "screen %d (it has %d)\n",
                         display.constData(), screen->first, screen->second);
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
        std::fprintf(stderr, kLostAsStarted, x11.constData());
        std::_Exit(EXIT_FAILURE);
    }
    std::fputs("veltor: cannot open a window: Qt could not start its window system:\n", stderr);
    for (const HeldMessage& m : heldMessages) {
        std::fprintf(stderr, "  %s\n", qPrintable(m.text));
    }
    std::fprintf(stderr, "  %s\n", qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    std::_Exit(EXIT_FAILURE);
}

// An X server that goes away in the middle of Qt's connection set-up can leave Qt reading the
// server's description it never got, a null pointer. A fault while Qt connects, with the
// local X server gone from its socket (refused, or closing a new connection unanswered), is
// that loss and is reported as one. A server that is merely slow to answer is alive, and any
// other fault goes on to the handler before, as it came; so does a SIGSEGV sent by kill, which
// is raised again. Everything the handler needs is made beforehand, it calls only what a
// signal handler may, keeps errno, and waits at most a few milliseconds.
struct Line {
    char text[200] = {};
    std::size_t length = 0;
};
struct XServerSockets {
    sockaddr_un file{};
    sockaddr_un hidden{};  // the same path in the abstract namespace
    Line lost;
    Line silent;
};
XServerSockets xServer;
bool watchingXServer = false;
struct sigaction faultBefore {};

// A line made beforehand, for a signal handler to write.
__attribute__((format(printf, 2, 3))) void Format(Line& line, const char* format, ...) {
    va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(line.text, sizeof line.text, format, values);
    va_end(values);
    line.length = length > 0 ? std::min(static_cast<std::size_t>(length), sizeof line.text - 1) : 0;
}

void Say(const Line& line) {
    if (write(STDERR_FILENO, line.text, line.length) < 0) {
        // Nothing more can be said.
    }
}

// The socket paths of a local X display (":N", ":N.S" or "unix:N"); false for any other.
bool LocalXServer(const QByteArray& display, XServerSockets& out) {
    QByteArray number = display.startsWith("unix:") ? display.mid(5)
                        : display.startsWith(':')   ? display.mid(1)
                                                    : QByteArray();
    number = number.left(number.indexOf('.') < 0 ? number.size() : number.indexOf('.'));
    bool whole = false;
    number.toUInt(&whole);
    if (!whole) {
        return false;
    }
    const QByteArray path = "/tmp/.X11-unix/X" + number;
    out.file.sun_family = out.hidden.sun_family = AF_UNIX;
    std::memcpy(out.file.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    std::memcpy(out.hidden.sun_path + 1, path.constData(), static_cast<std::size_t>(path.size()));
    Format(out.lost, kLostAsStarted, display.constData());
    Format(out.silent,
           "veltor: cannot open a window: the X11 display DISPLAY=%s takes connections but does "
           "not answer them (is its server stopped or hung?)\n",
           display.constData());
    return true;
}

enum class Probe { kGone, kAnswers, kSilent };

// What the X server at `address` does with a connection set-up within `wait` ms: nothing
// listens there or the connection is closed unanswered (gone), it answers, or it has taken
// the connection and said nothing yet (silent: slow, or stopped). Only what a signal handler
// may call.
Probe ProbeServer(const sockaddr_un& address, socklen_t length, int wait) {
    // Not blocking: a stopped server's full backlog would hold the connect for ever.
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) {
        return Probe::kAnswers;  // nothing can be told
    }
    Probe found = Probe::kSilent;
    if (connect(probe, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        found = errno == ECONNREFUSED || errno == ENOENT ? Probe::kGone : Probe::kSilent;
    } else {
        // Little-endian, protocol 11.0, no authorisation: any answer, a refusal too, will do.
        static const unsigned char kSetUp[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        unsigned char answer = 0;
        pollfd ready{probe, POLLIN, 0};
        if (send(probe, kSetUp, sizeof kSetUp, MSG_NOSIGNAL) < 0) {
            found = errno == EPIPE || errno == ECONNRESET ? Probe::kGone : Probe::kSilent;
        } else if (poll(&ready, 1, wait) == 1) {
            const ssize_t got = read(probe, &answer, 1);
            found = got > 0 ? Probe::kAnswers : Probe::kGone;
        }
    }
    close(probe);
    return found;
}

// What the local X server does, on its file socket or else its abstract one.
Probe ProbeXServer(int wait) {
    const socklen_t pathLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) +
                                                        std::strlen(xServer.file.sun_path));
    const Probe file = ProbeServer(xServer.file, pathLength, wait);
    return file != Probe::kGone ? file : ProbeServer(xServer.hidden, pathLength + 1, wait);
}

void FaultWhileConnecting(int signal, siginfo_t* info, void*) {
    const int saved = errno;
    // A code above 0 is the kernel's, for a fault; kill, tgkill and sigqueue give 0 or less.
    const bool fault = info != nullptr && info->si_code > 0;
    if (fault && ProbeXServer(20) == Probe::kGone) {
        Say(xServer.lost);
        _exit(EXIT_FAILURE);
    }
    // On return a fault happens again, then under the handler before; a sent signal is sent
    // again, and comes to that handler once this one has returned.
    sigaction(SIGSEGV, &faultBefore, nullptr);
    if (!fault) {
        raise(signal);
    }
    errno = saved;
}

// Every 2 s while Qt connects, the server is asked whether it still answers: one that has
// taken a connection and not answered it in 3 s is stopped or hung, and Qt would wait for it
// for ever; one that answers is alive however long the start takes.
struct sigaction alarmBefore {};
constexpr unsigned kAskEvery = 2;

void AskWhileConnecting(int) {
    const int saved = errno;
    switch (ProbeXServer(3000)) {
        case Probe::kGone:
            Say(xServer.lost);
            _exit(EXIT_FAILURE);
        case Probe::kSilent:
            Say(xServer.silent);
            _exit(EXIT_FAILURE);
        case Probe::kAnswers:
            alarm(kAskEvery);
            break;
    }
    errno = saved;
}

void WatchXServerWhileConnecting() {
    if (!LocalXServer(qgetenv("DISPLAY"), xServer)) {
        return;
    }
    struct sigaction watch {};
    watch.sa_sigaction = FaultWhileConnecting;
    watch.sa_flags = SA_SIGINFO;
    sigemptyset(&watch.sa_mask);
    watchingXServer = sigaction(SIGSEGV, &watch, &faultBefore) == 0;
    struct sigaction ask {};
    ask.sa_handler = AskWhileConnecting;
    sigemptyset(&ask.sa_mask);
    ask.sa_flags = SA_RESTART;
    if (watchingXServer && sigaction(SIGALRM, &ask, &alarmBefore) == 0) {
        alarm(kAskEvery);
    }
}

void StopWatchingXServer() {
    if (watchingXServer) {
        alarm(0);
        sigaction(SIGALRM, &alarmBefore, nullptr);
        sigaction(SIGSEGV, &faultBefore, nullptr);
        watchingXServer = false;
    }
}

// In the child: a connection to the X display, made and checked as Qt will make it, and kept
// until the parent ends the child: an X server whose last client goes resets itself, and a
// connection that comes as it does (Qt's, a moment later) is turned away.
void AskDisplay(const char* display, int answer) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const char said = xcb_connection_has_error(connection) == 0 ? 'y' : 'n';
    if (write(answer, &said, 1) < 0) {
        // The parent takes no answer as none.
    }
    if (said == 'y') {
        pause();
    }
}

pid_t displayAsker = 0;

// An X display over TCP whose host drops packets, or takes the connection and never answers,
// would hold Qt's connection for the system's TCP timeout or for ever, with no way to stop
// it: it is asked first, in a child process, within the patience allowed. A local one is
// watched while Qt connects instead, at no cost to the start; so is a session whose
// compositor Qt takes first.
void CheckRemoteDisplayAnswers() {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool xcb =
        platform.startsWith("xcb") || (platform.isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty());
    XServerSockets local;
    if (display.isEmpty() || !xcb || LocalXServer(display, local)) {
        return;
    }
    const ChildAnswer asked = AskInChild(AskDisplay, display.constData(), true);
    displayAsker = asked.child;
    if (asked.kind == ChildAnswer::kSilent) {
        std::fprintf(stderr,
                     "veltor: cannot open a window: the X11 display DISPLAY=%s did not answer "
                     "within %d s (is its host reachable, and its server running?)\n",
                     display.constData(), kPatienceMs / 1000);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

DisplayCheck::DisplayCheck() {
    previousHandler = qInstallMessageHandler(HoldOrReport);
    CheckRemoteDisplayAnswers();
    WatchXServerWhileConnecting();
}

DisplayCheck::~DisplayCheck() {
    EndChild(displayAsker);
    displayAsker = 0;
    StopWatchingXServer();
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : heldMessages) {
        qt_message_output(m.type, QMessageLogContext(), m.text);
    }
    heldMessages.clear();
}

void CheckXAuthority() {
    EndUnlessReadableFile("XAUTHORITY", "so the X display's cookie cannot be read");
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
