// The programs a desktop session starts by itself: the desktop entries of the autostart
// folders ($XDG_CONFIG_HOME/autostart, then each $XDG_CONFIG_DIRS/…/autostart), by the rules
// desktops share. Of files with the same name only the one in the most important folder counts,
// so a person's own entry hides (or with Hidden=true, switches off) the system's. An entry
// starts unless it is hidden, its OnlyShowIn names none of the current desktop's names, its
// NotShowIn names one of them, or its TryExec program is not installed.
#pragma once

#include "base/Result.h"
#include "shell/host/HostPrograms.h"

#include <string>
#include <vector>

namespace session {

// The autostart folders, most important first: from $XDG_CONFIG_HOME (home/.config when unset
// or not absolute) and $XDG_CONFIG_DIRS (/etc/xdg when unset). Any argument may be null.
std::vector<std::string> autostartFolders(const char* configHome, const char* configDirs, const char* home);

// The entry files that count, one per file name, sorted by name.
std::vector<std::string> autostartFiles(const std::vector<std::string>& folders);

// What starting `file` runs, or an error saying why it is not started: the desktops are the
// names of $XDG_CURRENT_DESKTOP ("Mirel", or "ubuntu:GNOME" split at the colons).
base::Result<host::HostCommand> autostartCommand(const std::string& file, const host::HostEnvironment& host,
                                                   const std::vector<std::string>& desktops);

// Splits $XDG_CURRENT_DESKTOP at its colons.
std::vector<std::string> desktopNames(const char* currentDesktop);

} // namespace session
