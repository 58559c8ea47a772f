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
    // The web engine needs this before the application exists.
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

int Runtime::exec() { return QApplication::exec(); }

void Runtime::quitNow(int exitCode) { QCoreApplication::exit(exitCode); }

} // namespace ui::qt
