// "Reboot Mirel" with the real program starter: the restart program in a program folder whose
// path holds a space really starts, and a missing one keeps the shell running.
#include "shell/desktop/Screen.h"
#include "shell/platform/real/DetachedProgramStarter.h"
#include "shell/startup/ScreenParts.h"
#include "tests/support/FakeServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using desktop::ScreenId;

// Acts as the screens' peers but builds only Screen One, lazily on the first request, whatever id
// is asked. The services are the shared fakes except for two: the program starter is the real
// detached one, and the program folder has a space in its path.
class RestartProgramTest : public ::testing::Test, public desktop::ScreenPeers {
protected:
    // Members are built in declaration order. folder, starter and services all read fake, so fake
    // must stay first.
    fakes::FakeServices fake;
    const std::string folder = fake.programFolder() + "/program folder";
    platform::DetachedProgramStarter starter{fake.app.clock()};
    platform::Services services{fake.app,   folder,      fake.dialogs, fake.printer, fake.pictures,
                                starter,    fake.sound,  fake.power,   fake.names,   fake.cursor,
                                fake.display, fake.end,     fake.files,
                                fake.webViews, fake.failures};
    std::unique_ptr<desktop::Screen> m_one;

    desktop::Screen& screen(ScreenId) override
    {
        if (!m_one)
            m_one = std::make_unique<desktop::Screen>(ScreenId::One, services, *this, startup::screenParts());
        return *m_one;
    }

    // Only the folder is made here; the restart program exists only where a test writes it.
    void SetUp() override { fs::create_directories(folder); }

    void chooseRebootMirel()
    {
        desktop::Screen& one = screen(ScreenId::One);
        one.form().show();
        ASSERT_TRUE(one.control("menubt").click());
        // link8 opens the shutdown panel, and Label15 on it is the reboot choice.
        ASSERT_TRUE(one.control("link8").click());
        ASSERT_TRUE(one.control("Label15").click());
    }
};

std::string waitForFile(const std::string& path)
{
    // Polls for up to 200 × 50 ms, or 10 s. If the file never appears, the read yields an empty
    // string.
    for (int i = 0; i < 200 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(RestartProgramTest, StartsTheRestartProgramFromAFolderWithASpaceThenEnds)
{
    const std::string marker = folder + "/restarted";
    {
        std::ofstream script(folder + "/mireboot.exe");
        // The script writes the pid it was given to a .part file and then renames it, so the poll
        // never reads a half-written marker.
        script << "#!/bin/sh\necho \"$MIREL_SHELL_PID\" > \"" << marker << ".part\"\nmv \"" << marker
               << ".part\" \"" << marker << "\"\n";
    }
    // The stream creates the file without execute bits; owner_all adds them so the starter can run
    // the script.
    fs::permissions(folder + "/mireboot.exe", fs::perms::owner_all);

    chooseRebootMirel();

    EXPECT_EQ(fake.end.count(), 1);
    // The shell must end once, and the program must receive this process's id in MIREL_SHELL_PID.
    EXPECT_EQ(waitForFile(marker), std::to_string(getpid()) + "\n");
}

TEST_F(RestartProgramTest, MissingRestartProgramKeepsTheShellRunning)
{
    // Nothing was written to the folder, so the restart program is missing.
    chooseRebootMirel();
    const std::vector<std::string> reported = fake.failures.take();

    EXPECT_FALSE(fake.end.ended());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("mireboot.exe"), std::string::npos) << reported[0];
    EXPECT_TRUE(screen(ScreenId::One).control("Picture2").isShowing());
}

} // namespace
