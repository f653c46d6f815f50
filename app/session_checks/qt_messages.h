#pragma once

#include <array>

class QString;

// The messages of Qt's own that the program recognises, each by a piece of its text, with the
// Qt library that says it and the Qt version the text was read from. A test reads each text
// in the Qt the program is built with, so an upgrade that rewords one fails it.
enum class QtSays {
    kNoX11Display,      // the X11 plugin could not connect to its display
    kNoWaylandDisplay,  // the Wayland plugin could not connect to its compositor
    kX11Broke,          // the X11 connection broke while the program ran
    kWaylandBroke,      // the Wayland connection broke while the program ran
    kWaylandFailed,     // the Wayland connection failed while the program ran
    kThreadFailed,      // a thread Qt needs could not start
};

struct QtMessage {
    QtSays what;
    const char* text;     // a piece of the message, as Qt writes it
    bool atStart;         // whether the message begins with it
    const char* library;  // the library whose code writes it
    const char* readFrom;
};

inline constexpr std::array kQtMessages{
    QtMessage{QtSays::kNoX11Display, "could not connect to display", false, "libQt6XcbQpa.so.6",
              "6.4.2"},
    QtMessage{QtSays::kNoWaylandDisplay, "Failed to create wl_display", false,
              "libQt6WaylandClient.so.6", "6.4.2"},
    QtMessage{QtSays::kX11Broke, "The X11 connection broke", false, "libQt6XcbQpa.so.6", "6.4.2"},
    QtMessage{QtSays::kWaylandBroke, "The Wayland connection broke", false,
              "libQt6WaylandClient.so.6", "6.4.2"},
    QtMessage{QtSays::kWaylandFailed, "Wayland connection experienced a fatal error", false,
              "libQt6WaylandClient.so.6", "6.4.2"},
    QtMessage{QtSays::kThreadFailed, "QThread::start: Thread creation error", true,
              "libQt6Core.so.6", "6.4.2"},
};

// Whether `message` is the one Qt says for `what`.
bool QtSaid(QtSays what, const QString& message);
