#include "settings/ProgramFolder.h"
#include "settings/Report.h"
#include "settings/Settings.h"

#include "tests/base/TempFolder.h"
#include "tests/support/PipeWatchdog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

using settings::SettingsFile;
using settings::Wallpaper;

class SettingsFilesTest : public ::testing::Test {
protected:
    TempFolder folder;
    settings::ReportCapture reports;

    std::string pathOf(SettingsFile file) const { return folder.path() + "/sys/" + std::string(settings::fileName(file)); }
};

TEST_F(SettingsFilesTest, InitialFilesHoldTheirExactLines)
{
    using F = SettingsFile;
    const std::pair<SettingsFile, std::string> expected[] = {
        {F::Mes, "\"\",1\r\n"},
        {F::Sys1, "\" no\",\"no path\"\r\n"},
        {F::Sys2, "\"no\",\"no path\"\r\n"},
        {F::Sys3, "\"no\",\"no path\"\r\n"},
        {F::Sys4, "\"no\",\"no path\"\r\n"},
        {F::Sys5, "\"no\",\"no path\"\r\n"},
        {F::Sys6, "\"no\",\"no path\"\r\n"},
        {F::Sysbgf1, "\"0\",\"no path\"\r\n"},
        {F::Sysbgf2, "\"0\",\"no path\"\r\n"},
        {F::Sysbgab1, "\"0\",\"no path\"\r\n"},
        {F::Sysbgab2, "\"0\",\"no path\"\r\n"},
        {F::Sysbgp, "\"0\",\"no path\"\r\n"},
    };
    for (const auto& [file, line] : expected) {
        ASSERT_TRUE(settings::writeInitial(folder.path(), file).ok());
        EXPECT_EQ(readBytes(pathOf(file)), line) << settings::fileName(file);
    }
    EXPECT_EQ(settings::readSlot(folder.path(), 1).name, " no");
    EXPECT_EQ(settings::readSlot(folder.path(), 2).name, "no");
    EXPECT_TRUE(reports.lines().empty());
}

TEST_F(SettingsFilesTest, CataloguesTheTwelveFilesInResetAndReadOrder)
{
    std::vector<std::string> reset;
    for (SettingsFile file : settings::resetOrder())
        reset.emplace_back(settings::fileSuffix(file));
    EXPECT_EQ(reset, (std::vector<std::string>{
                         "\\sys\\mes.misys", "\\sys\\sys1.misys", "\\sys\\sys2.misys", "\\sys\\sys3.misys",
                         "\\sys\\sys4.misys", "\\sys\\sys5.misys", "\\sys\\sys6.misys", "\\sys\\sysbgf1.misys",
                         "\\sys\\sysbgf2.misys", "\\sys\\sysbgab1.misys", "\\sys\\sysbgab2.misys",
                         "\\sys\\sysbgp.misys"}));
    std::vector<std::string> read;
    for (SettingsFile file : settings::readOrder())
        read.emplace_back(settings::fileName(file));
    EXPECT_EQ(read, (std::vector<std::string>{"sys1.misys", "sys2.misys", "sys3.misys", "sys4.misys",
                                              "sys5.misys", "sys6.misys", "mes.misys", "sysbgf1.misys",
                                              "sysbgf2.misys", "sysbgab1.misys", "sysbgab2.misys",
                                              "sysbgp.misys"}));
    EXPECT_EQ(settings::wallpaperFile(Wallpaper::ScreenTwoWindows), SettingsFile::Sysbgab2);
    EXPECT_EQ(settings::slotFile(6), SettingsFile::Sys6);
    EXPECT_EQ(settings::slotFile(0), std::nullopt);
    EXPECT_EQ(settings::slotFile(7), std::nullopt);
}

