#include "shell/platform/DetachedProgramStarter.h"

#include "ui/qt/Runtime.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace platform {

DetachedProgramStarter::DetachedProgramStarter(CommandLineResolver resolver)
    : m_resolver(std::move(resolver))
{
}

base::Status DetachedProgramStarter::start(const std::string& commandLine)
{
    const base::Result<ResolvedCommand> command = m_resolver.resolve(commandLine);
    if (!command)
        return command.error();

    QStringList arguments;
    for (const std::string& a : command->arguments)
        arguments << QString::fromStdString(a);
    // What the shell set for its own Qt (no GL, no web-engine sandbox as root) is no setting
    // of the person's, and would change how their programs draw or how safe their browser is.
    QProcessEnvironment environment = ui::qt::Runtime::environmentForPrograms();
    environment.insert(QString::fromLatin1(shellPidVariable),
                       QString::number(QCoreApplication::applicationPid()));

    QProcess process;
    process.setProgram(QString::fromStdString(command->program));
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!command->workingDirectory.empty())
        process.setWorkingDirectory(QString::fromStdString(command->workingDirectory));
    if (!process.startDetached())
        return base::Error{"cannot start \"" + command->program + "\": " + process.errorString().toStdString()};
    return {};
}

} // namespace platform
