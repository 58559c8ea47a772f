// Host names from the real system, silence for missing sounds, and the end of the program.
#include "shell/platform/PosixHostNames.h"
#include "shell/platform/QtScreenServices.h"
#include "shell/platform/QtSoundPlayer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace {

TEST(PosixHostNames, RealNamesUnderTheBufferRule)
{
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    const std::string name = host;

    platform::PosixHostNames names;
    EXPECT_EQ(names.computerName(name.size() + 1), name);
    EXPECT_EQ(names.computerName(name.size()), std::nullopt);  // no room for the NUL

    const auto user = names.userName(128);
    ASSERT_TRUE(user.has_value());
    EXPECT_FALSE(user->empty());
    EXPECT_EQ(names.userName(user->size()), std::nullopt);
}

TEST(QtSoundPlayer, MissingOrBadFileIsSilenceAndReturns)
{
    fakes::TempFolder tmp;
    std::ofstream(tmp.file("bad.wav")) << "not a wave file";
    platform::QtSoundPlayer player;
    for (int flags : {0, 1, 2, 3}) {
        EXPECT_FALSE(player.play(tmp.file("missing.wav"), flags)) << flags;
        EXPECT_FALSE(player.play(tmp.path(), flags)) << "a folder, flags " << flags;
    }
    // Waiting for a bad file ends (with an error or with no output) instead of hanging.
    player.play(tmp.file("bad.wav"), 0);
    EXPECT_EQ(player.activeSounds(), 0);
}

TEST(ImmediateProgramEnd, EndsTheProcessAtOnceWithSuccess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(platform::ImmediateProgramEnd().endNow(), ::testing::ExitedWithCode(0), "");
}

} // namespace
