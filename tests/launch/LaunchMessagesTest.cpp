// What a person reads when a launcher slot cannot start its program: the slot once, then the
// path once and what is wrong with it, with the real program starter on real files.
#include "shell/desktop/FailureNote.h"
#include "shell/desktop/Screen.h"
#include "shell/platform/real/DetachedProgramStarter.h"
#include "shell/startup/ScreenParts.h"
#include "tests/support/FakeServices.h"
#include "ui/qt/QtClock.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using desktop::ScreenId;

// The temporary stream is destroyed at the end of its statement, which flushes and closes the file
// before chmod; binary mode keeps embedded NUL bytes as written.
void writeFile(const std::string& path, const std::string& text, bool executable)
{
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), executable ? 0755 : 0644);
}

// Also a ScreenPeers, so the Screen it builds asks this fixture for its peer screens.
class LaunchMessagesTest : public ::testing::Test, public desktop::ScreenPeers {
protected:
    fakes::FakeServices fake;
    ui::qt::QtClock clock;
    // The real starter runs on real files, and its private PATH holds only the bin folder, so
    // "nosuchtool" and "notinstalled" are never found while bin/prog is.
    platform::DetachedProgramStarter starter{clock, platform::CommandLineResolver({dir("bin")}, "/home/someone")};
    // Declared after fake, clock and starter: members are built in declaration order, and both
    // this list and dir() need them already built.
    platform::Services services{fake.app,     fake.programFolder(), fake.dialogs, fake.printer, fake.pictures,
                                starter,      fake.sound,           fake.power,   fake.names,   fake.cursor,
                                fake.display, fake.end,             fake.files,   fake.webViews,
                                fake.failures};
    std::unique_ptr<desktop::Screen> m_one;

    std::string dir(const std::string& name) const { return fake.programFolder() + "/" + name; }
    // Every ScreenId gets screen One, built on the first call.
    desktop::Screen& screen(ScreenId) override
    {
        if (!m_one)
            m_one = std::make_unique<desktop::Screen>(ScreenId::One, services, *this, startup::screenParts());
        return *m_one;
    }

    // What the screen shows after soft 1 is clicked with `path` in its store.
    std::string noteFor(const std::string& path)
    {
        desktop::Screen& one = screen(ScreenId::One);
        one.form().show();
        one.control("pat1").setText(path);
        one.control("Picture5").show();
        one.control("laun1").click();
        // Emptying the report list here keeps each case to its own report.
        const std::vector<std::string> reported = fake.failures.take();
        // With no note, a text naming what was reported is returned, so the failing EXPECT in the
        // loop prints it.
        if (!one.failureNote() || !one.failureNote()->isShowing())
            return "(no note; reported: " + (reported.empty() ? std::string("nothing") : reported[0]) + ")";
        // The single report and the note's text must be the same.
        EXPECT_EQ(reported, std::vector<std::string>{one.failureNote()->message()});
        EXPECT_TRUE(one.control("Picture5").isShowing()) << path;
        // Hidden so the next case only counts as showing a note if its own click shows one again.
        one.failureNote()->hide();
        return one.failureNote()->message();
    }
};

TEST_F(LaunchMessagesTest, EachFailureNamesTheSlotAndThePathOnceAndSaysWhatIsWrong)
{
    fs::create_directories(dir("bin"));
    fs::create_directories(dir("a folder"));
    // The .desktop twin checks that the file's kind is still reported for a name with that ending.
    ASSERT_EQ(::mkfifo(dir("pipe").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(dir("pipe.desktop").c_str(), 0644), 0);
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zero-filled, so copying the path without its terminator still leaves a terminated sun_path,
    // given the length check below.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    writeFile(dir("notes.txt"), "text\n", false);
    writeFile(dir("broken"), "#!/no/such/interpreter -x\n", true);
    // The (pointer, count) constructor is needed because the bytes hold a NUL, where a plain
    // string literal would stop.
    writeFile(dir("windows.exe"), std::string("MZ\x90\0\3\0\0\0", 8) + std::string(200, '\0'), true);
    const char nulEntry[] = "[Desktop Entry]\nExec=prog --a\0b\n";
    // sizeof - 1 drops only the array's final terminator and keeps the NUL inside the Exec line.
    writeFile(dir("nul.desktop"), std::string(nulEntry, sizeof nulEntry - 1), false);
    writeFile(dir("link.desktop"), "[Desktop Entry]\nType=Link\nURL=https://example.org/\n", false);
    writeFile(dir("missing.desktop"), "[Desktop Entry]\nExec=notinstalled %F\n", false);
    writeFile(dir("quote.desktop"), "[Desktop Entry]\nExec=\"prog --x\n", false);
    writeFile(dir("bin/prog"), "#!/bin/sh\n", true);
    // Its Exec program resolves to bin/prog on the PATH, so the expected message names that
    // program and the missing working folder.
    writeFile(dir("nowhere.desktop"), "[Desktop Entry]\nExec=prog\nPath=" + dir("no folder") + "\n", false);

    const std::string d = fake.programFolder();
    // The "--flag" cases expect only the path in the message, without its arguments; "   " counts
    // as an empty command line.
    const std::pair<std::string, std::string> cases[] = {
        {d + "/a folder", "soft 1: \"" + d + "/a folder\" is a folder, not a program"},
        {d + "/a folder --flag", "soft 1: \"" + d + "/a folder\" is a folder, not a program"},
        {d + "/pipe", "soft 1: \"" + d + "/pipe\" is a named pipe, not a program"},
        {d + "/pipe.desktop", "soft 1: \"" + d + "/pipe.desktop\" is a named pipe, not a program"},
        {"/dev/null", "soft 1: \"/dev/null\" is a device, not a program"},
        {socketPath, "soft 1: \"" + socketPath + "\" is a socket, not a program"},
        {d + "/gone.exe --flag", "soft 1: \"" + d + "/gone.exe\" does not exist"},
        {d + "/notes.txt", "soft 1: \"" + d + "/notes.txt\" is not a program (it is not marked as executable)"},
        {d + "/broken", "soft 1: \"" + d + "/broken\" needs \"/no/such/interpreter\" to run, and there is no such program"},
        {d + "/windows.exe", "soft 1: \"" + d + "/windows.exe\" is not a program this computer can run"},
        {"nosuchtool -x", "soft 1: no program \"nosuchtool\" is installed"},
        {"   ", "soft 1: no program is given (the command line is empty)"},
        {R"(c:\mirel\x.exe)", "soft 1: \"c:\\mirel\\x.exe\" does not exist"},
        {R"(c:\windows\defrag.exe)", "soft 1: this system has no defragmenter: Linux file systems need no defragmenting"},
        {d + "/nul.desktop", "soft 1: \"" + d + "/nul.desktop\" is not a valid desktop entry: it holds a NUL byte"},
        {d + "/link.desktop", "soft 1: \"" + d + "/link.desktop\" is a desktop entry of type Link, not a program"},
        {d + "/missing.desktop", "soft 1: \"" + d + "/missing.desktop\" starts \"notinstalled\", which is not installed"},
        {d + "/quote.desktop", "soft 1: \"" + d + "/quote.desktop\" has an Exec line with no closing quote"},
        {d + "/nowhere.desktop",
         "soft 1: \"" + d + "/bin/prog\" is to start in \"" + d + "/no folder\", which is not a folder"},
    };
    // The path is streamed as well, so a failing case names its input.
    for (const auto& [path, message] : cases)
        EXPECT_EQ(noteFor(path), message) << path;
    ::close(socketFd);
}

} // namespace
