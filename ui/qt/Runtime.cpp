#include "ui/qt/Runtime.h"

#include "ui/qt/Fonts.h"

#include <QStyleFactory>

#include <unistd.h>

namespace ui::qt {

namespace {

void setDefault(const char* name, const char* value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

} // namespace

Runtime::Environment::Environment()
{
    setDefault("QT_QUICK_BACKEND", "software");
    setDefault("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (geteuid() == 0)
        setDefault("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // No shared OpenGL context (Qt::AA_ShareOpenGLContexts): making one at start loads the host's
    // GL driver, on a machine without a GPU some 50 MiB of software rasteriser, before anything
    // draws with it. The web engine, made when the browser is first used, renders without it
    // through the software scene graph above.
}

Runtime::Runtime(int& argc, char** argv)
    : m_qt(argc, argv), m_app(m_clock), m_renderer(m_app)
{
    // Forms decide when the program ends, not the last window shown.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(toQFont(ui::Font{}));
}

Runtime::~Runtime() = default;

int Runtime::exec() { return QApplication::exec(); }

void Runtime::quitNow(int exitCode) { QCoreApplication::exit(exitCode); }

} // namespace ui::qt
