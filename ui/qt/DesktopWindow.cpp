#include "ui/qt/DesktopWindow.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>

#include "x11/Xcb.h"

#include <algorithm>
#include <vector>

namespace ui::qt {
namespace {

using x11::atom;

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

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A rectangle of the window, in its own coordinates, on the display in the display's own
// pixels, which is what the window manager counts in: the window's place on the root window,
// and the rectangle scaled by the window's pixel ratio.
QRect onDisplay(const QWidget& window, const QRect& area)
{
    const qreal ratio = window.devicePixelRatioF();
    // Qt leaves each screen's corner where it is on the display and scales from there, so a
    // window on a monitor that does not start at the display's corner is not simply its place
    // times the ratio.
    const QPoint corner = window.screen() ? window.screen()->geometry().topLeft() : QPoint(0, 0);
    const QPoint origin = corner + (window.mapToGlobal(QPoint(0, 0)) - corner) * ratio;
    return QRect(QPoint(origin.x() + static_cast<int>(area.left() * ratio),
                        origin.y() + static_cast<int>(area.top() * ratio)),
                 QPoint(origin.x() + static_cast<int>((area.right() + 1) * ratio) - 1,
                        origin.y() + static_cast<int>((area.bottom() + 1) * ratio) - 1));
}

// Whether a program's window shows over any part of `area` (display pixels). A window the
// window manager has put away (minimised, on another desktop, behind a shown desktop) is not
// viewable; desktops and docks never hide for the desktop, so they do not count.
bool programsCover(xcb_connection_t* connection, xcb_window_t root, const QRect& area)
{
    const std::vector<uint32_t> clients =
        x11::values(connection, root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
    const xcb_atom_t typeProperty = atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t ignored[] = {atom(connection, "_NET_WM_WINDOW_TYPE_DESKTOP"),
                                  atom(connection, "_NET_WM_WINDOW_TYPE_DOCK")};
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t place;
        xcb_get_property_cookie_t types;
    };
    // Every question first, then the answers: one round trip to the server, not four a window.
    std::vector<Asked> asked;
    for (const xcb_window_t window : clients)
        asked.push_back({xcb_get_window_attributes(connection, window), xcb_get_geometry(connection, window),
                         xcb_translate_coordinates(connection, window, root, 0, 0),
                         x11::askValues(connection, window, typeProperty, XCB_ATOM_ATOM)});
    bool covered = false;
    for (const Asked& a : asked) {
        // A window that went meanwhile has no answers.
        const x11::Freed<xcb_get_window_attributes_reply_t> attributes{
            x11::answer(xcb_get_window_attributes_reply, connection, a.attributes)};
        const x11::Freed<xcb_get_geometry_reply_t> geometry{x11::answer(xcb_get_geometry_reply, connection, a.geometry)};
        const x11::Freed<xcb_translate_coordinates_reply_t> place{
            x11::answer(xcb_translate_coordinates_reply, connection, a.place)};
        const std::vector<uint32_t> types = x11::values(connection, a.types);
        if (covered || !attributes || !geometry || !place || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        if (std::any_of(types.begin(), types.end(), [&](uint32_t t) {
                return std::find(std::begin(ignored), std::end(ignored), t) != std::end(ignored);
            }))
            continue;
        covered = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height).intersects(area);
    }
    return covered;
}

} // namespace

void showDesktopIfCovered(QWidget& window, const QRect& area)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_window_t root = x11::rootWindow(connection);
    if (!programsCover(connection, root, onDisplay(window, area)))
        return;
    x11::sendMessage(connection, root, root, atom(connection, "_NET_SHOWING_DESKTOP"), 1, 0,
                     x11::kToWindowManager);
    xcb_flush(connection);
}

void stopShowingDesktop()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_window_t root = x11::rootWindow(connection);
    const xcb_atom_t showing = atom(connection, "_NET_SHOWING_DESKTOP");
    if (x11::values(connection, x11::askValues(connection, root, showing, XCB_ATOM_CARDINAL))
        != std::vector<uint32_t>{1})
        return;
    x11::sendMessage(connection, root, root, showing, 0, 0, x11::kToWindowManager);
    xcb_flush(connection);
}

void markAsDesktop(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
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

void reserveEdge(QWidget& window, const QRect& bar, const QRect& surface)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());

    const xcb_window_t rootWindow = x11::rootWindow(connection);
    const x11::Freed<xcb_get_geometry_reply_t> root{
        x11::answer(xcb_get_geometry_reply, connection, xcb_get_geometry(connection, rootWindow))};
    const int displayHeight = root ? root->height : 0;
    const QRect shown = bar.intersected(surface);
    const QRect placed = onDisplay(window, shown);
    const QRect whole = onDisplay(window, window.rect());
    const int left = placed.left();
    const int right = placed.right();
    const int top = placed.top();
    const int bottom = placed.bottom() + 1;

    // left, right, top, bottom; then each edge's start and end along it.
    std::vector<uint32_t> partial(12, 0);
    if (!shown.isEmpty() && displayHeight > 0) {
        if (shown.top() == surface.top() && whole.top() <= 0) {
            partial[2] = static_cast<uint32_t>(bottom);
            partial[8] = static_cast<uint32_t>(std::max(left, 0));
            partial[9] = static_cast<uint32_t>(std::max(right, 0));
        } else if (shown.bottom() == surface.bottom() && whole.bottom() + 1 >= displayHeight) {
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
