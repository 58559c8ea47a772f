#include "ui/qt/DisplayScale.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ui::qt {

double stageScale(int width, int height)
{
    if (width <= kStageWidth || height <= kStageHeight)
        return 1.0;
    // In whole 1024ths, rounded down: such a factor is exact in binary and in decimal, so the
    // stage scaled by it never comes out a pixel larger than the display, nor Qt's idea of the
    // display a pixel smaller than the stage.
    const double fits = std::min(static_cast<double>(width) / kStageWidth, static_cast<double>(height) / kStageHeight);
    return std::floor(fits * 1024) / 1024;
}

namespace {

// The server's monitors (RandR 1.5), the active ones only; none where the server has no RandR
// or an older one.
std::vector<Monitor> monitorsOf(xcb_connection_t* connection, xcb_window_t root)
{
    std::vector<Monitor> monitors;
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return monitors;
    xcb_randr_query_version_reply_t* version =
        xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 5), nullptr);
    const bool listsMonitors =
        version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 5));
    std::free(version);
    if (!listsMonitors)
        return monitors;
    xcb_randr_get_monitors_reply_t* reply =
        xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, root, 1), nullptr);
    if (!reply)
        return monitors;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem; xcb_randr_monitor_info_next(&it))
        monitors.push_back({QRect(it.data->x, it.data->y, it.data->width, it.data->height), it.data->primary != 0});
    std::free(reply);
    return monitors;
}

} // namespace

std::optional<XDisplay> xDisplay()
{
    int number = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &number);
    std::optional<XDisplay> display;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (; it.rem && number > 0; --number)
            xcb_screen_next(&it);
        if (it.rem)
            display = XDisplay{QRect(0, 0, it.data->width_in_pixels, it.data->height_in_pixels),
                               monitorsOf(connection, it.data->root)};
    }
    xcb_disconnect(connection);
    return display;
}

StagePlace placeStage(const XDisplay& display)
{
    const Monitor* shown = nullptr;
    for (const Monitor& monitor : display.monitors) {
        if (monitor.area.isEmpty())
            continue;
        if (!shown || (monitor.primary && !shown->primary))
            shown = &monitor;
    }
    const QRect area = shown ? shown->area : display.screen;
    return {area, stageScale(area.width(), area.height())};
}

QRect shownScreenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, kStageWidth, kStageHeight);
}

QRect stageArea()
{
    const QRect display = shownScreenArea();
    if (display.width() < kStageWidth || display.height() < kStageHeight)
        return display;
    return QRect(display.x() + (display.width() - kStageWidth) / 2,
                 display.y() + (display.height() - kStageHeight) / 2, kStageWidth, kStageHeight);
}

} // namespace ui::qt
