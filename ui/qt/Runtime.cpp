#include "ui/qt/Runtime.h"

#include "ui/qt/Fonts.h"

#include <QStyleFactory>

#include <unistd.h>

#include <vector>

namespace ui::qt {

namespace {

struct SetVariable {
    QString name;
    bool wasSet;  // by the person, to the empty text
};

std::vector<SetVariable>& variablesSet()
{
    static std::vector<SetVariable> set;
    return set;
}

void setDefault(const char* name, const char* value)
{
    if (!qEnvironmentVariableIsEmpty(name))
        return;
    variablesSet().push_back({QString::fromLatin1(name), qEnvironmentVariableIsSet(name)});
    qputenv(name, value);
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

QProcessEnvironment Runtime::environmentForPrograms()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const SetVariable& variable : variablesSet()) {
        if (variable.wasSet)
            environment.insert(variable.name, QString());
        else
            environment.remove(variable.name);
    }
    return environment;
}

int Runtime::exec() { return QApplication::exec(); }

void Runtime::quitNow(int exitCode) { QCoreApplication::exit(exitCode); }

} // namespace ui::qt
