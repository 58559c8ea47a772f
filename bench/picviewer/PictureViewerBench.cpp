// A 12-megapixel JPEG in the picture viewer: from the click on its file-list entry to the end
// of the first paint of the picture in the panel, against decoding the same file with
// QImageReader alone, alternating in one run; and the program's resident memory while the
// picture is shown. Goal: the ratio of the medians at most 1.3.
//   picviewer_bench [ROUNDS]   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "bench/support/PaintWatch.h"
#include "shell/apps/picviewer/PictureViewer.h"
#include "shell/platform/real/QtPictureService.h"
#include "tests/fixtures/PictureFixtures.h"
#include "tests/support/DisplayedServices.h"
#include "tests/support/ScreenPair.h"
#include "ui/qt/Renderer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    ui::qt::Runtime runtime(argc, argv);
    platform::QtPictureService pictures;
    fakes::DisplayedServices host(runtime, pictures);
    const std::string& folder = host.folder.path();
    const std::string photo = folder + "/photo.jpg";
    // 4000 × 3000: twelve megapixels, saved as a camera would.
    if (!fixtures::pattern(4000, 3000).save(QString::fromStdString(photo), "JPEG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", photo.c_str());
        return 1;
    }

    fakes::ScreenPair screens(host.services);
    desktop::Screen& screen = screens.screen(desktop::ScreenId::One);
    screen.form().show();
    screen.control("glink4").click();
    ui::Control& fileList = screen.control("File1");
    screen.control("Dir1").setPath(folder);  // the file list follows into the photo's folder
    QWidget* image = runtime.renderer().widgetFor(screen.control("picimg"));
    bench::PaintWatch watch;
    image->installEventFilter(&watch);
    QCoreApplication::processEvents();
    const long before = residentKiB();

    std::vector<double> viewer, reader;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        {
            QImageReader alone(QString::fromStdString(photo));
            const QImage decoded = alone.read();
            reader.push_back(t.nsecsElapsed() / 1e6);
            if (decoded.isNull())
                return 1;
        }

        watch.painted = false;
        t.restart();
        fileList.setListIndex(0);
        fileList.click();
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        viewer.push_back(t.nsecsElapsed() / 1e6);
    }
    QCoreApplication::processEvents();
    const long shown = residentKiB();
    const double v = bench::median(viewer);
    const double r = bench::median(reader);
    std::printf("12-megapixel JPEG, %d rounds (medians)\n", rounds);
    std::printf("  click to first paint in the viewer: %.1f ms\n", v);
    std::printf("  QImageReader alone:                 %.1f ms\n", r);
    std::printf("  ratio: %.2f (goal <= 1.30)\n", v / r);
    std::printf("  resident memory: %.1f MiB before, %.1f MiB while shown (the picture: %.1f MiB)\n",
                before / 1024.0, shown / 1024.0, 4000.0 * 3000 * 4 / 1048576);
    return v / r <= 1.3 ? 0 : 2;
}
