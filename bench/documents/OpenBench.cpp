// A large text opened in the notepad of Screen 1 through its "open" (the dialog answered by a
// script): the time from the click to the end of the text box's first paint, and the peak
// resident memory then, beside the resident memory before the click. What
// bench/documents/open-and-memory sets against plain_text_view.
//   DISPLAY=... document_open_bench FILE   (on a 1024 x 768 display, Xvfb for instance)
// Prints "ms=... cpu=... peak=... before=..." (milliseconds, KiB).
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
#include <QScreen>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    ui::qt::Runtime runtime(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: document_open_bench FILE\n");
        return 1;
    }
    const QScreen* display = QGuiApplication::primaryScreen();
    if (!display || display->size().width() < 1024 || display->size().height() < 768) {
        std::fprintf(stderr, "document_open_bench: needs a 1024 x 768 display\n");
        return 1;
    }
    platform::QtPictureService pictures;
    fakes::DisplayedServices host(runtime, pictures);
    fakes::ScreenPair screens(host.services);
    desktop::Screen& screen = screens.screen(desktop::ScreenId::One);
    screen.form().show();
    screen.control("glink1").click();
    QCoreApplication::processEvents();
    auto* box = qobject_cast<QAbstractScrollArea*>(runtime.renderer().widgetFor(screen.control("Text1")));
    if (!box) {
        std::fprintf(stderr, "document_open_bench: no notepad\n");
        return 1;
    }
    bench::PaintWatch watch;
    box->viewport()->installEventFilter(&watch);
    QCoreApplication::processEvents();

    const long before = bench::ownStatusKib("VmRSS:");
    host.dialogs.choosePath(arguments[1].toStdString());
    watch.painted = false;
    const double cpuStart = bench::ownCpuMs();
    QElapsedTimer t;
    t.start();
    screen.control("opnt").click();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    if (screen.control("Text1").text().empty()) {
        std::fprintf(stderr, "document_open_bench: the notepad did not open the file\n");
        return 1;
    }
    std::printf("ms=%.1f cpu=%.1f peak=%ld before=%ld\n", ms, bench::ownCpuMs() - cpuStart,
                bench::ownStatusKib("VmHWM:"), before);
    return 0;
}
