// The session's helper program, run by the session start script (tools/mirel):
//   mirelsession autostart              starts the autostart entries (see Autostart.h), once at
//                                       the start of a session
//   mirelsession idle SAVER             shows the screen saver SAVER when the person is idle (see
//                                       IdleWatch.h), for the whole session
//   mirelsession close-windows SECONDS  asks the open program windows to close and waits up to
//                                       SECONDS for them (see WindowCloser.h), at its end
// Each program starts detached, in a session of its own, in the environment of the session.
#include "shell/host/DesktopEntry.h"
#include "tools/mirelsession/Autostart.h"
#include "tools/mirelsession/IdleWatch.h"
#include "tools/mirelsession/WindowCloser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace {

int fail(const std::string& message)
{
    std::fprintf(stderr, "mirelsession: %s\n", message.c_str());
    return 1;
}

std::string findOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

base::Status startDetached(const host::HostCommand& command)
{
    std::vector<std::string> words{command.program};
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!command.workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, command.workingDirectory.c_str());
    pid_t child = 0;
    const int error = ::posix_spawn(&child, command.program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return base::Error{"cannot start " + command.program + ": " + std::strerror(error)};
    return {};
}

int autostart()
{
    const char* home = std::getenv("HOME");
    host::HostEnvironment host;
    host.findProgram = findOnPath;
    host.defaultEntryFor = [](const std::string&) { return std::string(); };
    host.home = home ? home : "";
    const std::vector<std::string> desktops = session::desktopNames(std::getenv("XDG_CURRENT_DESKTOP"));
    const std::vector<std::string> folders =
        session::autostartFolders(std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_CONFIG_DIRS"), home);
    for (const std::string& file : session::autostartFiles(folders)) {
        const base::Result<host::HostCommand> command = session::autostartCommand(file, host, desktops);
        if (!command)
            continue;  // hidden, for another desktop, or not installed: not started, as meant
        if (const base::Status started = startDetached(*command); !started)
            std::fprintf(stderr, "mirelsession: %s (%s)\n", started.error().message.c_str(), file.c_str());
    }
    return 0;
}

int closeWindows(const char* seconds)
{
    char* end = nullptr;
    const long bound = std::strtol(seconds, &end, 10);
    if (*end != '\0' || bound < 0 || bound > 600)
        return fail(std::string("not a number of seconds: ") + seconds);
    base::Result<std::unique_ptr<session::WindowCloser>> closer = session::WindowCloser::connect();
    if (!closer)
        return fail(closer.error().message);
    if ((*closer)->askAllToClose() == 0)
        return 0;
    return (*closer)->waitUntilClosed(std::chrono::seconds(bound)) ? 0 : 3;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "autostart") == 0)
        return autostart();
    if (argc == 3 && std::strcmp(argv[1], "close-windows") == 0)
        return closeWindows(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "idle") == 0) {
        const base::Status watched = session::watchIdle(argv[2]);
        return watched ? 0 : fail(watched.error().message);
    }
    return fail("usage: mirelsession autostart | idle SAVER | close-windows SECONDS");
}
