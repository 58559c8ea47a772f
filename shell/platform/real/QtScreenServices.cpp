#include "shell/platform/real/QtScreenServices.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

#include <unistd.h>

namespace platform {

namespace {
constexpr int twipsPerPixel = 15;
}

PixelPoint QtCursorService::cursorPos()
{
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

DisplayMetrics QtDisplayService::metrics()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(0, 0);
    return {size.width() * twipsPerPixel, size.height() * twipsPerPixel, twipsPerPixel,
            twipsPerPixel};
}

void ImmediateProgramEnd::endNow()
{
    std::fflush(nullptr);
    _exit(0);
}

} // namespace platform
