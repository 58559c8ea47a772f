// The few X11 calls that both the renderer (on Qt's own connection) and the session's helper
// program (on a connection of its own) make to talk with the window manager, in plain xcb.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace x11 {

// An xcb reply, freed when it goes.
template <typename Reply>
struct Freed {
    Reply* reply;
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    ~Freed() { std::free(reply); }
    Reply* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

// The answer to a question asked with `cookie`, null when there is none. An error is dropped
// here: a window may go between the question and the answer, and the error would otherwise
// reach the connection's event queue (and Qt's warnings).
template <typename Reply, typename Cookie>
Reply* answer(Reply* (*read)(xcb_connection_t*, Cookie, xcb_generic_error_t**), xcb_connection_t* connection,
              Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    Reply* reply = read(connection, cookie, &error);
    std::free(error);
    return reply;
}

inline xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    Freed<xcb_intern_atom_reply_t> reply{answer(
        xcb_intern_atom_reply, connection,
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name))};
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

inline xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Asks for a property of 32-bit values (windows, atoms, numbers); read it with `values`.
inline xcb_get_property_cookie_t askValues(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t property, xcb_atom_t type)
{
    return xcb_get_property(connection, 0, window, property, type, 0, 4096);
}

// The answer to askValues; empty when the window lacks the property.
inline std::vector<uint32_t> values(xcb_connection_t* connection, xcb_get_property_cookie_t cookie)
{
    Freed<xcb_get_property_reply_t> reply{answer(xcb_get_property_reply, connection, cookie)};
    if (!reply || reply->format != 32)
        return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.reply));
    return {data, data + xcb_get_property_value_length(reply.reply) / 4};
}

inline std::vector<uint32_t> values(xcb_connection_t* connection, xcb_window_t window, const char* property,
                                    xcb_atom_t type)
{
    return values(connection, askValues(connection, window, atom(connection, property), type));
}

// A client message about the window `about`, sent to the window `to` with the event mask
// `mask` (the root window and the substructure masks for a request to the window manager).
inline void sendMessage(xcb_connection_t* connection, xcb_window_t to, xcb_window_t about, xcb_atom_t type,
                        uint32_t first, uint32_t second, uint32_t mask)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = about;
    event.type = type;
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    xcb_send_event(connection, 0, to, mask, reinterpret_cast<const char*>(&event));
}

constexpr uint32_t kToWindowManager = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;

} // namespace x11
