// Host names from the real system, sounds through the player program (silence for missing
// sounds), and the end of the program.
#include "shell/platform/real/DetachedSoundPlayer.h"
#include "shell/platform/real/PosixHostNames.h"
#include "shell/platform/real/QtScreenServices.h"
#include "shell/platform/real/StandardErrorSink.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>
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

// A stand-in for the player program: it writes the file it was given to `heard` (whole, by a
// rename, so a reader never sees it half-written) and exits with `status`. With `seconds` it
// plays that long instead, as one process whose number it leaves in `pid` beside `heard`.
std::string writeStandInPlayer(const fakes::TempFolder& tmp, int status, int seconds = 0)
{
    const std::string program = tmp.file("player");
    const std::string heard = tmp.file("heard");
    std::ofstream script(program);
    script << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << heard << ".$$'\n";
    if (seconds > 0)
        script << "echo $$ > '" << tmp.file("pid") << "'\n";
    script << "mv '" << heard << ".$$' '" << heard << "'\n";
    if (seconds > 0)
        script << "exec sleep " << seconds << "\n";
    script << "exit " << status << "\n";
    script.close();
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

bool processRuns(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    return stat >> pidField >> name >> state && state != "Z";
}

std::string readWhenThere(const std::string& path)
{
    for (int i = 0; i < 200 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

TEST(DetachedSoundPlayer, OnlyARegularFileReachesThePlayer)
{
    fakes::TempFolder tmp;
    platform::DetachedSoundPlayer player(writeStandInPlayer(tmp, 0));
    ASSERT_EQ(mkfifo(tmp.file("pipe.wav").c_str(), 0600), 0);
    for (const std::string& path : {tmp.file("missing.wav"), tmp.path(), tmp.file("pipe.wav")}) {
        for (int flags : {0, 1, 2, 3})
            EXPECT_FALSE(player.play(path, flags)) << path << ", flags " << flags;
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.file("heard")));
}

TEST(DetachedSoundPlayer, AsyncStartsThePlayerAndReturnsAtOnce)
{
    fakes::TempFolder tmp;
    std::ofstream(tmp.file("a b.wav")) << "RIFF";
    platform::DetachedSoundPlayer player(writeStandInPlayer(tmp, 1));
    EXPECT_TRUE(player.play(tmp.file("a b.wav"), platform::soundflags::async));
    EXPECT_EQ(readWhenThere(tmp.file("heard")), tmp.file("a b.wav"));
}

TEST(DetachedSoundPlayer, ANewSoundEndsTheOneStillPlaying)
{
    fakes::TempFolder tmp;
    std::ofstream(tmp.file("chime.wav")) << "RIFF";
    platform::DetachedSoundPlayer player(writeStandInPlayer(tmp, 0, 60));
    ASSERT_TRUE(player.play(tmp.file("chime.wav"), platform::soundflags::async));
    ASSERT_EQ(readWhenThere(tmp.file("heard")), tmp.file("chime.wav"));

    const pid_t first = std::atoi(readWhenThere(tmp.file("pid")).c_str());
    ASSERT_NE(first, 0);
    std::filesystem::remove(tmp.file("heard"));

    ASSERT_TRUE(player.play(tmp.file("chime.wav"), platform::soundflags::async));
    EXPECT_EQ(readWhenThere(tmp.file("heard")), tmp.file("chime.wav"));
    for (int i = 0; i < 200 && processRuns(first); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_FALSE(processRuns(first)) << "the first sound still plays";
    kill(std::atoi(readWhenThere(tmp.file("pid")).c_str()), SIGTERM);
}

TEST(DetachedSoundPlayer, WaitingReturnsWhetherThePlayerPlayedTheSound)
{
    for (int status : {0, 1}) {
        fakes::TempFolder tmp;
        std::ofstream(tmp.file("chime.wav")) << "RIFF";
        platform::DetachedSoundPlayer player(writeStandInPlayer(tmp, status));
        EXPECT_EQ(player.play(tmp.file("chime.wav"), platform::soundflags::noDefault), status == 0);
        // The call came back only after the player had finished.
        EXPECT_TRUE(std::filesystem::exists(tmp.file("heard")));
    }
}

TEST(DetachedSoundPlayer, AMissingPlayerIsSilence)
{
    fakes::TempFolder tmp;
    std::ofstream(tmp.file("chime.wav")) << "RIFF";
    platform::DetachedSoundPlayer player(tmp.file("no-such-player"));
    for (int flags : {0, 1})
        EXPECT_FALSE(player.play(tmp.file("chime.wav"), flags)) << flags;
}

TEST(MirelSoundProgram, FilesItCannotPlayAndWrongCommandLines)
{
    fakes::TempFolder tmp;
    std::ofstream(tmp.file("bad.wav")) << "not a wave file";
    const struct {
        QStringList arguments;
        int status;
    } cases[] = {
        {{QString::fromStdString(tmp.file("missing.wav"))}, 1},
        {{QString::fromStdString(tmp.file("bad.wav"))}, 1},
        {{QString::fromStdString(tmp.path())}, 1},
        {{}, 2},
        {{QStringLiteral("a.wav"), QStringLiteral("b.wav")}, 2},
    };
    for (const auto& c : cases) {
        QProcess program;
        program.start(QStringLiteral(MIRELSOUND_PATH), c.arguments);
        ASSERT_TRUE(program.waitForFinished(20000)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.status) << c.arguments.join(' ').toStdString();
    }
}

TEST(ImmediateProgramEnd, EndsTheProcessAtOnceWithSuccess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(platform::ImmediateProgramEnd().endNow(), ::testing::ExitedWithCode(0), "");
}

} // namespace

TEST(StandardErrorSink, WritesEachReportAsOneLineNamingTheProgram)
{
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    ASSERT_NE(out, nullptr);
    platform::StandardErrorSink sink(out);
    sink.report("soft 3: \"/gone/away\" does not exist");
    sink.report("cannot write /x/sys/sys2.misys: 100% full");  // a '%' is text, not a format
    std::fclose(out);
    const std::string written(text, size);
    std::free(text);
    EXPECT_EQ(written, "mirel: soft 3: \"/gone/away\" does not exist\n"
                       "mirel: cannot write /x/sys/sys2.misys: 100% full\n");
}
