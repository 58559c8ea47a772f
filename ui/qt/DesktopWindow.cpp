#include "ui/qt/DesktopWindow.h"

#include <QGuiApplication>
#include <QRect>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ui::qt {
namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

void setAtoms(xcb_connection_t* connection, xcb_window_t window, const char* property,
              const std::vector<xcb_atom_t>& values)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, property),
                        XCB_ATOM_ATOM, 32, static_cast<uint32_t>(values.size()), values.data());
}

void setCardinals(xcb_connection_t* connection, xcb_window_t window, const char* property,
                  const std::vector<uint32_t>& values)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, property),
                        XCB_ATOM_CARDINAL, 32, static_cast<uint32_t>(values.size()), values.data());
}

} // namespace

void markAsDesktop(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    setAtoms(connection, id, "_NET_WM_WINDOW_TYPE", {atom(connection, "_NET_WM_WINDOW_TYPE_DESKTOP")});
    // The type implies these for window managers that follow the desktop conventions; said
    // outright, they also hold for one that knows the states but not the type. Qt keeps the
    // states it finds when it adds its own at mapping.
    setAtoms(connection, id, "_NET_WM_STATE",
             {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"), atom(connection, "_NET_WM_STATE_SKIP_PAGER"),
              atom(connection, "_NET_WM_STATE_BELOW")});
    xcb_flush(connection);
}

void reserveEdge(QWidget& window, const QRect& bar)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());

    // In the display's own pixels, which is what the window manager counts in: the window's
    // place on the root window, and the bar scaled by the window's pixel ratio.
    const xcb_window_t rootWindow = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_geometry_reply_t* root = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, rootWindow), nullptr);
    const int displayHeight = root ? root->height : 0;
    std::free(root);
    const qreal ratio = window.devicePixelRatioF();
    const QRect shown = bar.intersected(window.rect());
    const QPoint origin = window.mapToGlobal(QPoint(0, 0)) * ratio;
    const int left = origin.x() + static_cast<int>(shown.left() * ratio);
    const int right = origin.x() + static_cast<int>((shown.right() + 1) * ratio) - 1;
    const int top = origin.y() + static_cast<int>(shown.top() * ratio);
    const int bottom = origin.y() + static_cast<int>((shown.bottom() + 1) * ratio);

    // left, right, top, bottom; then each edge's start and end along it.
    std::vector<uint32_t> partial(12, 0);
    if (!shown.isEmpty() && displayHeight > 0) {
        if (shown.top() == 0 && top <= 0) {
            partial[2] = static_cast<uint32_t>(bottom);
            partial[8] = static_cast<uint32_t>(std::max(left, 0));
            partial[9] = static_cast<uint32_t>(std::max(right, 0));
        } else if (shown.bottom() == window.height() - 1 && bottom >= displayHeight) {
            partial[3] = static_cast<uint32_t>(displayHeight - top);
            partial[10] = static_cast<uint32_t>(std::max(left, 0));
            partial[11] = static_cast<uint32_t>(std::max(right, 0));
        }
    }
    setCardinals(connection, id, "_NET_WM_STRUT_PARTIAL", partial);
    setCardinals(connection, id, "_NET_WM_STRUT", {partial.begin(), partial.begin() + 4});
    xcb_flush(connection);
}

} // namespace ui::qt
