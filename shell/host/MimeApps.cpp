/*
 * Finds the desktop entry chosen for a content type. mimeAppsLists builds the ordered paths of the
 * list files, using the XDG defaults for unset or relative values. defaultsInList pulls the ids
 * named for one type from a list's text. defaultEntryFor reads each list in turn, skips those that
 * cannot be read or are too large, and returns the first id that resolves to a file in an
 * applications folder.
 */
#include "shell/host/MimeApps.h"

#include "base/FileByPath.h"
#include "shell/host/KeyFile.h"

#include <filesystem>

namespace host {

namespace {

// Far more than any real list; a larger file is skipped.
constexpr std::size_t kMaxListBytes = 1 << 20;

// Empty pieces are dropped: splitOn("a;;b;", ';') gives {"a", "b"}, and an empty text gives
// nothing.
std::vector<std::string> splitOn(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string lowered(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string orDefault(const std::string& value, const std::string& fallback)
{
    return !value.empty() && value[0] == '/' ? value : fallback;
}

// If no folder from the variable is absolute, the whole default list is used instead.
std::vector<std::string> absoluteOnly(const std::vector<std::string>& folders, std::vector<std::string> fallback)
{
    std::vector<std::string> out;
    for (const std::string& f : folders)
        if (!f.empty() && f[0] == '/')
            out.push_back(f);
    return out.empty() ? fallback : out;
}

bool isFile(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// A desktop file id names a file in an applications folder; "kde4-editor.desktop" may also lie
// in its subfolder as kde4/editor.desktop.
std::string installedEntry(const std::string& id, const std::vector<std::string>& applicationFolders)
{
    const std::string suffix = ".desktop";
    // An id that starts with a dot, or has nothing before a closing ".desktop", names no entry.
    if (id[0] == '.' || id.size() <= suffix.size() || id.compare(id.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    for (const std::string& folder : applicationFolders) {
        if (isFile(folder + "/" + id))
            return folder + "/" + id;
        // Each dash is tried alone as a subfolder separator. For "kde4-editor.desktop" this checks
        // kde4/editor.desktop after the plain name.
        for (std::size_t dash = id.find('-'); dash != std::string::npos; dash = id.find('-', dash + 1)) {
            std::string nested = id;
            nested[dash] = '/';
            if (isFile(folder + "/" + nested))
                return folder + "/" + nested;
        }
    }
    return {};
}

} // namespace

std::vector<std::string> mimeAppsLists(const MimeAppsFolders& folders)
{
    const std::string home = folders.home;
    std::vector<std::string> configFolders{orDefault(folders.configHome, home + "/.config")};
    for (const std::string& d : absoluteOnly(folders.configDirs, {"/etc/xdg"}))
        configFolders.push_back(d);
    std::vector<std::string> applicationFolders{orDefault(folders.dataHome, home + "/.local/share") + "/applications"};
    for (const std::string& d : absoluteOnly(folders.dataDirs, {"/usr/local/share", "/usr/share"}))
        applicationFolders.push_back(d + "/applications");

    // With "ubuntu:GNOME", each folder yields ubuntu-mimeapps.list, then gnome-mimeapps.list, then
    // mimeapps.list.
    const std::vector<std::string> desktops = splitOn(folders.currentDesktop, ':');
    std::vector<std::string> lists;
    const auto addFrom = [&](const std::vector<std::string>& where) {
        for (const std::string& folder : where) {
            for (const std::string& desktop : desktops)
                lists.push_back(folder + "/" + lowered(desktop) + "-mimeapps.list");
            lists.push_back(folder + "/mimeapps.list");
        }
    };
    addFrom(configFolders);
    addFrom(applicationFolders);
    // Every defaults.list comes after every mimeapps.list of every folder.
    for (const std::string& folder : applicationFolders)
        lists.push_back(folder + "/defaults.list");
    return lists;
}

std::vector<std::string> defaultsInList(const std::string& text, const std::string& type)
{
    std::vector<std::string> ids;
    forEachKey(text, "Default Applications", [&](const std::string& key, const std::string& value) {
        if (key != type)
            return;
        for (const std::string& id : splitOn(value, ';')) {
            const std::string clean = trimmed(id);
            // Trimming first turns "a.desktop ; b.desktop" into two ids; a piece holding '/' or a
            // NUL is no plain file name and is left out.
            if (!clean.empty() && clean.find('/') == std::string::npos && clean.find('\0') == std::string::npos)
                ids.push_back(clean);
        }
    });
    return ids;
}

std::string defaultEntryFor(const std::string& type, const std::vector<std::string>& lists,
                            const std::vector<std::string>& applicationFolders)
{
    for (const std::string& list : lists) {
        const base::Result<std::string> text = base::readRegularFile(list, kMaxListBytes);
        if (!text)
            continue;
        // Ids are tried in the list's order; an id that is not installed falls through to the next
        // id, then to later lists.
        for (const std::string& id : defaultsInList(*text, type))
            if (const std::string file = installedEntry(id, applicationFolders); !file.empty())
                return file;
    }
    return {};
}

} // namespace host
