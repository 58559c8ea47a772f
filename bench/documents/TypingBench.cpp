// A key typed into a large document, in the HTML editor's `hted` and the notepad's `Text1` on
// Screen 1: the shell's CPU time from the key to the end of the box's paint, and the wall time
// of the same. The page is opened through the panels' own "open" (the dialog answered by a
// script), a page of short lines as HTML pages are. Budget: one 60 Hz frame (16.7 ms) a key.
//   DISPLAY=... typing_bench [MEGABYTES] [KEYS]   (on a 1024 x 768 display, Xvfb for instance)
#include "bench/support/PaintWatch.h"
#include "bench/support/ProcessMemory.h"
#include "shell/platform/real/QtPictureService.h"
#include "tests/support/DisplayedServices.h"
#include "tests/support/ScreenPair.h"
#include "ui/Form.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kFrameMs = 1000.0 / 60;

// A page of about megabytes MB in lines of some 60 to 100 characters, with Japanese in it.
std::string page(double megabytes)
{
    std::string text = "<html><head><title>large</title></head><body>\n";
    const size_t size = static_cast<size_t>(megabytes * 1024 * 1024);
    for (int i = 0; text.size() < size; ++i)
        text += "<p class=\"row\">line " + std::to_string(i) + " 日本語のテキスト and some words</p>\n";
    return text + "</body></html>\n";
}

struct Figures {
    double cpu = 0;
    double wall = 0;
};

Figures typeKeys(QWidget* box, int keys)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(box);
    QWidget* painted = area ? area->viewport() : box;
    bench::PaintWatch watch;
    painted->installEventFilter(&watch);
    box->setFocus();
    QCoreApplication::processEvents();
    std::vector<double> cpu, wall;
    for (int i = 0; i < keys; ++i) {
        const QString character(QChar(u'a' + i % 26));
        const Qt::Key key = static_cast<Qt::Key>(Qt::Key_A + i % 26);
        watch.painted = false;
        const double cpuStart = bench::ownCpuMs();
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
        QCoreApplication::sendEvent(box, &press);
        QCoreApplication::sendEvent(box, &release);
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        wall.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(bench::ownCpuMs() - cpuStart);
    }
    painted->removeEventFilter(&watch);
    return {bench::median(cpu), bench::median(wall)};
}

} // namespace

int main(int argc, char** argv)
{
    const double megabytes = argc > 1 ? std::max(0.1, std::atof(argv[1])) : 2.0;
    const int keys = argc > 2 ? std::max(1, std::atoi(argv[2])) : 41;
    ui::qt::Runtime runtime(argc, argv);
    const QScreen* display = QGuiApplication::primaryScreen();
    if (!display || display->size().width() < 1024 || display->size().height() < 768) {
        std::fprintf(stderr, "typing_bench: needs a 1024 x 768 display\n");
        return 1;
    }
    platform::QtPictureService pictures;
    fakes::DisplayedServices host(runtime, pictures);
    const std::string file = host.folder.file("large.htm");
    std::ofstream(file, std::ios::binary) << page(megabytes);

    fakes::ScreenPair screens(host.services);
    desktop::Screen& screen = screens.screen(desktop::ScreenId::One);
    screen.form().show();
    QCoreApplication::processEvents();

    // Each panel alone on the screen, so that nothing covers the box.
    struct Box {
        const char* what;
        const char* opener;
        const char* open;
        const char* text;
        const char* close;
    };
    const Box boxes[] = {{"HTML editor", "glink3", "eopn", "hted", "clhte"},
                         {"notepad", "glink1", "opnt", "Text1", "clsmint"}};
    std::printf("a key typed into a %.1f MB page, %d keys (medians)\n", megabytes, keys);
    double worst = 0;
    for (const Box& b : boxes) {
        screen.control(b.opener).click();
        host.dialogs.choosePath(file);
        screen.control(b.open).click();
        QCoreApplication::processEvents();
        ui::Control& text = screen.control(b.text);
        QWidget* box = runtime.renderer().widgetFor(text);
        if (!box || text.text().size() < megabytes * 1000 * 1000) {
            std::fprintf(stderr, "typing_bench: the %s did not open the page\n", b.what);
            return 1;
        }
        const Figures f = typeKeys(box, keys);
        std::printf("  %-12s shell CPU %.2f ms, key to paint %.2f ms\n", b.what, f.cpu, f.wall);
        worst = std::max({worst, f.cpu, f.wall});
        screen.control(b.close).click();
    }
    std::printf("  budget: one 60 Hz frame, %.1f ms\n", kFrameMs);
    return worst <= kFrameMs ? 0 : 2;
}
