// The person's default program for a content type, read from mimeapps.list files made here.
#include "shell/host/MimeApps.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Creates the missing parent folders first; binary mode writes the text byte for byte, so the
// "\r\n" in test lists reaches the parser unchanged.
void writeFile(const std::string& path, const std::string& text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Each base folder in turn (config home, /etc/xdg, the data home's applications, then each data
// dir's applications) gives one lowercased list per current desktop name, in that order, then
// mimeapps.list; defaults.list from each data folder comes last, and the relative data dir is
// dropped.
TEST(MimeApps, ListsComeMostPersonalFirstEachDesktopsOwnBeforeTheCommonOne)
{
    host::MimeAppsFolders folders;
    folders.home = "/home/someone";
    folders.currentDesktop = "ubuntu:GNOME";
    folders.dataDirs = {"relative/ignored", "/opt/share"};
    const std::vector<std::string> expected = {
        "/home/someone/.config/ubuntu-mimeapps.list",
        "/home/someone/.config/gnome-mimeapps.list",
        "/home/someone/.config/mimeapps.list",
        "/etc/xdg/ubuntu-mimeapps.list",
        "/etc/xdg/gnome-mimeapps.list",
        "/etc/xdg/mimeapps.list",
        "/home/someone/.local/share/applications/ubuntu-mimeapps.list",
        "/home/someone/.local/share/applications/gnome-mimeapps.list",
        "/home/someone/.local/share/applications/mimeapps.list",
        "/opt/share/applications/ubuntu-mimeapps.list",
        "/opt/share/applications/gnome-mimeapps.list",
        "/opt/share/applications/mimeapps.list",
        "/home/someone/.local/share/applications/defaults.list",
        "/opt/share/applications/defaults.list",
    };
    EXPECT_EQ(host::mimeAppsLists(folders), expected);

    // With configHome set and no desktop, each base gives one list: [0] is /c/mimeapps.list, [1]
    // /etc/xdg/mimeapps.list and [2] the data home, which falls back to home/.local/share because
    // "not/absolute" is relative; with no data dirs, /usr/share comes last.
    folders = {};
    folders.home = "/h";
    folders.configHome = "/c";
    folders.dataHome = "not/absolute";
    EXPECT_EQ(host::mimeAppsLists(folders).front(), "/c/mimeapps.list");
    EXPECT_EQ(host::mimeAppsLists(folders)[2], "/h/.local/share/applications/mimeapps.list");
    EXPECT_EQ(host::mimeAppsLists(folders).back(), "/usr/share/applications/defaults.list");
}

TEST(MimeApps, DefaultsOfAListAreTheIdsOfItsDefaultGroupOnly)
{
    // Only the [Default Applications] group counts. Spaces around the key and value and a trailing
    // "\r" are trimmed, and empty ids, ids containing "../" and absolute paths are dropped,
    // leaving first and second; a type with no entry, or text with no group, gives an empty list.
    const std::string list = "# chosen by hand\n"
                             "[Added Associations]\n"
                             "x-scheme-handler/http=added.desktop;\n"
                             "[Default Applications]\n"
                             "x-scheme-handler/https=other.desktop\n"
                             " x-scheme-handler/http = first.desktop; ;../escape.desktop;/abs/path.desktop;second.desktop\r\n"
                             "[Removed Associations]\n"
                             "x-scheme-handler/http=removed.desktop\n";
    EXPECT_EQ(host::defaultsInList(list, "x-scheme-handler/http"),
              (std::vector<std::string>{"first.desktop", "second.desktop"}));
    EXPECT_EQ(host::defaultsInList(list, "x-scheme-handler/https"), std::vector<std::string>{"other.desktop"});
    EXPECT_TRUE(host::defaultsInList(list, "text/html").empty());
    EXPECT_TRUE(host::defaultsInList(std::string("\0\0[", 3), "x").empty());
}

TEST(MimeApps, TheFirstInstalledDefaultOfTheFirstListThatNamesOneWins)
{
    // Lists that do not exist or are folders are passed over. The personal list names only
    // missing.desktop, which is not installed, so the system list decides: gone.desktop is skipped
    // and browser.desktop wins.
    fakes::TempFolder tmp;
    const std::string apps = tmp.file("apps");
    writeFile(apps + "/browser.desktop", "[Desktop Entry]\n");
    writeFile(apps + "/kde4/viewer.desktop", "[Desktop Entry]\n");
    writeFile(tmp.file("escape.desktop"), "[Desktop Entry]\n");
    writeFile(tmp.file("personal.list"), "[Default Applications]\ntext/html=missing.desktop\n");
    writeFile(tmp.file("system.list"),
              "[Default Applications]\ntext/html=gone.desktop;browser.desktop\nimage/png=kde4-viewer.desktop\n"
              "text/plain=..-escape.desktop\n");
    fs::create_directories(tmp.file("a folder.list"));
    const std::vector<std::string> lists = {tmp.file("no such.list"), tmp.file("a folder.list"),
                                            tmp.file("personal.list"), tmp.file("system.list")};

    EXPECT_EQ(host::defaultEntryFor("text/html", lists, {apps}), apps + "/browser.desktop");
    // The dash in "kde4-viewer.desktop" maps to the kde4 subfolder, and the folder "empty", which
    // holds no match, is searched before apps.
    EXPECT_EQ(host::defaultEntryFor("image/png", lists, {tmp.file("empty"), apps}), apps + "/kde4/viewer.desktop");
    // "..-escape.desktop" would map to a path above the applications folder, where escape.desktop
    // does exist, yet the lookup returns nothing.
    EXPECT_EQ(host::defaultEntryFor("text/plain", lists, {apps}), "") << "an id never leaves its folder";
    EXPECT_EQ(host::defaultEntryFor("audio/x-wav", lists, {apps}), "");
}

} // namespace
