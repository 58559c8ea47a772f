#include "settings/PersonalFolder.h"

#include "tests/base/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A shared install as the package lays it out, in miniature.
class PersonalFolderTest : public ::testing::Test {
protected:
    TempFolder temp;
    const std::string install = temp.path() + "/install";
    const std::string personal = temp.path() + "/home/.local/share/mirel";

    void SetUp() override
    {
        writeBytes(install + "/shared-install", "marker\n");
        writeBytes(install + "/sys/sys1.misys", "\" no\",\"no path\"\r\n");
        writeBytes(install + "/sys/mes.misys", "\"\",1\r\n");
        writeProgram(install + "/sys/cfgreset");
        writeProgram(install + "/mirel");
        writeProgram(install + "/mireboot.exe");
        writeProgram(install + "/usr/saver.exe");
        writeBytes(install + "/usr/start.wav", "RIFF");
        fs::create_directories(install + "/url");
    }

    static void writeProgram(const std::string& path)
    {
        writeBytes(path, "\x7f" "ELF");
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }

    void layOut() const
    {
        const base::Status done = settings::layOutPersonalFolder(install, personal);
        ASSERT_TRUE(done.ok()) << done.error().message;
    }

    bool linksToInstall(const std::string& inside) const
    {
        const fs::path path = personal + "/" + inside;
        return fs::is_symlink(path) && fs::read_symlink(path) == fs::path(install + "/" + inside);
    }

    bool isCopy(const std::string& inside) const
    {
        const std::string path = personal + "/" + inside;
        return !fs::is_symlink(path) && fs::is_regular_file(path) &&
               readBytes(path) == readBytes(install + "/" + inside);
    }
};

TEST_F(PersonalFolderTest, FirstStartCopiesSettingsAndLinksEverythingElse)
{
    layOut();
    EXPECT_TRUE(isCopy("sys/sys1.misys"));
    EXPECT_TRUE(isCopy("sys/mes.misys"));
    for (const char* program : {"mirel", "mireboot.exe", "sys/cfgreset", "usr/saver.exe", "usr/start.wav"})
        EXPECT_TRUE(linksToInstall(program)) << program;
    for (const char* folder : {"sys", "usr", "url"})
        EXPECT_TRUE(fs::is_directory(personal + "/" + folder) && !fs::is_symlink(personal + "/" + folder))
            << folder;
    EXPECT_FALSE(fs::exists(personal + "/shared-install"))
        << "the person's folder must not pass itself off as a shared install";
    EXPECT_TRUE(settings::isSharedInstall(install));
    EXPECT_FALSE(settings::isSharedInstall(personal));
}

TEST_F(PersonalFolderTest, UpgradeBringsNewProgramsAndKeepsWhatThePersonHas)
{
    layOut();
    // The person's own changes: a registered slot, their own saver, a file of theirs.
    writeBytes(personal + "/sys/sys1.misys", "\"Editor\",\"/usr/bin/editor\"\r\n");
    fs::remove(personal + "/usr/saver.exe");
    writeBytes(personal + "/usr/saver.exe", "mine");
    writeBytes(personal + "/url/home.miurl", "http://example.org/\r\n");
    fs::create_symlink(temp.path() + "/gone-elsewhere", personal + "/usr/own-link");
    fs::remove(personal + "/sys/mes.misys");

    // The new version: a new program and a new settings file; the start sound is gone.
    writeProgram(install + "/newgame");
    writeBytes(install + "/sys/sys2.misys", "\"no\",\"no path\"\r\n");
    writeBytes(install + "/sys/sys1.misys", "\"changed\",\"initial\"\r\n");
    fs::remove(install + "/usr/start.wav");
    layOut();

    EXPECT_EQ(readBytes(personal + "/sys/sys1.misys"), "\"Editor\",\"/usr/bin/editor\"\r\n");
    EXPECT_EQ(readBytes(personal + "/usr/saver.exe"), "mine");
    EXPECT_EQ(readBytes(personal + "/url/home.miurl"), "http://example.org/\r\n");
    EXPECT_TRUE(fs::is_symlink(personal + "/usr/own-link")) << "only links into the install are tidied";
    EXPECT_TRUE(linksToInstall("newgame"));
    EXPECT_TRUE(isCopy("sys/sys2.misys"));
    EXPECT_TRUE(isCopy("sys/mes.misys")) << "a settings file the person lost comes back initial";
    EXPECT_FALSE(fs::exists(fs::symlink_status(personal + "/usr/start.wav")))
        << "a link to a file the upgrade removed must go";
}

TEST_F(PersonalFolderTest, PeopleStartingSeveralProgramsAtOnceAllGetOneFolder)
{
    std::vector<std::thread> starts;
    std::vector<std::string> failures(4);
    for (std::size_t i = 0; i < failures.size(); ++i)
        starts.emplace_back([&, i] {
            const base::Status done = settings::layOutPersonalFolder(install, personal);
            if (!done)
                failures[i] = done.error().message;
        });
    for (std::thread& start : starts)
        start.join();
    for (const std::string& failure : failures)
        EXPECT_EQ(failure, "");
    EXPECT_TRUE(isCopy("sys/sys1.misys"));
    EXPECT_TRUE(linksToInstall("mirel"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(personal + "/sys"))
        ++entries;
    EXPECT_EQ(entries, 3u) << "no temporary file is left behind";
}

TEST_F(PersonalFolderTest, AFolderThatCannotBeMadeIsNamedInTheError)
{
    writeBytes(temp.path() + "/plainfile", "");
    const std::string blocked = temp.path() + "/plainfile/mirel";
    const base::Status done = settings::layOutPersonalFolder(install, blocked);
    ASSERT_FALSE(done.ok());
    EXPECT_NE(done.error().message.find(blocked), std::string::npos) << done.error().message;
}

TEST(PersonalFolderPath, FollowsTheDataFolderRules)
{
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/ann", "/home/ann", "/data/ann/mirel"},
        {"/data/ann/", "/home/ann", "/data/ann/mirel"},
        {nullptr, "/home/ann", "/home/ann/.local/share/mirel"},
        {"", "/home/ann", "/home/ann/.local/share/mirel"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/mirel"},
    };
    for (const Case& c : cases) {
        const base::Result<std::string> path = settings::personalFolderPath(c.xdgDataHome, c.home);
        ASSERT_TRUE(path.ok()) << path.error().message;
        EXPECT_EQ(path.value(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
    // Without HOME the password database answers; it gives an absolute folder or an error.
    const base::Result<std::string> fallback = settings::personalFolderPath(nullptr, nullptr);
    if (fallback.ok()) {
        EXPECT_EQ(fallback.value().front(), '/');
    }
}

} // namespace
