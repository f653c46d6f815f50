#include "app/session_checks/session_bus.h"

#include "app/platform/xcb_reply.h"
#include "app/session_checks/child_answer.h"
#include "app/session_checks/session_variables.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <optional>

#include <dbus/dbus.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// An address that every D-Bus client fails to reach at once.
constexpr char kNoBus[] = "unix:path=/dev/null/veltor-no-bus";

enum class Answer { kGreets, kSilent, kAbsent };

// In the child: the bus at `address` opened by libdbus, the library Qt's own bus code loads,
// so that every address form and authentication it takes counts; registered (Hello), then
// asked a question, as the accessibility bridge asks one next. One byte says how it went.
void AskBus(const char* address, int answer) {
    DBusError error;
    dbus_error_init(&error);
    char said = 'a';
    if (DBusConnection* bus = dbus_connection_open_private(address, &error)) {
        if (dbus_bus_register(bus, &error)) {
            char* id = dbus_bus_get_id(bus, &error);
            said = 'g';
            dbus_free(id);
        }
        dbus_connection_close(bus);
    }
    if (write(answer, &said, 1) < 0) {
        // The parent takes no answer as none.
    }
}

// Whether the bus at this address (a list, as libdbus reads one) greets the program within
// the patience allowed. libdbus itself waits without a limit (a TCP host that drops packets,
// a bus that goes silent after its greeting), so it asks in a child process.
Answer Probe(const QByteArray& address) {
    const ChildAnswer asked = AskInChild(AskBus, address.constData());
    if (asked.kind == ChildAnswer::kSilent) {
        return Answer::kSilent;
    }
    // A bus that refuses or fails the program fails Qt's connection as fast: nothing to set
    // aside; and where no child could be made nothing can be told, so Qt's own waits apply.
    return asked.kind == ChildAnswer::kAnswered && asked.said == 'g' ? Answer::kGreets
                                                                     : Answer::kAbsent;
}

void SaySilent(const char* variable, const QByteArray& address) {
    std::fprintf(stderr,
                 "veltor: the bus at %s=%s does not answer; the game starts without a screen "
                 "reader's access this time\n",
                 variable, address.constData());
}

// The address the display's root window names in its AT_SPI_BUS property, or none.
QByteArray AddressOnDisplay(xcb_connection_t* c) {
    const char name[] = "AT_SPI_BUS";
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!atom || atom->atom == XCB_ATOM_NONE || screen == nullptr) {
        return {};
    }
    const XcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        c, xcb_get_property(c, 0, screen->root, atom->atom, XCB_ATOM_STRING, 0, 1024), nullptr));
    if (!property || property->format != 8) {
        return {};
    }
    return QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())),
                      xcb_get_property_value_length(property.get()));
}

}  // namespace

void CheckDisplaysAccessibilityBus() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr ||
        qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS") ||
        qgetenv("DBUS_SESSION_BUS_ADDRESS") == kNoBus) {
        return;
    }
    const QByteArray address = AddressOnDisplay(x11->connection());
    if (!address.isEmpty() && Probe(address) == Answer::kSilent) {
        std::fprintf(stderr,
                     "veltor: the accessibility bus the display names (AT_SPI_BUS=%s) does not "
                     "answer; the game starts without a screen reader's access this time\n",
                     address.constData());
        SetForTheProgram("AT_SPI_BUS_ADDRESS", QByteArray(kNoBus));
    }
}

void CheckSessionBus() {
    if (const QByteArray a11y = qgetenv("AT_SPI_BUS_ADDRESS"); !a11y.isEmpty()) {
        if (Probe(a11y) == Answer::kSilent) {
            SaySilent("AT_SPI_BUS_ADDRESS", a11y);
            SetForTheProgram("AT_SPI_BUS_ADDRESS", std::nullopt);
            SetForTheProgram("DBUS_SESSION_BUS_ADDRESS", QByteArray(kNoBus));
            return;
        }
    }
    QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (session.isEmpty()) {
        // libdbus's own default: the user's bus in the runtime folder, else it would start one.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        struct stat info {};
        if (runtime.isEmpty() || stat((runtime + "/bus").constData(), &info) != 0 ||
            !S_ISSOCK(info.st_mode)) {
            SetForTheProgram("DBUS_SESSION_BUS_ADDRESS", QByteArray(kNoBus));
            return;
        }
        session = "unix:path=" + runtime + "/bus";
    }
    if (Probe(session) == Answer::kSilent) {
        SaySilent("DBUS_SESSION_BUS_ADDRESS", session);
        SetForTheProgram("DBUS_SESSION_BUS_ADDRESS", QByteArray(kNoBus));
    }
}
