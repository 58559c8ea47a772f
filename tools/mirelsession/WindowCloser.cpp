#include "tools/mirelsession/WindowCloser.h"

#include "x11/Xcb.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace session {

struct WindowCloser::Connection {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;

    ~Connection()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    xcb_atom_t atom(const char* name) const { return x11::atom(connection, name); }

    // A property of 32-bit values (windows, atoms); empty when the window lacks it.
    std::vector<uint32_t> values(xcb_window_t window, const char* property, xcb_atom_t type) const
    {
        return x11::values(connection, window, property, type);
    }

    bool hasWindowManager() const { return !values(root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty(); }

    // The program windows: the window manager's list, or without one the mapped top-level
    // windows that take WM_DELETE_WINDOW.
    std::vector<xcb_window_t> programWindows() const
    {
        if (hasWindowManager())
            return values(root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
        std::vector<xcb_window_t> windows;
        x11::Freed<xcb_query_tree_reply_t> tree{x11::answer(xcb_query_tree_reply, connection, xcb_query_tree(connection, root))};
        if (!tree)
            return windows;
        const xcb_window_t* children = xcb_query_tree_children(tree.reply);
        const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
        for (int i = 0; i < xcb_query_tree_children_length(tree.reply); ++i) {
            const std::vector<uint32_t> protocols = values(children[i], "WM_PROTOCOLS", XCB_ATOM_ATOM);
            if (std::find(protocols.begin(), protocols.end(), deleteWindow) != protocols.end())
                windows.push_back(children[i]);
        }
        return windows;
    }
};

base::Result<std::unique_ptr<WindowCloser>> WindowCloser::connect()
{
    auto x = std::make_unique<Connection>();
    int screenNumber = 0;
    x->connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x->connection))
        return base::Error{"cannot reach the display"};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x->connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    x->root = screens.data->root;
    return std::unique_ptr<WindowCloser>(new WindowCloser(std::move(x)));
}

WindowCloser::WindowCloser(std::unique_ptr<Connection> connection) : m_x(std::move(connection)) {}
WindowCloser::~WindowCloser() = default;

int WindowCloser::askAllToClose()
{
    const std::vector<xcb_window_t> windows = m_x->programWindows();
    if (m_x->hasWindowManager()) {
        // Source 2: the request comes from a pager-like tool acting for the person.
        const xcb_atom_t close = m_x->atom("_NET_CLOSE_WINDOW");
        for (const xcb_window_t window : windows)
            x11::sendMessage(m_x->connection, m_x->root, window, close, XCB_CURRENT_TIME, 2, x11::kToWindowManager);
    } else {
        const xcb_atom_t protocols = m_x->atom("WM_PROTOCOLS");
        const xcb_atom_t deleteWindow = m_x->atom("WM_DELETE_WINDOW");
        for (const xcb_window_t window : windows)
            x11::sendMessage(m_x->connection, window, window, protocols, deleteWindow, XCB_CURRENT_TIME,
                             XCB_EVENT_MASK_NO_EVENT);
    }
    xcb_flush(m_x->connection);
    return static_cast<int>(windows.size());
}

bool WindowCloser::waitUntilClosed(std::chrono::milliseconds bound)
{
    // Only at the end of a session, for a few seconds: a short look now and then is enough.
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    while (!m_x->programWindows().empty()) {
        if (std::chrono::steady_clock::now() >= giveUp || xcb_connection_has_error(m_x->connection))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

} // namespace session
