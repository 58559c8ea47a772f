// What a program's main() needs to run forms on the display: the Qt application, the real
// clock, the forms application and the renderer, in that order of birth.
//
//     int main(int argc, char** argv)
//     {
//         ui::qt::Runtime runtime(argc, argv);
//         MyProgram program(runtime.application());   // builds and shows its forms
//         return runtime.exec();
//     }
//
// Forms must go before the runtime does (declare them after it). Before Qt starts, the
// runtime prepares the environment: the software scene graph (the GPU path draws a web view
// black at 16 bits per pixel), no web-engine sandbox when running as root (it refuses to
// start otherwise), no high-DPI scaling from the screen's resolution (layouts are in pixels of
// a 1024 × 768 display; a larger display is scaled by a factor of our own, DisplayScale.h), and
// what loading the web engine later needs (docs/browser.md). Programs the shell starts should
// not inherit these: environmentForPrograms() gives the environment as the person had it.
#pragma once

#include "ui/Application.h"
#include "ui/qt/QtClock.h"
#include "ui/qt/Renderer.h"

#include <QApplication>
#include <QProcessEnvironment>

namespace ui::qt {

class Runtime {
public:
    Runtime(int& argc, char** argv);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    ui::Application& application() { return m_app; }
    QtClock& clock() { return m_clock; }
    Renderer& renderer() { return m_renderer; }

    // Runs the event loop until quitNow() or the last window is closed; returns the exit code.
    int exec();

    // Leaves the event loop at once: no form is unloaded and nothing more is handled. The
    // call returns; exec() returns when the current handler does.
    static void quitNow(int exitCode = 0);

    // This process's environment with every variable the runtime set for its Qt back as the
    // person had it: unset, or set but empty (which Qt reads as unset, so the runtime put its
    // own value there). A variable the person had set to a value is never touched.
    static QProcessEnvironment environmentForPrograms();

private:
    struct Environment {
        Environment();
    };

    Environment m_environment;
    QApplication m_qt;
    QtClock m_clock;
    ui::Application m_app;
    Renderer m_renderer;
};

} // namespace ui::qt
