// The yardstick for the shell's start and memory: a plain Qt Widgets program with what Screen 1
// shows in the simplest form, a frameless 1024 x 768 window with 150 labels and a clock that
// ticks every second. Its window is named "plain".
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("plain"));
    window.setGeometry(0, 0, 1024, 768);
    for (int i = 0; i < 150; ++i) {
        auto* label = new QLabel(QStringLiteral("label %1").arg(i), &window);
        label->setGeometry(10 + (i % 10) * 100, 10 + (i / 10) * 48, 96, 40);
    }
    auto* clock = new QLabel(&window);
    clock->setGeometry(900, 740, 120, 24);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, clock, [clock] {
        clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    tick.start(1000);
    window.show();
    return app.exec();
}
