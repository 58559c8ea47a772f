#include "ui/qt/Runtime.h"

#include "ui/qt/DisplayScale.h"
#include "ui/qt/Fonts.h"

#include <QStyleFactory>

#include <unistd.h>

#include <optional>
#include <vector>

namespace ui::qt {

namespace {

struct SetVariable {
    QString name;
    bool wasSet;          // by the person
    QByteArray previous;  // what the person had set it to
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
    variablesSet().push_back({QString::fromLatin1(name), qEnvironmentVariableIsSet(name), {}});
    qputenv(name, value);
}

// For a value the program cannot do without, whatever the person had.
void setAlways(const char* name, const QByteArray& value)
{
    if (qgetenv(name) == value)
        return;
    variablesSet().push_back({QString::fromLatin1(name), qEnvironmentVariableIsSet(name), qgetenv(name)});
    qputenv(name, value);
}

// On a display larger than the stage, Qt draws everything by the factor that makes the stage
// fill the monitor it is shown on; the person's own scaling would make it too large, so it is left out.
void scaleToDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return;
    const std::optional<XDisplay> display = xDisplay();
    if (!display)
        return;
    const double factor = placeStage(*display).factor;
    if (factor == 1.0 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return;
    setAlways("QT_ENABLE_HIGHDPI_SCALING", "0");
    setAlways("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 17));
}

} // namespace

Runtime::Environment::Environment()
{
    setDefault("QT_QUICK_BACKEND", "software");
    scaleToDisplay();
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
            environment.insert(variable.name, QString::fromLocal8Bit(variable.previous));
        else
            environment.remove(variable.name);
    }
    return environment;
}

int Runtime::exec() { return QApplication::exec(); }

void Runtime::quitNow(int exitCode) { QCoreApplication::exit(exitCode); }

} // namespace ui::qt
