#include "ui/qt/DisplayScale.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>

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

std::optional<DisplaySize> xDisplaySize()
{
    int number = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &number);
    std::optional<DisplaySize> size;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (; it.rem && number > 0; --number)
            xcb_screen_next(&it);
        if (it.rem)
            size = DisplaySize{it.data->width_in_pixels, it.data->height_in_pixels};
    }
    xcb_disconnect(connection);
    return size;
}

QRect stageArea(const QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(0, 0, kStageWidth, kStageHeight);
    const QRect display = screen->geometry();
    if (display.width() < kStageWidth || display.height() < kStageHeight)
        return display;
    return QRect(display.x() + (display.width() - kStageWidth) / 2,
                 display.y() + (display.height() - kStageHeight) / 2, kStageWidth, kStageHeight);
}

} // namespace ui::qt
