// The restart helper. The shell starts it right before it ends ("Reboot Mirel"); it waits
// until that shell process has gone, then starts `mirel` from its own folder, detached in a
// session of its own, and exits.
//
// The process waited for is, in order: the pid given with --wait-pid N, the pid in
// MIREL_SHELL_PID (the shell puts it into the environment of every program it starts, since
// a detached start leaves the helper without the shell as its parent), or the parent process.
// A process that has ended but not been reaped yet counts as gone. If it is still there after
// ten seconds the helper gives up rather than start a second shell.
//
// Inside a session (MIREL_SESSION_PID names the running session script, the parent of every
// shell of the session) the helper starts nothing: the session script restarts the shell itself,
// so that it stays the parent of every shell and sees each one end. When the shell it started
// ends, the session script looks for this helper (its name and the shell's pid in its
// environment) to tell a restart from "shutdown Mirel", and ends it with SIGTERM as its answer.
// So the helper only waits here, for a bounded time, and must not end before that answer.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr auto waitBound = std::chrono::seconds(10);
constexpr auto pollInterval = std::chrono::milliseconds(50);
constexpr auto sessionAnswerBound = std::chrono::seconds(20);
constexpr const char* shellPidVariable = "MIREL_SHELL_PID";
constexpr const char* sessionPidVariable = "MIREL_SESSION_PID";

bool parsePid(const char* text, pid_t& pid)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value <= 0 || value > 0x7fffffffL)
        return false;
    pid = static_cast<pid_t>(value);
    return true;
}

bool isRunning(pid_t pid)
{
    if (::kill(pid, 0) != 0 && errno != EPERM)
        return false;
    // A zombie has ended; only its parent has not looked yet.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const auto close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

std::string ownFolder()
{
    std::vector<char> buffer(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return {};
    const std::string path(buffer.data(), static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/'));
}

// The session script this helper's shell belongs to, or 0 outside a session.
pid_t runningSession()
{
    pid_t session = 0;
    if (!parsePid(std::getenv(sessionPidVariable), session) || !isRunning(session))
        return 0;
    return session;
}

// Waits for the session's answer (SIGTERM, whose default action ends this process).
int awaitSession(pid_t session)
{
    const auto giveUp = std::chrono::steady_clock::now() + sessionAnswerBound;
    while (std::chrono::steady_clock::now() < giveUp && isRunning(session))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::fprintf(stderr, "mireboot: the session (process %d) did not take the restart\n", static_cast<int>(session));
    return 1;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "mireboot: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    pid_t waitFor = 0;
    if (argc == 3 && std::strcmp(argv[1], "--wait-pid") == 0) {
        if (!parsePid(argv[2], waitFor))
            return fail(std::string("not a process id: ") + argv[2]);
    } else if (argc != 1) {
        return fail("usage: mireboot.exe [--wait-pid N]");
    } else if (!parsePid(std::getenv(shellPidVariable), waitFor)) {
        waitFor = ::getppid();
    }

    if (const pid_t session = runningSession())
        return awaitSession(session);

    if (waitFor > 1) {
        const auto giveUp = std::chrono::steady_clock::now() + waitBound;
        while (isRunning(waitFor)) {
            if (std::chrono::steady_clock::now() >= giveUp)
                return fail("the shell (process " + std::to_string(waitFor)
                            + ") is still running after 10 s; not starting another");
            std::this_thread::sleep_for(pollInterval);
        }
    }

    const std::string folder = ownFolder();
    if (folder.empty())
        return fail("cannot find the folder this program is in");
    const std::string shell = folder + "/mirel";
    if (::access(shell.c_str(), X_OK) != 0)
        return fail("cannot start " + shell + ": " + std::strerror(errno));

    // The new shell must not take this run's shell pid for its own parent's.
    ::unsetenv(shellPidVariable);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::string name = "mirel";
    char* const arguments[] = {name.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawn(&child, shell.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return fail("cannot start " + shell + ": " + std::strerror(error));
    return 0;
}
