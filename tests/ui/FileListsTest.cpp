// The drive, folder and file lists on a file system held in memory, and the host's own file
// system on a real temporary folder.
#include "tests/support/FakeFileSystem.h"
#include "tests/support/TempFolder.h"
#include "ui/Application.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/Form.h"
#include "ui/HostFileSystem.h"
#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

using Names = std::vector<std::string>;

class FileListsTest : public ::testing::Test {
protected:
    ui::VirtualClock clock;
    ui::Application app{clock};
    ui::Form form{app, "main"};
    fakes::FakeFileSystem files;

    ui::Control& add(ui::ControlKind kind, const char* name)
    {
        ui::Control& c = form.add(kind, name);
        c.setRect({0, 0, 2000, 2000});
        return c;
    }

    void SetUp() override
    {
        form.show();
        files.setCurrentFolder("/home/ann");
        files.addFolder("/home/ann/trips");
        files.addFolder("/home/ann/Art");
        files.addFiles("/home/ann", {"b.JPG", "a.bmp", "notes.txt", "c.Jpeg", "d.jpg.txt"});
        files.addFiles("/home/ann/trips", {"sea.gif"});
        files.addFiles("/", {"root.bmp"});
    }
};

TEST_F(FileListsTest, FolderListShowsTheWayDownThenSubfoldersAndEntersOnDoubleClick)
{
    ui::Control& dir = add(ui::ControlKind::FolderList, "Dir1");
    ui::FolderList folders(dir, files);
    EXPECT_EQ(folders.path(), "/home/ann");
    EXPECT_EQ(dir.items(), (Names{"/", "home", "ann", "Art", "trips"}));
    EXPECT_EQ(folders.ancestorCount(), 3);
    EXPECT_EQ(dir.listIndex(), 2);  // the folder shown is marked

    int changes = 0;
    dir.onChange = [&] { ++changes; };
    dir.setListIndex(4);  // a click marks "trips" and does not enter it
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(folders.path(), "/home/ann");

    ASSERT_TRUE(dir.doubleClick());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(folders.path(), "/home/ann/trips");
    EXPECT_EQ(dir.items(), (Names{"/", "home", "ann", "trips"}));

    // Up the way by an entry above, and Enter as a second way in.
    dir.setListIndex(1);
    EXPECT_EQ(dir.keyDown(ui::keys::enter), 0);
    EXPECT_EQ(folders.path(), "/home");
    dir.setListIndex(0);
    dir.doubleClick();
    EXPECT_EQ(folders.path(), "/");
    EXPECT_EQ(dir.items(), (Names{"/", "home"}));
    EXPECT_EQ(changes, 3);
}

TEST_F(FileListsTest, FolderThatCannotBeReadChangesNothingAndSaysWhy)
{
    files.makeUnreadable("/home/ann/trips");
    ui::Control& dir = add(ui::ControlKind::FolderList, "Dir1");
    ui::FolderList folders(dir, files);
    std::vector<std::string> failures;
    folders.onFailure = [&](const std::string& m) { failures.push_back(m); };
    int changes = 0;
    dir.onChange = [&] { ++changes; };

    dir.setListIndex(4);
    dir.doubleClick();
    EXPECT_EQ(folders.path(), "/home/ann");
    EXPECT_EQ(dir.items(), (Names{"/", "home", "ann", "Art", "trips"}));
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("/home/ann/trips"), std::string::npos);
    EXPECT_NE(failures[0].find("Permission denied"), std::string::npos);

    // A current folder that cannot be read starts the list at the root.
    files.makeUnreadable("/home/ann");
    ui::FolderList fresh(add(ui::ControlKind::FolderList, "Dir2"), files);
    EXPECT_EQ(fresh.path(), "/");
}

