// Turns a command line written the Windows way into a program on this host and its
// arguments, without a shell:
//
// - A leading quoted string is the program. Otherwise ever-longer space-separated prefixes are
//   tried ("c:\program files\my tool\run" tries "c:\program", "c:\program files\my", ...), each
//   as written and with ".exe" added where its file name has no extension; the first that names
//   an existing file, a row of the host-program table or (a bare name) a program on PATH wins.
//   A bare name (no folder in it) is looked for on PATH only, never in the current folder.
// - Backslashes in a path become '/'; a drive letter ("c:") only ever matches the table.
// - The rest of the line is split into arguments as QProcess::splitCommand does: spaces
//   separate, "..." groups, """ is a literal quote, backslashes are literal.
// - A row of the host-program table starts its first available candidate (HostPrograms.h); a
//   desktop entry file (`*.desktop`) starts its Exec line (DesktopEntry.h).
#pragma once

#include "base/Result.h"
#include "shell/host/HostPrograms.h"

#include <string>
#include <vector>

namespace platform {

// A program on this host (an absolute path to an executable file), its arguments and the folder
// it starts in: the command a host-program row or a desktop entry gives, used as it is.
using ResolvedCommand = host::HostCommand;

class CommandLineResolver {
public:
    // searchPath: the folders a bare program name is looked for in (the host's PATH by default);
    // home: what "$HOME" in the host-program table stands for.
    CommandLineResolver();
    CommandLineResolver(std::vector<std::string> searchPath, std::string home);

    base::Result<ResolvedCommand> resolve(const std::string& commandLine) const;

    // The desktop ($XDG_CURRENT_DESKTOP by default) that picks a host program's desktop's own.
    void setCurrentDesktop(std::string desktop) { m_desktop = std::move(desktop); }
    // The folders desktop entries are looked for in (the XDG applications folders by default).
    void setApplicationFolders(std::vector<std::string> folders) { m_applications = std::move(folders); }
    // The mimeapps.list files that name a person's default programs (host/MimeApps.h; from
    // the XDG variables by default).
    void setMimeAppsLists(std::vector<std::string> lists) { m_mimeAppsLists = std::move(lists); }

private:
    struct Split {
        std::string program;  // as written, quotes removed
        std::string rest;
    };
    Split split(const std::string& commandLine) const;
    // The host file a Windows-style path with a folder in it names, or "" when there is none.
    std::string existingFile(const std::string& windowsPath) const;
    bool matches(const std::string& windowsPath) const;
    // Whether a path with a folder in it names anything at all (a file, a folder, a pipe).
    bool exists(const std::string& windowsPath) const;
    std::string findOnPath(const std::string& name) const;
    // The desktop entry the person chose for a content type: from the mimeapps.list files, else
    // asked of xdg-mime; "" when none.
    std::string defaultEntryFor(const std::string& type) const;
    host::HostEnvironment hostEnvironment() const;

    std::vector<std::string> m_searchPath;
    std::string m_home;
    std::string m_desktop;
    std::vector<std::string> m_applications;
    std::vector<std::string> m_mimeAppsLists;
};

} // namespace platform
