#include "base/AtomicFile.h"
#include "settings/Report.h"
#include "settings/Settings.h"

#include "tests/base/TempFolder.h"
#include "tests/support/OrdinaryUser.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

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

// --- who may write what ----------------------------------------------------------------------

struct FileOnDisk {
    std::string bytes;
    mode_t mode;
    uid_t owner;
};

FileOnDisk onDisk(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return {readBytes(path), static_cast<mode_t>(st.st_mode & 07777), st.st_uid};
}

TEST_F(WriteTest, AsksTheFilesOwnPermissionAndWritesInPlaceWhereTheFolderIsClosed)
{
    // Run as an ordinary user: root may write anything. The file belongs to root unless the
    // case hands it to that user.
    struct Case {
        const char* what;
        mode_t folderMode;
        mode_t fileMode;
        bool usersOwn;
        bool written;
    };
    const Case cases[] = {
        {"a read-only file of one's own in an open folder", 0777, 0444, true, false},
        {"another's file in an open folder", 0777, 0644, false, false},
        {"a writable file of one's own in a closed folder", 0555, 0644, true, true},
        {"another's writable file in a closed folder", 0555, 0666, false, true},
        {"another's writable file in an open folder keeps its owner", 0777, 0666, false, true},
    };
    fakes::openToOthers(folder.path());
    const std::string sys = folder.path() + "/sys";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(sys);
        writeBytes(slotPath(), oldBytes);
        ASSERT_EQ(chmod(slotPath().c_str(), c.fileMode), 0);
        ASSERT_EQ(chown(slotPath().c_str(), c.usersOwn && geteuid() == 0 ? fakes::OrdinaryUser::kNobody : geteuid(),
                        static_cast<gid_t>(-1)),
                  0);
        ASSERT_EQ(chmod(sys.c_str(), c.folderMode), 0);
        const FileOnDisk before = onDisk(slotPath());

        base::Status written = base::Status::success();
        {
            fakes::OrdinaryUser user;
            written = settings::writeSlot(folder.path(), 4, {"new", "/bin/new"});
        }
        const FileOnDisk after = onDisk(slotPath());
        if (c.written) {
            EXPECT_TRUE(written.ok()) << written.error().message;
            EXPECT_EQ(after.bytes, "\"new\",\"/bin/new\"\r\n");
        } else {
            ASSERT_FALSE(written.ok());
            EXPECT_EQ(written.error().message, "cannot write " + slotPath() + ": Permission denied");
            EXPECT_EQ(after.bytes, oldBytes);
        }
        EXPECT_EQ(after.mode, before.mode);
        EXPECT_EQ(after.owner, before.owner);
        EXPECT_EQ(sysFolderEntries(), std::vector<std::string>{"sys4.misys"});
        chmod(sys.c_str(), 0755);
    }
}

TEST_F(WriteTest, WritesThroughLinksAndKeepsThem)
{
    const std::string shared = folder.path() + "/shared/slot.misys";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string target;  // the file that must hold the new record
    };
    const Case cases[] = {
        {"a relative symbolic link", [&] { fs::create_symlink("../shared/slot.misys", slotPath()); }, shared},
        {"an absolute symbolic link", [&] { fs::create_symlink(shared, slotPath()); }, shared},
        {"a link to a link", [&] {
             fs::create_symlink(shared, folder.path() + "/shared/via.misys");
             fs::create_symlink("../shared/via.misys", slotPath());
         }, shared},
        {"a hard link", [&] { fs::create_hard_link(shared, slotPath()); }, shared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.path() + "/sys");
        fs::remove_all(folder.path() + "/shared");
        writeBytes(shared, oldBytes);
        ASSERT_EQ(chmod(shared.c_str(), 0604), 0);
        fs::create_directories(folder.path() + "/sys");
        c.make();
        const bool wasSymlink = fs::is_symlink(slotPath());

        const base::Status written = settings::writeSlot(folder.path(), 4, {"new", "/bin/new"});
        ASSERT_TRUE(written.ok()) << written.error().message;
        EXPECT_EQ(fs::is_symlink(slotPath()), wasSymlink);
        EXPECT_EQ(readBytes(c.target), "\"new\",\"/bin/new\"\r\n");
        EXPECT_EQ(readBytes(slotPath()), "\"new\",\"/bin/new\"\r\n");
        EXPECT_EQ(fs::status(c.target).permissions(), static_cast<fs::perms>(0604));
        EXPECT_EQ(sysFolderEntries(), std::vector<std::string>{"sys4.misys"});
        std::vector<std::string> sharedEntries;
        for (const auto& entry : fs::directory_iterator(folder.path() + "/shared"))
            if (entry.path().filename().string()[0] == '.')
                sharedEntries.push_back(entry.path().filename().string());
        EXPECT_EQ(sharedEntries, std::vector<std::string>{}) << "a temporary file was left beside the target";
    }

    // A link to a file that is not there yet makes that file.
    fs::remove_all(folder.path() + "/shared");
    fs::create_directories(folder.path() + "/shared");
    fs::remove(slotPath());
    fs::create_symlink(shared, slotPath());
    ASSERT_TRUE(settings::writeSlot(folder.path(), 4, {"new", "/bin/new"}).ok());
    EXPECT_TRUE(fs::is_symlink(slotPath()));
    EXPECT_EQ(readBytes(shared), "\"new\",\"/bin/new\"\r\n");
}

