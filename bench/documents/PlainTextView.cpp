// The yardstick for opening a large text: a plain Qt program that reads a UTF-8 file into a
// plain-text widget of the notepad's size, face and settings (no wrapping, both scroll bars), and
// measures the same way as document_open_bench: from the read to the end of the widget's
// first paint, with the peak resident memory then.
// With --wrap the widget keeps its own default, lines wrapped at its width.
//   DISPLAY=... plain_text_view [--wrap] FILE
// Prints "ms=... cpu=... peak=... before=..." (milliseconds, KiB).
#include "bench/support/PaintWatch.h"
#include "bench/support/ProcessMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QPlainTextEdit>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool wrap = argc > 2 && QByteArray(argv[1]) == "--wrap";
    if (argc < 2 + wrap) {
        std::fprintf(stderr, "usage: plain_text_view [--wrap] FILE\n");
        return 1;
    }
    const char* path = argv[1 + wrap];
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 1024, 768);
    auto* edit = new QPlainTextEdit(&window);
    edit->setGeometry(256, 248, 545, 313);
    if (!wrap)
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The notepad's face and size (docs/fonts.md), so that both lay out the same glyphs.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    edit->setFont(font);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bench::PaintWatch watch;
    edit->viewport()->installEventFilter(&watch);
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);

    const long before = bench::ownStatusKib("VmRSS:");
    watch.painted = false;
    const double cpuStart = bench::ownCpuMs();
    QElapsedTimer t;
    t.start();
    {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "plain_text_view: cannot open %s\n", path);
            return 1;
        }
        edit->setPlainText(QString::fromUtf8(file.readAll()));
    }
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("ms=%.1f cpu=%.1f peak=%ld before=%ld\n", ms, bench::ownCpuMs() - cpuStart,
                bench::ownStatusKib("VmHWM:"), before);
    return 0;
}
