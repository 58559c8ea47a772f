// The program a person chose for a content type ("x-scheme-handler/http" for their web
// browser), by the XDG rules for default applications: the `mimeapps.list` files of the config
// and data folders are read in order, each desktop's own list (`gnome-mimeapps.list`) before the
// common one, and the first installed entry named under [Default Applications] wins. The older
// `defaults.list` of the applications folders comes last. Plain C++: the folders come in from
// the caller, so the choice can be tested on files made for the test.
#pragma once

#include <string>
#include <vector>

namespace host {

// Where the lists lie, from the XDG variables as they stand (each may be empty: the XDG
// defaults apply) and $XDG_CURRENT_DESKTOP.
struct MimeAppsFolders {
    std::string configHome;                // $XDG_CONFIG_HOME, or "" for home/.config
    std::vector<std::string> configDirs;   // $XDG_CONFIG_DIRS, or {} for /etc/xdg
    std::string dataHome;                  // $XDG_DATA_HOME, or "" for home/.local/share
    std::vector<std::string> dataDirs;     // $XDG_DATA_DIRS, or {} for /usr/local/share, /usr/share
    std::string home;
    std::string currentDesktop;            // "GNOME", "ubuntu:GNOME", ...
};

// The list files in the order they are asked, most personal first.
std::vector<std::string> mimeAppsLists(const MimeAppsFolders& folders);

// The entries a list names as defaults for `type`, in its order; an entry id that is a path
// (it holds a '/') is no id and is left out. `text` is the list's contents.
std::vector<std::string> defaultsInList(const std::string& text, const std::string& type);

// The file of the first installed default for `type` (an id found in one of the applications
// folders), or "" when the lists name none that is installed.
std::string defaultEntryFor(const std::string& type, const std::vector<std::string>& lists,
                            const std::vector<std::string>& applicationFolders);

} // namespace host
