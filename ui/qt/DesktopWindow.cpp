#include "ui/qt/DesktopWindow.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>

#include <xcb/xcb.h>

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

} // namespace ui::qt
