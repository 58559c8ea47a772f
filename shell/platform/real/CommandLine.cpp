#include "shell/platform/real/CommandLine.h"

#include "shell/host/DesktopEntry.h"
#include "shell/host/HostPrograms.h"
#include "shell/host/MimeApps.h"

#include "base/FileByPath.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

bool hasDriveLetter(const std::string& path)
{
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

bool hasExtension(const std::string& path)
{
    const auto cut = path.find_last_of("\\/");
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    return name.find('.') != std::string::npos;
}

bool hasSeparator(const std::string& path)
{
    return path.find_first_of("\\/") != std::string::npos;
}

std::string hostPath(std::string windowsPath)
{
    std::replace(windowsPath.begin(), windowsPath.end(), '\\', '/');
    return windowsPath;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Why a path that is no program file cannot be started, naming it once.
std::string whyNoProgram(const std::string& windowsPath)
{
    struct stat st {};
    if (hasDriveLetter(windowsPath) || ::stat(hostPath(windowsPath).c_str(), &st) != 0) {
        if (hasDriveLetter(windowsPath) || errno == ENOENT || errno == ENOTDIR)
            return quoted(windowsPath) + " does not exist";
        return quoted(windowsPath) + " cannot be reached (" + std::strerror(errno) + ")";
    }
    if (S_ISREG(st.st_mode))
        return quoted(windowsPath) + " is not a program (it is not marked as executable)";
    return quoted(windowsPath) + " is " + base::fileKind(st.st_mode) + ", not a program";
}

std::vector<std::string> foldersFromVariable(const char* name)
{
    std::vector<std::string> folders;
    for (const QString& f : qEnvironmentVariable(name).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.push_back(f.toStdString());
    return folders;
}

std::vector<std::string> applicationFoldersFromEnvironment()
{
    std::vector<std::string> folders;
    for (const QString& f : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        folders.push_back(f.toStdString());
    return folders;
}

std::vector<std::string> mimeAppsListsFromEnvironment(const std::string& home)
{
    host::MimeAppsFolders folders;
    folders.configHome = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
    folders.configDirs = foldersFromVariable("XDG_CONFIG_DIRS");
    folders.dataHome = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
    folders.dataDirs = foldersFromVariable("XDG_DATA_DIRS");
    folders.home = home;
    folders.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString();
    return host::mimeAppsLists(folders);
}

} // namespace

CommandLineResolver::CommandLineResolver()
    : CommandLineResolver(foldersFromVariable("PATH"), QDir::homePath().toStdString())
{
}

CommandLineResolver::CommandLineResolver(std::vector<std::string> searchPath, std::string home)
    : m_searchPath(std::move(searchPath)), m_home(std::move(home)),
      m_desktop(qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString()),
      m_applications(applicationFoldersFromEnvironment()), m_mimeAppsLists(mimeAppsListsFromEnvironment(m_home))
{
}

std::string CommandLineResolver::existingFile(const std::string& windowsPath) const
{
    // A bare name is never taken from the current folder: a file dropped there must not run
    // in place of the program of that name on PATH.
    if (!hasSeparator(windowsPath) || hasDriveLetter(windowsPath))
        return {};
    const QFileInfo info(QString::fromStdString(hostPath(windowsPath)));
    return info.isFile() ? info.absoluteFilePath().toStdString() : std::string();
}

std::string CommandLineResolver::findOnPath(const std::string& name) const
{
    QStringList folders;
    for (const std::string& f : m_searchPath)
        folders << QString::fromStdString(f);
    if (folders.isEmpty())
        return {};
    return QStandardPaths::findExecutable(QString::fromStdString(name), folders).toStdString();
}

bool CommandLineResolver::exists(const std::string& windowsPath) const
{
    struct stat st {};
    return hasSeparator(windowsPath) && !hasDriveLetter(windowsPath) && ::stat(hostPath(windowsPath).c_str(), &st) == 0;
}

bool CommandLineResolver::matches(const std::string& windowsPath) const
{
    return !existingFile(windowsPath).empty() || host::findHostProgram(windowsPath)
        || (!hasSeparator(windowsPath) && !findOnPath(windowsPath).empty());
}

std::string CommandLineResolver::defaultEntryFor(const std::string& type) const
{
    if (std::string chosen = host::defaultEntryFor(type, m_mimeAppsLists, m_applications); !chosen.empty())
        return chosen;
    // Desktops that keep the choice elsewhere answer through xdg-mime.
    const std::string query = findOnPath("xdg-mime");
    if (query.empty())
        return {};
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(query), {QStringLiteral("query"), QStringLiteral("default"),
                                                   QString::fromStdString(type)});
    // xdg-mime answers from files at once; a hung one must not hold the shell up.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    const QString id = QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char(';'), 0, 0).trimmed();
    // An id names a file in an applications folder; never a path of its own.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || !host::isDesktopEntryFile(id.toStdString()))
        return {};
    for (const std::string& folder : m_applications) {
        const QFileInfo entry(QDir(QString::fromStdString(folder)), id);
        if (entry.isFile())
            return entry.absoluteFilePath().toStdString();
    }
    return {};
}

host::HostEnvironment CommandLineResolver::hostEnvironment() const
{
    return {[this](const std::string& name) { return findOnPath(name); },
            [this](const std::string& type) { return defaultEntryFor(type); }, m_home, m_desktop};
}

CommandLineResolver::Split CommandLineResolver::split(const std::string& commandLine) const
{
    const auto start = commandLine.find_first_not_of(' ');
    if (start == std::string::npos)
        return {};
    const std::string line = commandLine.substr(start);
    if (line[0] == '"') {
        const auto close = line.find('"', 1);
        if (close == std::string::npos)
            return {line.substr(1), {}};
        return {line.substr(1, close - 1), line.substr(close + 1)};
    }
    // Ever-longer prefixes up to each space; the whole line last.
    std::size_t end = 0;
    while (true) {
        end = line.find(' ', end + 1);
        const std::string prefix = line.substr(0, end);
        const std::string rest = end == std::string::npos ? std::string() : line.substr(end + 1);
        if (matches(prefix))
            return {prefix, rest};
        if (!hasExtension(prefix) && matches(prefix + ".exe"))
            return {prefix + ".exe", rest};
        if (end == std::string::npos)
            break;
    }
    // Nothing matched. The error names the longest prefix that names something (a folder, a
    // pipe) or else the first word.
    Split named{line.substr(0, line.find(' ')), {}};
    for (std::size_t space = line.find(' '); space != std::string::npos; space = line.find(' ', space + 1))
        if (exists(line.substr(0, space)))
            named.program = line.substr(0, space);
    if (exists(line))
        named.program = line;
    named.rest = named.program.size() < line.size() ? line.substr(named.program.size() + 1) : std::string();
    return named;
}

base::Result<ResolvedCommand> CommandLineResolver::resolve(const std::string& commandLine) const
{
    // Exec would end an argument at it without a word.
    if (commandLine.find('\0') != std::string::npos)
        return base::Error{"the command line holds a NUL byte"};
    const Split parts = split(commandLine);
    if (parts.program.empty())
        return base::Error{"no program is given (the command line is empty)"};

    std::vector<std::string> arguments;
    for (const QString& a : QProcess::splitCommand(QString::fromStdString(parts.rest)))
        arguments.push_back(a.toStdString());

    if (const std::string file = existingFile(parts.program); !file.empty()) {
        if (host::isDesktopEntryFile(file)) {
            // Its errors name the entry.
            return host::desktopEntryCommand(file, hostEnvironment(), arguments);
        }
        if (!QFileInfo(QString::fromStdString(file)).isExecutable())
            return base::Error{whyNoProgram(file)};
        return ResolvedCommand{file, arguments, {}};
    }
    if (const host::HostProgram* row = host::findHostProgram(parts.program)) {
        // Its errors name the role ("no web browser is installed").
        return host::chooseHostProgram(*row, hostEnvironment(), arguments);
    }
    if (!hasSeparator(parts.program)) {
        if (const std::string found = findOnPath(parts.program); !found.empty())
            return ResolvedCommand{found, arguments, {}};
        return base::Error{"no program " + quoted(parts.program) + " is installed"};
    }
    return base::Error{whyNoProgram(parts.program)};
}

} // namespace platform
