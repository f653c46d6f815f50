#include "app/session_checks/session_bus.h"

#include "app/platform/xcb_reply.h"
#include "app/session_checks/session_variables.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QtGlobal>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kPatience{1000};

// An address that every D-Bus client fails to reach at once.
constexpr char kNoBus[] = "unix:path=/dev/null/veltor-no-bus";

class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool WaitFor(int fd, short events, Clock::time_point deadline) {
    pollfd p{fd, events, 0};
    return poll(&p, 1, MillisecondsLeft(deadline)) == 1 && (p.revents & events) != 0;
}

bool SendAll(int fd, const std::string& bytes, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!WaitFor(fd, POLLOUT, deadline)) {
            return false;
        }
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads until `enough` says the bytes so far will do, or the deadline passes.
template <typename Enough>
bool ReceiveUntil(int fd, std::string& got, Enough enough, Clock::time_point deadline) {
    char buffer[512];
    while (!enough(got)) {
        if (!WaitFor(fd, POLLIN, deadline)) {
            return false;
        }
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The bus's Hello call as it goes over the socket: a little-endian header, then the header
// fields (code, signature, value), each on an 8-byte boundary.
std::string HelloMessage() {
    std::string fields;
    const auto align = [&fields](std::size_t to) {
        while (fields.size() % to != 0) {
            fields += '\0';
        }
    };
    const auto field = [&](char code, char type, const std::string& value) {
        align(8);
        fields += code;
        fields += '\1';
        fields += type;
        fields += '\0';
        const auto length = static_cast<std::uint32_t>(value.size());
        fields.append(reinterpret_cast<const char*>(&length), 4);
        fields += value;
        fields += '\0';
    };
    field(1, 'o', "/org/freedesktop/DBus");
    field(6, 's', "org.freedesktop.DBus");
    field(2, 's', "org.freedesktop.DBus");
    field(3, 's', "Hello");
    const auto fieldsLength = static_cast<std::uint32_t>(fields.size());
    align(8);
    std::string message("l\1\0\1", 4);
    const std::uint32_t bodyLength = 0;
    const std::uint32_t serial = 1;
    message.append(reinterpret_cast<const char*>(&bodyLength), 4);
    message.append(reinterpret_cast<const char*>(&serial), 4);
    message.append(reinterpret_cast<const char*>(&fieldsLength), 4);
    return message + fields;
}

std::string HexOf(const std::string& text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

// The socket a unix: address names ("path=…" or "abstract=…"); none for any other kind.
std::optional<sockaddr_un> UnixSocketOf(const QByteArray& entry, socklen_t& length) {
    if (!entry.startsWith("unix:")) {
        return std::nullopt;
    }
    for (const QByteArray& pair : entry.mid(5).split(',')) {
        const bool abstract = pair.startsWith("abstract=");
        if (!abstract && !pair.startsWith("path=")) {
            continue;
        }
        const QByteArray name = pair.mid(pair.indexOf('=') + 1);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        if (name.isEmpty() ||
            offset + static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
            return std::nullopt;
        }
        std::memcpy(address.sun_path + offset, name.constData(),
                    static_cast<std::size_t>(name.size()));
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                        static_cast<std::size_t>(name.size()) + (abstract ? 0 : 1));
        return address;
    }
    return std::nullopt;
}

enum class Answer { kGreets, kSilent, kAbsent, kUnknown };

// Whether the bus at this address entry authenticates the program and answers its Hello
// within the patience allowed.
Answer Probe(const QByteArray& entry) {
    socklen_t length = 0;
    const std::optional<sockaddr_un> address = UnixSocketOf(entry, length);
    if (!address) {
        return Answer::kUnknown;  // another transport: Qt's own timeouts apply
    }
    const Clock::time_point deadline = Clock::now() + kPatience;
    const Socket s(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (s.fd() < 0) {
        return Answer::kUnknown;
    }
    if (connect(s.fd(), reinterpret_cast<const sockaddr*>(&*address), length) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN) {
            return Answer::kAbsent;
        }
        int error = 0;
        socklen_t size = sizeof error;
        if (!WaitFor(s.fd(), POLLOUT, deadline) ||
            getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            return error != 0 ? Answer::kAbsent : Answer::kSilent;
        }
    }
    std::string greeting("\0AUTH EXTERNAL ", 15);
    greeting += HexOf(std::to_string(getuid())) + "\r\n";
    std::string got;
    if (!SendAll(s.fd(), greeting, deadline) ||
        !ReceiveUntil(
            s.fd(), got, [](const std::string& g) { return g.find("\r\n") != g.npos; }, deadline) ||
        got.compare(0, 3, "OK ") != 0) {
        return Answer::kSilent;
    }
    got.clear();
    if (!SendAll(s.fd(), "BEGIN\r\n" + HelloMessage(), deadline) ||
        !ReceiveUntil(
            s.fd(), got, [](const std::string& g) { return g.size() >= 16; }, deadline)) {
        return Answer::kSilent;
    }
    return Answer::kGreets;
}

// The answer of the first entry of an address list that is there at all.
Answer ProbeList(const QByteArray& addresses) {
    for (const QByteArray& entry : addresses.split(';')) {
        const Answer answer = Probe(entry.trimmed());
        if (answer != Answer::kAbsent) {
            return answer;
        }
    }
    return Answer::kAbsent;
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
    if (!address.isEmpty() && ProbeList(address) == Answer::kSilent) {
        std::fprintf(stderr,
                     "veltor: the accessibility bus the display names (AT_SPI_BUS=%s) does not "
                     "answer; the game starts without a screen reader's access this time\n",
                     address.constData());
        SetForTheProgram("AT_SPI_BUS_ADDRESS", QByteArray(kNoBus));
    }
}

void CheckSessionBus() {
    if (const QByteArray a11y = qgetenv("AT_SPI_BUS_ADDRESS"); !a11y.isEmpty()) {
        if (ProbeList(a11y) == Answer::kSilent) {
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
    if (ProbeList(session) == Answer::kSilent) {
        SaySilent("DBUS_SESSION_BUS_ADDRESS", session);
        SetForTheProgram("DBUS_SESSION_BUS_ADDRESS", QByteArray(kNoBus));
    }
}