TEST_F(WriteTest, NamedPipeInTheFilesPlaceIsRefusedWithoutWaiting)
{
    fs::create_directories(folder.path() + "/sys");
    ASSERT_EQ(mkfifo(slotPath().c_str(), 0644), 0);
    const base::Status written = settings::writeSlot(folder.path(), 4, {"new", "/bin/new"});
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message, "cannot write " + slotPath() + ": it is not a file");
    EXPECT_TRUE(fs::is_fifo(slotPath()));
}

// Writes from several threads at once each get a temporary file of their own: every write
// succeeds, the file ends up holding one of them whole, and no temporary file stays behind.
TEST_F(WriteTest, WritesFromSeveralThreadsAtOnceEachStayWhole)
{
    constexpr int kThreads = 4;
    constexpr int kWrites = 50;
    fs::create_directories(folder.path() + "/sys");
    std::vector<std::string> records;
    for (int t = 0; t < kThreads; ++t)
        records.push_back("\"thread " + std::to_string(t) + "\",\"" + std::string(200 + t, 'x') + "\"\r\n");
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kWrites; ++i)
                if (!base::writeFileAtomically(slotPath(), records[t]).ok())
                    ++failures[t];
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
    EXPECT_NE(std::find(records.begin(), records.end(), readBytes(slotPath())), records.end());
    EXPECT_EQ(sysFolderEntries(), std::vector<std::string>{"sys4.misys"});
}

// The temporary files a killed write leaves: ".NAME.tmpPID-N" beside the file.
TEST_F(WriteTest, StaleTemporariesGoAtTheNextWriteAndAreNeverReadAsSettings)
{
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string dead = std::to_string(ended);
    const std::string alive = std::to_string(getppid());

    const std::string sys = folder.path() + "/sys/";
    const std::string record = "\"from a temporary\",\"/bin/tmp\"\r\n";
    for (const std::string& name : {".sys4.misys.tmp" + dead + "-0", ".sys4.misys.tmp" + dead + "-17",
                                    ".sys4.misys.tmp" + alive + "-3", ".sys5.misys.tmp" + dead + "-0",
                                    std::string(".sys4.misys.tmpx-0"), std::string("notes.txt")})
        writeBytes(sys + name, record);

    // Beside a missing file the temporaries are not taken for it.
    settings::ReportCapture report;
    const settings::SlotRecord read = settings::readSlot(folder.path(), 4);
    EXPECT_EQ(read.name, "no");
    EXPECT_EQ(read.path, "no path");

    ASSERT_TRUE(settings::writeSlot(folder.path(), 4, {"new", "/bin/new"}).ok());
    std::vector<std::string> left = sysFolderEntries();
    std::sort(left.begin(), left.end());
    // Only this file's temporaries whose process has ended go; one of a running process may be
    // a write in progress.
    std::vector<std::string> expected = {".sys4.misys.tmp" + alive + "-3", ".sys4.misys.tmpx-0",
                                         ".sys5.misys.tmp" + dead + "-0", "notes.txt", "sys4.misys"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(settings::readSlot(folder.path(), 4).name, "new");
}

} // namespace
