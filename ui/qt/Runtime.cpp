#include "ui/qt/Runtime.h"

#include "ui/qt/Fonts.h"

#include <QStyleFactory>

#include <unistd.h>

namespace ui::qt {

namespace {

QStringList& variablesSet()
{
    static QStringList names;
    return names;
}

void setDefault(const char* name, const char* value)
{
    if (!qEnvironmentVariableIsEmpty(name))
        return;
    qputenv(name, value);
    variablesSet() << QString::fromLatin1(name);
}

} // namespace

Runtime::Environment::Environment()
{
    setDefault("QT_QUICK_BACKEND", "software");
    setDefault("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (geteuid() == 0)
        setDefault("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web engine, loaded from a module when the browser is first used, crashes unless the
    // application was made with a shared OpenGL context. Without the X11 GL integration (the
    // programs draw no GL) that costs nothing at start: no GL driver is loaded, where with it
    // the software rasteriser alone takes some 27 MiB before anything draws. The engine then
    // renders through the software scene graph above, correctly also at 16 bits per pixel.
    setDefault("QT_XCB_GL_INTEGRATION", "none");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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

const QStringList& Runtime::variablesSetForQt() { return variablesSet(); }

int Runtime::exec() { return QApplication::exec(); }

void Runtime::quitNow(int exitCode) { QCoreApplication::exit(exitCode); }

} // namespace ui::qt
