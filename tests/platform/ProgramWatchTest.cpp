// Real programs started by the real starter and watched through their first moments: a program
// that gives up at once is told with its first line of standard error, one that runs or ends
// well is not, its standard error keeps reaching the shell's own, and nothing is left a zombie.
#include "shell/platform/real/CommandLine.h"
#include "shell/platform/real/DetachedProgramStarter.h"
#include "tests/support/TempFolder.h"
#include "ui/qt/QtClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void writeScript(const std::string& path, const std::string& body)
{
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    ::chmod(path.c_str(), 0755);
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the event loop until `done` holds or `ms` have passed.
template <typename Done>
bool pumpUntil(Done done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Children of this process that have ended and not been reaped.
int zombieChildren()
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string stat = readAll(entry.path().string() + "/stat");
        const auto close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(close + 2));
        char state = 0;
        long parent = 0;
        fields >> state >> parent;
        count += state == 'Z' && parent == ::getpid();
    }
    return count;
}

// Points this process's standard error at a file while it lives, as the shell's may be.
struct StandardErrorToFile {
    explicit StandardErrorToFile(const std::string& path)
    {
        saved = ::dup(2);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StandardErrorToFile()
    {
        ::dup2(saved, 2);
        ::close(saved);
    }
    int saved;
};

class ProgramWatchTest : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return m_tmp.file(name); }
    platform::CommandLineResolver resolver() const { return {{m_tmp.path()}, "/home/someone"}; }

    fakes::TempFolder m_tmp;
    ui::qt::QtClock clock;
};

TEST_F(ProgramWatchTest, AProgramThatGivesUpAtOnceIsToldWithItsFirstLine)
{
    struct Case {
        std::string name;
        std::string body;
        std::string told;  // "" when nothing is to be told
    };
    const Case cases[] = {
        {"no-browser", "echo \"Couldn't find a suitable web browser!\" >&2\nexit 1",
         "ended at once with exit status 1: Couldn't find a suitable web browser!"},
        {"blank-first", "printf '\\n\\n  cannot open display:  \\r\\nsecond line\\n' >&2\nexit 2",
         "ended at once with exit status 2: cannot open display:"},
        {"silent", "exit 4", "ended at once with exit status 4"},
        {"crash", "echo going >&2\nkill -SEGV $$", "ended at once by signal 11 (Segmentation fault): going"},
        // A child keeps the standard error open: the line is told without waiting for it.
        {"left-child", "echo 'gave up' >&2\nsleep 3 &\nexit 1", "ended at once with exit status 1: gave up"},
        {"well", "echo 'just a warning' >&2\nexit 0", ""},
        // Ended by someone (a person, the session): no failure of its own.
        {"ended", "echo 'a warning' >&2\nkill -TERM $$", ""},
        {"runs", "echo 'running' >&2\nsleep 1", ""},
        {"late", "sleep 0.8\necho 'too late' >&2\nexit 1", ""},
    };
    platform::DetachedProgramStarter starter(clock, resolver());
    starter.setEarlyWindow(500);
    std::map<std::string, std::vector<std::string>> told;
    for (const Case& c : cases) {
        writeScript(file(c.name), c.body);
        const base::Status started =
            starter.start(c.name, [&told, name = c.name](const std::string& message) { told[name].push_back(message); });
        ASSERT_TRUE(started.ok()) << c.name << ": " << started.error().message;
    }
    // Every case has ended, or is past the window, well within this.
    pumpUntil([] { return false; }, 2000);
    for (const Case& c : cases) {
        if (c.told.empty()) {
            EXPECT_EQ(told.count(c.name), 0u) << c.name << " was told: " << told[c.name].front();
            continue;
        }
        ASSERT_EQ(told[c.name].size(), 1u) << c.name;
        EXPECT_EQ(told[c.name].front(), "\"" + file(c.name) + "\" " + c.told);
    }
}

TEST_F(ProgramWatchTest, StandardErrorKeepsFlowingAfterTheFirstMomentsAndAfterTheShell)
{
    const std::string log = file("shell-stderr.log");
    const std::string marker = file("marker");
    // More than a pipe holds, written after the watch has closed its copy; then a line after
    // the starter (the shell) is gone.
    writeScript(file("chatty"), "echo early >&2\nsleep 0.4\nhead -c 200000 /dev/zero | tr '\\0' x >&2\n"
                                "echo >&2\nsleep 0.4\necho after >&2\necho done > '" + marker + "'");
    {
        StandardErrorToFile redirected(log);
        auto starter = std::make_unique<platform::DetachedProgramStarter>(clock, resolver());
        starter->setEarlyWindow(200);
        bool told = false;
        ASSERT_TRUE(starter->start("chatty", [&told](const std::string&) { told = true; }).ok());
        pumpUntil([] { return false; }, 600);
        starter.reset();
        EXPECT_TRUE(pumpUntil([&] { return fs::exists(marker); }, 5000)) << "the program stopped or was stopped";
        EXPECT_FALSE(told);
    }
    const std::string written = readAll(log);
    EXPECT_EQ(written.substr(0, 6), "early\n");
    EXPECT_NE(written.find(std::string(200000, 'x') + "\n"), std::string::npos);
    EXPECT_NE(written.find("\nafter\n"), std::string::npos) << written.substr(written.size() - 20);
}

TEST_F(ProgramWatchTest, NothingIsLeftAZombie)
{
    platform::DetachedProgramStarter starter(clock, resolver());
    starter.setEarlyWindow(300);
    writeScript(file("fails"), "echo no >&2\nexit 1");
    writeScript(file("quick"), "exit 0");
    writeScript(file("slower"), "sleep 0.6\nexit 3");
    int told = 0;
    for (const char* name : {"fails", "quick", "slower"})
        ASSERT_TRUE(starter.start(name, [&told](const std::string&) { ++told; }).ok());
    pumpUntil([] { return false; }, 1500);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(zombieChildren(), 0);
}

} // namespace