TEST_F(FileListsTest, FileListShowsMatchingRegularFilesWithoutRegardToCase)
{
    ui::Control& file = add(ui::ControlKind::FileList, "File1");
    ui::FileList list(file, files, "*.bmp;*.jpg;*.jpeg;*.gif");
    EXPECT_EQ(list.path(), "/home/ann");
    EXPECT_EQ(file.items(), (Names{"a.bmp", "b.JPG", "c.Jpeg"}));
    EXPECT_EQ(list.fileName(), "");

    int changes = 0;
    file.onChange = [&] { ++changes; };
    file.setListIndex(1);
    EXPECT_EQ(list.fileName(), "b.JPG");
    EXPECT_EQ(changes, 0);

    ASSERT_TRUE(list.setPath("/home/ann/trips"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(file.items(), (Names{"sea.gif"}));
    EXPECT_EQ(list.fileName(), "");  // a new folder chooses nothing

    files.makeUnreadable("/home/ann/Art");
    EXPECT_FALSE(list.setPath("/home/ann/Art"));
    EXPECT_EQ(list.path(), "/home/ann/trips");
    EXPECT_EQ(file.items(), (Names{"sea.gif"}));
}

TEST(FilePattern, MatchesEachPatternWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"a.JPG", "*.jpg", true},          {"a.jpg", "*.Bmp;*.JPG", true},
        {"a.jpg.txt", "*.jpg", false},     {"noext", "*.bmp", false},
        {"x.tar.gif", "*.gif", true},      {"ab.gif", "?.gif", false},
        {"a.gif", "?.gif", true},          {"a.gif", ";;*.gif;", true},
        {"a.gif", "", false},              {"photo.mag", "*.bmp;*.mag", true},
        {"aaa.b", "*a*a*.b", true},        {".bmp", "*.bmp", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::matchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST_F(FileListsTest, DriveListNamesVolumesAndFolderListKeepsEachVolumesFolder)
{
    files.addVolume("/media/ann/STICK", "STICK");
    files.addVolume("/mnt/data");
    files.addFolder("/media/ann/STICK/photos");
    ui::Control& drive = add(ui::ControlKind::DriveList, "Drive1");
    ui::DriveList drives(drive, files);
    EXPECT_EQ(drive.items(), (Names{"/", "/media/ann/STICK [STICK]", "/mnt/data"}));
    EXPECT_EQ(drives.drive(), "/");

    ui::Control& dir = add(ui::ControlKind::FolderList, "Dir1");
    ui::FolderList folders(dir, files);
    ASSERT_TRUE(folders.setDrive("/media/ann/STICK"));
    EXPECT_EQ(folders.path(), "/media/ann/STICK");
    ASSERT_TRUE(folders.setPath("/media/ann/STICK/photos"));
    ASSERT_TRUE(folders.setDrive("/"));
    EXPECT_EQ(folders.path(), "/home/ann");  // where the list was on that volume
    ASSERT_TRUE(folders.setDrive("/media/ann/STICK"));
    EXPECT_EQ(folders.path(), "/media/ann/STICK/photos");

    files.makeUnreadable("/mnt/data");
    EXPECT_FALSE(folders.setDrive("/mnt/data"));
    EXPECT_EQ(folders.path(), "/media/ann/STICK/photos");

    // A process that starts on a volume has it chosen.
    files.setCurrentFolder("/media/ann/STICK/photos");
    ui::DriveList second(add(ui::ControlKind::DriveList, "Drive2"), files);
    EXPECT_EQ(second.drive(), "/media/ann/STICK");
}

TEST_F(FileListsTest, DriveListReadAgainKeepsItsChoiceWithoutAChange)
{
    files.addVolume("/media/ann/A");
    files.addVolume("/media/ann/B");
    ui::Control& drive = add(ui::ControlKind::DriveList, "Drive1");
    ui::DriveList drives(drive, files);
    drive.setListIndex(2);
    int changes = 0;
    drive.onChange = [&] { ++changes; };

    ASSERT_TRUE(drive.dropDown());  // nothing new: nothing changes
    files.removeVolume("/media/ann/A");
    ASSERT_TRUE(drive.dropDown());
    EXPECT_EQ(drive.items(), (Names{"/", "/media/ann/B"}));
    EXPECT_EQ(drives.drive(), "/media/ann/B");
    EXPECT_EQ(changes, 0);

    // The chosen volume gone: the root is chosen, a Change.
    files.removeVolume("/media/ann/B");
    ASSERT_TRUE(drive.dropDown());
    EXPECT_EQ(drive.items(), (Names{"/"}));
    EXPECT_EQ(drives.drive(), "/");
    EXPECT_EQ(changes, 1);
}

TEST(PathHelpers, JoinParentAndVolume)
{
    EXPECT_EQ(ui::joinPath("/", "a.bmp"), "/a.bmp");
    EXPECT_EQ(ui::joinPath("/home", "a.bmp"), "/home/a.bmp");
    EXPECT_EQ(ui::parentFolder("/home/ann"), "/home");
    EXPECT_EQ(ui::parentFolder("/home"), "/");
    EXPECT_EQ(ui::parentFolder("/"), "/");
    const std::vector<ui::Volume> volumes{{"/", ""}, {"/media/a", ""}, {"/media/a/b", ""}};
    EXPECT_EQ(ui::volumeRootOf(volumes, "/media/a/b/c"), "/media/a/b");
    EXPECT_EQ(ui::volumeRootOf(volumes, "/media/ab"), "/");
    EXPECT_EQ(ui::volumeRootOf(volumes, "/media/a"), "/media/a");
}

TEST(HostFileSystem, ListsFoldersAndRegularFilesOnly)
{
    namespace fs = std::filesystem;
    fakes::TempFolder tmp;
    fs::create_directory(tmp.file("Sub"));
    fs::create_directory(tmp.file(".hidden"));
    std::ofstream(tmp.file("b.jpg")) << "x";
    std::ofstream(tmp.file("A.bmp")) << "x";
    std::ofstream(tmp.file(".dot.bmp")) << "x";
    ASSERT_EQ(mkfifo(tmp.file("pipe.bmp").c_str(), 0600), 0);
    fs::create_symlink(tmp.file("b.jpg"), tmp.file("link.jpg"));
    fs::create_symlink(tmp.file("gone.jpg"), tmp.file("dangling.jpg"));
    fs::create_directory_symlink(tmp.file("Sub"), tmp.file("sublink"));

    ui::HostFileSystem host;
    base::Result<ui::FolderContents> got = host.contents(tmp.path());
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(got->folders, (Names{"Sub", "sublink"}));
    EXPECT_EQ(got->files, (Names{"A.bmp", "b.jpg", "link.jpg"}));

    base::Result<ui::FolderContents> missing = host.contents(tmp.file("none"));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find(tmp.file("none")), std::string::npos);
    EXPECT_FALSE(host.contents(tmp.file("b.jpg")));  // a file is no folder
}

TEST(HostFileSystem, VolumesComeFromTheMountTableWithTheirLabels)
{
    namespace fs = std::filesystem;
    fakes::TempFolder tmp;
    fs::create_directory(tmp.file("labels"));
    std::ofstream(tmp.file("sdb1")) << "";
    std::ofstream(tmp.file("sda2")) << "";
    fs::create_symlink(tmp.file("sdb1"), tmp.file("labels/MY\\x20STICK"));
    fs::create_symlink(tmp.file("sda2"), tmp.file("labels/system"));
    std::ofstream(tmp.file("mountinfo"))
        << "22 1 8:2 / / rw,relatime shared:1 - ext4 " << tmp.file("sda2") << " rw\n"
        << "23 22 0:5 / /proc rw - proc proc rw\n"
        << "40 22 8:17 / /media/ann/MY\\040STICK rw,nosuid shared:7 - vfat " << tmp.file("sdb1")
        << " rw\n"
        << "41 22 8:18 / /run/media/ann/DATA rw - ext4 /dev/nonexistent rw\n"
        << "42 22 8:18 / /run/media/ann/DATA rw - ext4 /dev/nonexistent rw\n"
        << "43 22 0:40 / /mnt rw - tmpfs tmpfs rw\n"
        << "garbage\n";

    ui::HostFileSystem host(tmp.file("mountinfo"), tmp.file("labels"));
    EXPECT_EQ(host.volumes(), (std::vector<ui::Volume>{{"/", "system"},
                                                      {"/media/ann/MY STICK", "MY STICK"},
                                                      {"/run/media/ann/DATA", ""}}));
}

} // namespace
