// The click on "Menu" to the end of the menu panel's paint on Screen 1: the first click, which
// makes the panel's widgets, and a later one, which shows them again; each round on a fresh
// pair of screens. Budget: one 60 Hz frame (16.7 ms) for both medians.
//   DISPLAY=... menu_click_bench [ROUNDS]   (on a 1024 x 768 display, Xvfb for instance: the
//   menu panel lies beyond the 800 x 600 of Qt's offscreen platform)
#include "bench/support/PaintWatch.h"
#include "shell/platform/real/QtPictureService.h"
#include "tests/support/DisplayedServices.h"
#include "tests/support/ScreenPair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kFrameMs = 1000.0 / 60;

// From the click to the end of the menu panel's paint.
double clickToPaint(ui::Control& menuButton, bench::PaintWatch& watch)
{
    watch.painted = false;
    QElapsedTimer t;
    t.start();
    menuButton.click();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    ui::qt::Runtime runtime(argc, argv);
    const QScreen* display = QGuiApplication::primaryScreen();
    if (!display || display->size().width() < 1024 || display->size().height() < 768) {
        std::fprintf(stderr, "menu_click_bench: needs a 1024 x 768 display\n");
        return 1;
    }
    platform::QtPictureService pictures;
    fakes::DisplayedServices host(runtime, pictures);
    bench::PaintWatch watch(QStringLiteral("menuber"));
    QCoreApplication::instance()->installEventFilter(&watch);

    std::vector<double> first, again;
    for (int round = 0; round < rounds; ++round) {
        fakes::ScreenPair screens(host.services);
        desktop::Screen& screen = screens.screen(desktop::ScreenId::One);
        screen.form().show();
        QCoreApplication::processEvents();
        ui::Control& menuButton = screen.control("menubt");
        first.push_back(clickToPaint(menuButton, watch));
        screen.control("menuber").hide();
        QCoreApplication::processEvents();
        again.push_back(clickToPaint(menuButton, watch));
    }
    const double f = bench::median(first);
    const double a = bench::median(again);
    std::printf("click on \"Menu\" to the menu panel painted, %d rounds (medians)\n", rounds);
    std::printf("  first click (its widgets made): %.2f ms\n", f);
    std::printf("  a later click:                  %.2f ms\n", a);
    std::printf("  budget: one 60 Hz frame, %.1f ms\n", kFrameMs);
    return std::max(f, a) <= kFrameMs ? 0 : 2;
}
