#include "shell/platform/real/DetachedProgramStarter.h"

#include "shell/platform/real/ProgramWatch.h"
#include "ui/qt/Runtime.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The descriptors the shell hands on are moved above the three standard ones, so that a
// child's dup2 onto 0, 1, 2 or 3 never meets a descriptor of the same number.
int aboveStandard(int fd)
{
    if (fd < 0)
        return -1;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return moved;
}

struct Pipe {
    int read = -1;
    int write = -1;
    bool open()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        read = aboveStandard(fds[0]);
        write = aboveStandard(fds[1]);
        return read >= 0 && write >= 0;
    }
    static void closeEnd(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    ~Pipe()
    {
        closeEnd(read);
        closeEnd(write);
    }
};

// One program to start: its own session, default signal handling, stdin from /dev/null and
// the given descriptors in place of the standard ones. Returns 0 or the errno of the failure.
int spawn(const std::string& program, const std::vector<std::string>& arguments,
          const std::vector<std::string>& environment, const std::vector<std::pair<int, int>>& moves,
          const std::string& folder, pid_t& pid)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    for (const auto& [from, to] : moves)
        posix_spawn_file_actions_adddup2(&actions, from, to);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return failed;
}

// The interpreter a script's first line names ("#!/usr/bin/python3 -u"), or "".
std::string interpreterOf(const std::string& program)
{
    char head[256] = {};
    const int fd = ::open(program.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    const ssize_t got = ::read(fd, head, sizeof head - 1);
    ::close(fd);
    if (got < 2 || head[0] != '#' || head[1] != '!')
        return {};
    std::string line(head + 2, static_cast<std::size_t>(got - 2));
    line = line.substr(0, line.find('\n'));
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    return line.substr(start, line.find_first_of(" \t", start) - start);
}

// What a failed exec means for the person.
std::string whyNotStarted(const std::string& program, int error)
{
    const std::string subject = "\"" + program + "\"";
    switch (error) {
    case ENOENT:
        if (const std::string interpreter = interpreterOf(program); !interpreter.empty())
            return subject + " needs \"" + interpreter + "\" to run, and there is no such program";
        return subject + " does not exist";
    case EACCES:
        return subject + " may not be run (permission denied)";
    case ENOEXEC:
        return subject + " is not a program this computer can run";
    default:
        return subject + " could not be started: " + std::strerror(error);
    }
}

std::string findTee()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("tee"));
    if (!found.isEmpty())
        return found.toStdString();
    return QFileInfo(QStringLiteral("/usr/bin/tee")).isExecutable() ? "/usr/bin/tee" : std::string();
}

} // namespace

DetachedProgramStarter::DetachedProgramStarter(ui::Clock& clock, CommandLineResolver resolver)
    : m_clock(clock), m_resolver(std::move(resolver)), m_tee(findTee())
{
}

DetachedProgramStarter::~DetachedProgramStarter() = default;

base::Status DetachedProgramStarter::start(const std::string& commandLine, EarlyFailure onEarlyFailure)
{
    m_watches.erase(std::remove_if(m_watches.begin(), m_watches.end(), [](const auto& w) { return w->isDone(); }),
                    m_watches.end());

    const base::Result<ResolvedCommand> command = m_resolver.resolve(commandLine);
    if (!command)
        return command.error();
    if (!command->workingDirectory.empty() && !QFileInfo(QString::fromStdString(command->workingDirectory)).isDir())
        return base::Error{"\"" + command->program + "\" is to start in \"" + command->workingDirectory
                           + "\", which is not a folder"};

    // What the shell set for its own Qt (no GL, no web-engine sandbox as root) is no setting
    // of the person's, and would change how their programs draw or how safe their browser is.
    QProcessEnvironment qtEnvironment = ui::qt::Runtime::environmentForPrograms();
    qtEnvironment.insert(QString::fromLatin1(shellPidVariable), QString::number(QCoreApplication::applicationPid()));
    std::vector<std::string> environment;
    for (const QString& e : qtEnvironment.toStringList())
        environment.push_back(e.toStdString());

    // The watch needs the event loop; a program with none (a test without Qt) only starts.
    const bool watched = QCoreApplication::instance() != nullptr;
    Pipe toTee;
    Pipe lineCopy;
    pid_t teePid = -1;
    if (watched && !m_tee.empty() && toTee.open() && lineCopy.open()) {
        // tee -p keeps copying to the shell's standard error when the shell's copy closes.
        const std::vector<std::string> teeArguments{"tee", "-p", "/dev/fd/3"};
        if (spawn(m_tee, teeArguments, environment, {{toTee.read, 0}, {2, 1}, {lineCopy.write, 3}}, {}, teePid) != 0)
            teePid = -1;
        Pipe::closeEnd(toTee.read);
        Pipe::closeEnd(lineCopy.write);
    }

    std::vector<std::string> arguments{command->program};
    arguments.insert(arguments.end(), command->arguments.begin(), command->arguments.end());
    std::vector<std::pair<int, int>> moves;
    if (teePid > 0)
        moves.push_back({toTee.write, 2});
    pid_t pid = -1;
    const int failed = spawn(command->program, arguments, environment, moves, command->workingDirectory, pid);
    Pipe::closeEnd(toTee.write);  // tee ends once the program's last copy of it closes
    if (failed != 0)
        return base::Error{whyNotStarted(command->program, failed)};

    if (watched) {
        m_watches.push_back(std::make_unique<ProgramWatch>(m_clock, pid, teePid, teePid > 0 ? lineCopy.read : -1,
                                                           command->program, m_windowMs, std::move(onEarlyFailure)));
        if (teePid > 0)
            lineCopy.read = -1;  // the watch's now
    }
    return {};
}

} // namespace platform
