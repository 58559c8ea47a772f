#include "shell/platform/real/QtScreenServices.h"

#include "ui/qt/DisplayScale.h"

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
    // Places count from the stage, the desktop's area in the middle of a larger display.
    const QPoint p = QCursor::pos() - ui::qt::stageArea().topLeft();
    return {p.x(), p.y()};
}

DisplayMetrics QtDisplayService::metrics()
{
    // A display larger than the stage is the stage scaled up: the desktop sees the stage.
    const QSize size = QGuiApplication::primaryScreen() ? ui::qt::stageArea().size() : QSize(0, 0);
    return {size.width() * twipsPerPixel, size.height() * twipsPerPixel, twipsPerPixel,
            twipsPerPixel};
}

void ImmediateProgramEnd::endNow()
{
    std::fflush(nullptr);
    _exit(0);
}

} // namespace platform
