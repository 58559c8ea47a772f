// Desktop entry files (`*.desktop`, as in /usr/share/applications), the way programs are
// offered to a person on a Linux desktop: a slot whose path names one starts the entry's Exec
// line. The line is split by the Desktop Entry rules, never by a shell: quoting with "...",
// the escapes \s \n \t \r \\ of every value and \" \` \$ \\ inside quotes, and the field codes
// (%f %F %u %U take the arguments the person gave, %c the entry's name, %k the file, %i the
// icon, %% a percent sign, the rest are dropped). Arguments given with no file field code to
// take them follow the entry's own. `Path` is the folder the program runs in; `Terminal=true`
// runs it inside the terminal emulator.
#pragma once

#include "base/Result.h"
#include "shell/host/HostPrograms.h"

#include <string>
#include <vector>

namespace host {

struct DesktopEntry {
    std::string type;
    std::string name;
    std::string japaneseName;  // Name[ja_JP], else Name[ja]; "" when the entry has neither
    std::string exec;
    std::string path;
    std::string icon;
    bool terminal = false;
    // What decides whether a desktop starts the entry at all (autostart) or lists it.
    bool hidden = false;
    std::string tryExec;
    std::vector<std::string> onlyShowIn;
    std::vector<std::string> notShowIn;
};

bool isDesktopEntryFile(const std::string& path);

// The items of a list ("a;b;" with ';', or a colon-separated path list), empty ones dropped.
std::vector<std::string> splitList(const std::string& text, char separator);

// The keys of the file's [Desktop Entry] group; an error when it cannot be read or holds none.
base::Result<DesktopEntry> readDesktopEntry(const std::string& file);
// The same from the file's text; `file` names it in errors.
base::Result<DesktopEntry> parseDesktopEntry(const std::string& text, const std::string& file);

// The name a person knows the entry in `text` (a launcher slot's path) by: its Japanese name,
// else its name; "" when the text names no desktop entry that can be read. The text may be
// quoted and carry arguments after the file.
std::string desktopEntryName(const std::string& text);

// Splits an Exec value into the program and its arguments, field codes replaced.
base::Result<std::vector<std::string>> splitExec(const DesktopEntry& entry, const std::string& file,
                                                 const std::vector<std::string>& extra);

// What starting the entry in `file` runs: the program found on PATH (or its absolute path), its
// arguments, the folder and, with Terminal=true, the terminal emulator around it.
base::Result<HostCommand> desktopEntryCommand(const std::string& file, const HostEnvironment& host,
                                              const std::vector<std::string>& extra = {});
// The same for an entry already read from `file`.
base::Result<HostCommand> entryCommand(const DesktopEntry& entry, const std::string& file,
                                       const HostEnvironment& host, const std::vector<std::string>& extra = {});

} // namespace host
