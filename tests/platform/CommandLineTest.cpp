// Windows-style command lines resolved against real files, a private PATH and the
// host-program table; then real detached starts.
#include "shell/platform/real/CommandLine.h"
#include "shell/platform/real/DetachedProgramStarter.h"
#include "tests/support/TempFolder.h"
#include "ui/qt/QtClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void writeFile(const std::string& path, const std::string& text, bool executable)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
    ::chmod(path.c_str(), executable ? 0755 : 0644);
}

std::string readWhenThere(const std::string& path)
{
    for (int i = 0; i < 500 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The script writes in one go; give it a moment to finish the line.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CommandLineTest : public ::testing::Test {
protected:
    CommandLineTest()
    {
        writeFile(dir("bin/tool"), "#!/bin/sh\n", true);
        writeFile(dir("bin/xdg-open"), "#!/bin/sh\n", true);
        writeFile(dir("my dir/run tool"), "#!/bin/sh\n", true);
        writeFile(dir("apps/app.exe"), "#!/bin/sh\n", true);
        writeFile(dir("prog/usr/saver.exe"), "#!/bin/sh\n", true);
        writeFile(dir("notes.txt"), "text\n", false);
    }
    std::string dir(const std::string& name) const { return m_tmp.file(name); }
    platform::CommandLineResolver resolver() const { return {{dir("bin")}, "/home/someone"}; }

    fakes::TempFolder m_tmp;
    ui::qt::QtClock clock;
};

TEST_F(CommandLineTest, ResolvesProgramAndArguments)
{
    struct Case {
        std::string commandLine;
        std::string program;
        std::vector<std::string> arguments;
    };
    const std::string t = m_tmp.path();
    const Case cases[] = {
        // A leading quoted string is the program, spaces and all.
        {"\"" + t + "/my dir/run tool\" -a \"b c\"", t + "/my dir/run tool", {"-a", "b c"}},
        // Unquoted: the shortest prefix that names an existing file wins.
        {t + "/my dir/run tool x y", t + "/my dir/run tool", {"x", "y"}},
        // ".exe" is added where the name has no extension.
        {t + "/apps/app one", t + "/apps/app.exe", {"one"}},
        // Backslashes of a path under the program folder.
        {t + "/prog\\usr\\saver.exe", t + "/prog/usr/saver.exe", {}},
        // Host-program table, any case and any drive; the person's arguments follow.
        {"c:\\windows\\Explorer.exe", dir("bin/xdg-open"), {"/home/someone"}},
        {"C:\\WINDOWS\\EXPLORER.EXE /e", dir("bin/xdg-open"), {"/home/someone", "/e"}},
        {"\\windows\\explorer", dir("bin/xdg-open"), {"/home/someone"}},
        // A bare name is looked up on PATH; quotes group and """ is a literal quote.
        {"  tool \"a  b\" \"\"\" x\"\"\"y", dir("bin/tool"), {"a  b", "\"", "x\"y"}},
        {"tool c:\\dir\\file.txt", dir("bin/tool"), {"c:\\dir\\file.txt"}},
    };
    for (const Case& c : cases) {
        const auto resolved = resolver().resolve(c.commandLine);
        ASSERT_TRUE(resolved.ok()) << c.commandLine << ": " << resolved.error().message;
        EXPECT_EQ(resolved->program, c.program) << c.commandLine;
        EXPECT_EQ(resolved->arguments, c.arguments) << c.commandLine;
    }
}

TEST_F(CommandLineTest, FailuresNameWhatWasMissing)
{
    struct Case {
        std::string commandLine;
        std::string messagePart;
    };
    const std::string t = m_tmp.path();
    const Case cases[] = {
        {"", "empty"},
        {"   ", "empty"},
        {t + "/missing.exe arg", t + "/missing.exe\" does not exist"},
        {"c:\\mirel\\usr\\saver.exe", "c:\\mirel\\usr\\saver.exe"},
        {t + "/notes.txt", "not a program"},
        {"nosuchtool", "no program \"nosuchtool\" is installed"},
        {std::string("tool a\0b", 8), "the command line holds a NUL byte"},
    };
    for (const Case& c : cases) {
        const auto resolved = resolver().resolve(c.commandLine);
        ASSERT_FALSE(resolved.ok()) << c.commandLine;
        EXPECT_NE(resolved.error().message.find(c.messagePart), std::string::npos)
            << c.commandLine << " gave: " << resolved.error().message;
    }

    // A known host program with none of its candidates installed.
    const platform::CommandLineResolver bare({dir("nothing")}, "/home/someone");
    const auto explorer = bare.resolve("c:\\windows\\Explorer.exe");
    ASSERT_FALSE(explorer.ok());
    EXPECT_NE(explorer.error().message.find("no file manager is installed"), std::string::npos)
        << explorer.error().message;
}

TEST_F(CommandLineTest, ABareNameIsLookedForOnPathOnlyNeverInTheCurrentFolder)
{
    // Programs dropped in the folder the shell runs in, one of them under a PATH program's name.
    writeFile(dir("cwd/tool"), "#!/bin/sh\n", true);
    writeFile(dir("cwd/planted"), "#!/bin/sh\n", true);
    writeFile(dir("cwd/dropped.exe"), "#!/bin/sh\n", true);
    // The shell's current folder for this test; the test program's own comes back after it.
    struct InFolder {
        explicit InFolder(const std::string& folder) { fs::current_path(folder); }
        ~InFolder() { fs::current_path(before); }
        fs::path before = fs::current_path();
    } inFolder(dir("cwd"));
    struct Case {
        std::string commandLine;
        std::string program;  // empty: no program is found
    };
    const Case cases[] = {
        {"tool -la", dir("bin/tool")},
        {"planted", ""},
        {"planted -x", ""},
        {"dropped", ""},
        {"dropped.exe", ""},
        // A path with a folder in it keeps its rules, relative ones included.
        {"./planted -x", dir("cwd/planted")},
        {".\\dropped", dir("cwd/dropped.exe")},
    };
    for (const Case& c : cases) {
        const auto resolved = resolver().resolve(c.commandLine);
        if (c.program.empty()) {
            EXPECT_FALSE(resolved.ok()) << c.commandLine << " ran " << resolved->program;
            continue;
        }
        ASSERT_TRUE(resolved.ok()) << c.commandLine << ": " << resolved.error().message;
        EXPECT_EQ(fs::path(resolved->program).lexically_normal(), fs::path(c.program)) << c.commandLine;
    }
}

TEST_F(CommandLineTest, StartsARealProgramDetached)
{
    const std::string marker = dir("marker");
    writeFile(dir("my dir/write marker"),
              "#!/bin/sh\nprintf '%s|%s|%s' \"$1\" \"$2\" \"$MIREL_SHELL_PID\" > \"" + marker
                  + ".tmp\" && mv \"" + marker + ".tmp\" \"" + marker + "\"\n",
              true);
    platform::DetachedProgramStarter starter(clock, resolver());

    const base::Status started = starter.start(dir("my dir/write marker") + " one \"two words\"");
    ASSERT_TRUE(started.ok()) << started.error().message;
    EXPECT_EQ(readWhenThere(marker), "one|two words|" + std::to_string(::getpid()));
}

TEST_F(CommandLineTest, MissingProgramIsAnErrorValue)
{
    platform::DetachedProgramStarter starter(clock, resolver());
    const base::Status missing = starter.start(dir("gone/program.exe"));
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().message.find("gone/program.exe"), std::string::npos);

    // A file that exists but whose exec fails (no interpreter) is an error too, not a crash.
    writeFile(dir("bin/broken"), "#!/no/such/interpreter\n", true);
    const base::Status broken = starter.start("broken");
    EXPECT_FALSE(broken.ok());
}

} // namespace
