#include "settings/Settings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class WriteTest : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string oldBytes = "\"Old\",\"/bin/old\"\r\n";

    std::string slotPath() const { return folder.path() + "/sys/sys4.misys"; }

    // Only the settings file itself: no temporary file left beside it.
    std::vector<std::string> sysFolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path() + "/sys"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    void expectOldFileWhole() const
    {
        EXPECT_EQ(readBytes(slotPath()), oldBytes);
        EXPECT_EQ(sysFolderEntries(), std::vector<std::string>{"sys4.misys"});
    }
};

TEST_F(WriteTest, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    ASSERT_TRUE(settings::writeSlot(folder.path(), 4, {"a", "b"}).ok()); // creates sys/
    const mode_t umaskNow = umask(022);
    umask(umaskNow);
    EXPECT_EQ(fs::status(slotPath()).permissions(), static_cast<fs::perms>(0666 & ~umaskNow));

    writeBytes(slotPath(), std::string(100, 'x'));
    ASSERT_EQ(chmod(slotPath().c_str(), 0640), 0);
    ASSERT_TRUE(settings::writeSlot(folder.path(), 4, {"new", "/bin/new"}).ok());
    EXPECT_EQ(readBytes(slotPath()), "\"new\",\"/bin/new\"\r\n");
    EXPECT_EQ(fs::status(slotPath()).permissions(), static_cast<fs::perms>(0640));
    EXPECT_EQ(sysFolderEntries(), std::vector<std::string>{"sys4.misys"});
}

TEST_F(WriteTest, RefusesTextCp932CannotHoldAndKeepsTheOldFile)
{
    writeBytes(slotPath(), oldBytes);
    const base::Status written = settings::writeSlot(folder.path(), 4, {"smile 😀", "/bin/x"});
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().message.find("U+1F600"), std::string::npos) << written.error().message;
    EXPECT_NE(written.error().message.find(slotPath()), std::string::npos) << written.error().message;
    expectOldFileWhole();
}

TEST_F(WriteTest, AFailedWriteLeavesTheOldFileByteIdentical)
{
    // A file size limit makes the write fail half-way, for root too.
    writeBytes(slotPath(), oldBytes);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        const base::Status written = settings::writeSlot(folder.path(), 4, {std::string(500, 'n'), "/bin/x"});
        _exit(!written.ok() && written.error().message.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not report the failure";
    expectOldFileWhole();
}

TEST_F(WriteTest, AFolderThatCannotBeMadeGivesAClearError)
{
    writeBytes(folder.path() + "/blocker", "a regular file");
    const std::string programFolder = folder.path() + "/blocker";
    const base::Status written = settings::writeMessage(programFolder, "hi", 1);
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().message.find("cannot create the folder " + programFolder + "/sys"),
              std::string::npos)
        << written.error().message;
    EXPECT_EQ(readBytes(programFolder), "a regular file");

    EXPECT_FALSE(settings::writeSlot(folder.path(), 7, {}).ok());
}

} // namespace