TEST_F(SettingsFilesTest, ProgramPathsTurnBackslashesOfTheSuffixOnly)
{
    EXPECT_EQ(settings::programPath("/opt/mirel", "\\sys\\mes.misys"), "/opt/mirel/sys/mes.misys");
    EXPECT_EQ(settings::programPath("/opt/mirel/", "\\usr\\start.wav"), "/opt/mirel/usr/start.wav");
    EXPECT_EQ(settings::programPath("/odd\\name", "\\url"), "/odd\\name/url");
    EXPECT_EQ(settings::programPath("/", "\\mireboot.exe"), "/mireboot.exe");

    const auto exe = settings::executableFolder();
    ASSERT_TRUE(exe.ok());
    EXPECT_TRUE(std::filesystem::exists(exe.value() + "/settings_tests")) << exe.value();
}

TEST_F(SettingsFilesTest, TypedRecordsSurviveAWriteAndARead)
{
    ASSERT_TRUE(settings::writeSlot(folder.path(), 3, {"ソフト名", "\"/opt/a b/run\" -x, \"y\""}).ok());
    EXPECT_EQ(readBytes(pathOf(SettingsFile::Sys3)),
              "\"\x83\x5C\x83\x74\x83\x67\x96\xBC\",\"\"\"/opt/a b/run\"\" -x, \"\"y\"\"\"\r\n");
    const auto slot = settings::readSlot(folder.path(), 3);
    EXPECT_EQ(slot.name, "ソフト名");
    EXPECT_EQ(slot.path, "\"/opt/a b/run\" -x, \"y\"");

    ASSERT_TRUE(settings::writeMessage(folder.path(), "また明日\r\nsee you, \"tomorrow\"", 0).ok());
    const auto message = settings::readMessage(folder.path());
    EXPECT_EQ(message.message, "また明日\r\nsee you, \"tomorrow\"");
    EXPECT_EQ(message.flag, 0);
    EXPECT_FALSE(message.showsAtStart());

    ASSERT_TRUE(settings::writeWallpaper(folder.path(), Wallpaper::Taskbar, {true, "/home/me/ソ.png"}).ok());
    EXPECT_EQ(readBytes(pathOf(SettingsFile::Sysbgp)), "\"1\",\"/home/me/\x83\x5C.png\"\r\n");
    const auto wallpaper = settings::readWallpaper(folder.path(), Wallpaper::Taskbar);
    EXPECT_TRUE(wallpaper.shown);
    EXPECT_EQ(wallpaper.path, "/home/me/ソ.png");

    ASSERT_TRUE(settings::writeWallpaper(folder.path(), Wallpaper::Taskbar, {}).ok());
    EXPECT_EQ(readBytes(pathOf(SettingsFile::Sysbgp)), "\"0\",\"no path\"\r\n");
    EXPECT_TRUE(reports.lines().empty());
}

TEST_F(SettingsFilesTest, WallpaperFlagIsComparedAsANumberWithOne)
{
    const std::pair<std::string, bool> flags[] = {{"1", true}, {"01", true}, {" 1", true}, {"0", false}, {"2", false}, {"-1", false}};
    for (const auto& [flag, shown] : flags) {
        writeBytes(pathOf(SettingsFile::Sysbgf1), "\"" + flag + "\",\"/p.png\"\r\n");
        const auto wallpaper = settings::readWallpaper(folder.path(), Wallpaper::ScreenOne);
        EXPECT_EQ(wallpaper.shown, shown) << flag;
        EXPECT_EQ(wallpaper.path, "/p.png");
    }
    EXPECT_TRUE(reports.lines().empty());
}

