#include "app/platform/frame_extents.h"

#include "app/platform/xcb_reply.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// Long enough for any window manager that is alive, short enough that a silent one does not
// hold up the first frame noticeably.
constexpr std::chrono::milliseconds kAnswerTimeLimit{100};

template <typename T>
using Reply = XcbReply<T>;

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t AtomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct Names {
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
};

// The window's root and the names of the protocol, asked all at once: each question asked
// and answered alone would cost a round trip to the server before the first frame.
Names AskNames(xcb_connection_t* c, xcb_window_t window) {
    const xcb_query_tree_cookie_t tree = xcb_query_tree(c, window);
    const xcb_intern_atom_cookie_t supported = AskAtom(c, "_NET_SUPPORTED");
    const xcb_intern_atom_cookie_t request = AskAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t extents = AskAtom(c, "_NET_FRAME_EXTENTS");
    Names names;
    const Reply<xcb_query_tree_reply_t> treeReply(xcb_query_tree_reply(c, tree, nullptr));
    if (treeReply) {
        names.root = treeReply->root;
    }
    names.supported = AtomOf(c, supported);
    names.request = AtomOf(c, request);
    names.extents = AtomOf(c, extents);
    return names;
}

bool Supports(xcb_connection_t* c, const Names& names) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, names.root, names.supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, names.request) != atoms + count;
}

// left, right, top, bottom, in device pixels, once the window manager has set them.
bool ReadExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                 std::array<std::uint32_t, 4>& extents) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return false;
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    std::copy(values, values + 4, extents.begin());
    return true;
}

}  // namespace

QMargins FrameExtentsBeforeMapping(const QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the interface too, without a connection.
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const Names names = AskNames(c, id);
    if (names.root == XCB_WINDOW_NONE || !Supports(c, names)) {
        return {};
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = names.request;
    xcb_send_event(c, 0, names.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    // Qt reads this connection's events on a thread of its own, so the answer is read as the
    // property it sets, not as the event that announces it.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeLimit;
    std::array<std::uint32_t, 4> e{};
    while (!ReadExtents(c, id, names.extents, e)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double ratio = window.devicePixelRatio();
    const auto logical = [ratio](std::uint32_t v) {
        return static_cast<int>(static_cast<double>(v) / ratio + 0.5);
    };
    return {logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3])};
}
