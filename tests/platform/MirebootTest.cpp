// The restart helper, copied into a program folder of its own beside a stand-in shell that
// notes whether the helper's parent was still running when it was started.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string readWhenThere(const std::string& path, int waitMs)
{
    for (int i = 0; i < waitMs / 10 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

pid_t spawn(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

int exitCode(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class MirebootTest : public ::testing::Test {
protected:
    MirebootTest()
    {
        fs::copy_file(MIREBOOT_PATH, helper());
        ::unsetenv("MIREL_SHELL_PID");
    }
    std::string helper() const { return m_folder.file("mireboot.exe"); }
    // A stand-in shell: writes "alive" or "gone" for the process in waited.pid, and its own
    // session id's relation to its pid ("leader" when it heads a session of its own).
    void writeStandIn()
    {
        const std::string script = m_folder.file("mirel");
        std::ofstream(script)
            << "#!/bin/sh\n"
               "p=$(cat '" << m_folder.file("waited.pid") << "')\n"
               "s=$(awk '{print $3}' /proc/$p/stat 2>/dev/null)\n"
               "if [ -n \"$s\" ] && [ \"$s\" != Z ]; then r=alive; else r=gone; fi\n"
               "sid=$(awk '{print $6}' /proc/$$/stat)\n"
               "[ \"$sid\" = \"$$\" ] && r=\"$r leader\"\n"
               "echo \"$r\" > '" << m_folder.file("marker.tmp") << "'\n"
               "mv '" << m_folder.file("marker.tmp") << "' '" << m_folder.file("marker") << "'\n";
        ::chmod(script.c_str(), 0755);
    }

    fakes::TempFolder m_folder;
};

TEST_F(MirebootTest, StartsTheShellOnceItsParentHasEnded)
{
    writeStandIn();
    // The short-lived parent: starts the helper in the background, then lives 400 ms more.
    const pid_t parent = spawn({"/bin/sh", "-c", "\"$0\" & exec sleep 0.4", helper()});
    std::ofstream(m_folder.file("waited.pid")) << parent;

    EXPECT_EQ(exitCode(parent), 0);
    EXPECT_EQ(readWhenThere(m_folder.file("marker"), 5000), "gone leader\n");
}

TEST_F(MirebootTest, WaitsForTheShellPidFromTheEnvironmentOrArgument)
{
    writeStandIn();
    for (const bool viaArgument : {false, true}) {
        fs::remove(m_folder.file("marker"));
        const pid_t shell = spawn({"/bin/sleep", "0.3"});
        std::ofstream(m_folder.file("waited.pid")) << shell;
        pid_t helperPid = 0;
        if (viaArgument) {
            helperPid = spawn({helper(), "--wait-pid", std::to_string(shell)});
        } else {
            ::setenv("MIREL_SHELL_PID", std::to_string(shell).c_str(), 1);
            helperPid = spawn({helper()});
            ::unsetenv("MIREL_SHELL_PID");
        }
        EXPECT_EQ(exitCode(shell), 0);
        EXPECT_EQ(exitCode(helperPid), 0);
        EXPECT_EQ(readWhenThere(m_folder.file("marker"), 5000), "gone leader\n") << viaArgument;
    }
}

TEST_F(MirebootTest, InASessionItLeavesTheRestartToTheSessionAndWaitsForItsAnswer)
{
    writeStandIn();
    // This test stands for the session script; the helper's shell has already ended.
    ::setenv("MIREL_SESSION_PID", std::to_string(::getpid()).c_str(), 1);
    const pid_t helperPid = spawn({helper(), "--wait-pid", "999999999"});
    ::unsetenv("MIREL_SESSION_PID");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(::waitpid(helperPid, nullptr, WNOHANG), 0) << "the helper did not wait for the session";
    ::kill(helperPid, SIGTERM);
    int status = 0;
    ::waitpid(helperPid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_FALSE(fs::exists(m_folder.file("marker"))) << "the helper started a shell itself";
}

TEST_F(MirebootTest, NoShellBesideItIsAClearFailure)
{
    const pid_t helperPid = spawn({helper(), "--wait-pid", "999999999"});
    EXPECT_EQ(exitCode(helperPid), 1);
    const pid_t bad = spawn({helper(), "--wait-pid", "12x"});
    EXPECT_EQ(exitCode(bad), 1);
}

} // namespace