TEST_F(SettingsFilesTest, UnusableFilesGiveEmptyValuesOneReportAndStayUntouched)
{
    const std::string missing = "<missing>";
    const std::string folderInstead = "<folder>";
    const std::string pipeInstead = "<pipe>";
    struct Case {
        SettingsFile file;
        std::string bytes;
        std::string fault;
    };
    const Case cases[] = {
        {SettingsFile::Sys2, missing, "is missing"},
        {SettingsFile::Sys2, folderInstead, "is not a file (a folder)"},
        {SettingsFile::Mes, pipeInstead, "is not a file (a named pipe)"},
        {SettingsFile::Sys2, "", "is empty"},
        {SettingsFile::Sys2, "\"Editor\"\r\n", "holds only one field"},
        {SettingsFile::Sys2, "\"Editor\",\"/bin/ed\r\n", "has no closing quote in field 2"},
        {SettingsFile::Sys2, "\"\x83\",\"x\"\r\n", "not CP932"},
        {SettingsFile::Sys2, std::string(1 << 20, 'a'), "larger than 65536 bytes"},
        {SettingsFile::Sysbgab1, "\"yes\",\"/p.png\"\r\n", "\"yes\" that is not a whole number"},
        {SettingsFile::Sysbgab1, "\"1.0\",\"/p.png\"\r\n", "\"1.0\" that is not a whole number"},
        {SettingsFile::Mes, "\"hello\",x\r\n", "\"x\" that is not a whole number"},
        {SettingsFile::Mes, "\"hello\"", "holds only one field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string path = pathOf(c.file);
        std::filesystem::remove_all(path);
        if (c.bytes == folderInstead)
            std::filesystem::create_directories(path);
        else if (c.bytes == pipeInstead)
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        else if (c.bytes != missing)
            writeBytes(path, c.bytes);
        settings::ReportCapture capture;
        // A pipe nobody writes to would hold a plain open for good.
        fakes::PipeWatchdog watchdog(path);

        switch (c.file) {
        case SettingsFile::Sys2: {
            const auto slot = settings::readSlot(folder.path(), 2);
            EXPECT_EQ(slot.name, "no");
            EXPECT_EQ(slot.path, "no path");
            break;
        }
        case SettingsFile::Mes: {
            const auto message = settings::readMessage(folder.path());
            EXPECT_EQ(message.message, "");
            EXPECT_EQ(message.flag, 1);
            break;
        }
        default: {
            const auto wallpaper = settings::readWallpaper(folder.path(), Wallpaper::ScreenOneWindows);
            EXPECT_FALSE(wallpaper.shown);
            EXPECT_EQ(wallpaper.path, "no path");
        }
        }

        EXPECT_FALSE(watchdog.stop()) << "the read waited on the pipe";
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find(path), std::string::npos) << capture.lines()[0];
        EXPECT_NE(capture.lines()[0].find(c.fault), std::string::npos) << capture.lines()[0];
        if (c.bytes == missing) {
            EXPECT_FALSE(std::filesystem::exists(path));
        } else if (c.bytes == pipeInstead) {
            EXPECT_TRUE(std::filesystem::is_fifo(path));
        } else if (c.bytes != folderInstead) {
            EXPECT_EQ(readBytes(path), c.bytes);
        }
    }
}

TEST_F(SettingsFilesTest, ReadsEverythingInTheShellsOrder)
{
    ASSERT_TRUE(settings::writeSlot(folder.path(), 5, {"Five", "/bin/five"}).ok());
    ASSERT_TRUE(settings::writeMessage(folder.path(), "note", 0).ok());
    ASSERT_TRUE(settings::writeWallpaper(folder.path(), Wallpaper::ScreenTwo, {true, "/two.png"}).ok());

    const settings::AllSettings all = settings::readAll(folder.path());
    EXPECT_EQ(all.slots[4].name, "Five");
    EXPECT_EQ(all.slots[0].name, "no");
    EXPECT_EQ(all.message.message, "note");
    EXPECT_EQ(all.message.flag, 0);
    EXPECT_TRUE(all.wallpaper(Wallpaper::ScreenTwo).shown);
    EXPECT_EQ(all.wallpaper(Wallpaper::ScreenTwo).path, "/two.png");
    EXPECT_FALSE(all.wallpaper(Wallpaper::Taskbar).shown);

    // The missing files are reported in the order they were read.
    std::vector<std::string> order;
    for (const std::string& line : reports.lines()) {
        const size_t name = line.find("/sys/") + 5;
        order.push_back(line.substr(name, line.find(' ', name) - name));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"sys1.misys", "sys2.misys", "sys3.misys", "sys4.misys",
                                               "sys6.misys", "sysbgf1.misys", "sysbgab1.misys",
                                               "sysbgab2.misys", "sysbgp.misys"}));
}

} // namespace
