#include "tools/mirelsession/Autostart.h"

#include "shell/host/DesktopEntry.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <unistd.h>

namespace fs = std::filesystem;

namespace session {

namespace {

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

bool namesAny(const std::vector<std::string>& list, const std::vector<std::string>& desktops)
{
    return std::any_of(list.begin(), list.end(), [&](const std::string& name) {
        return std::find(desktops.begin(), desktops.end(), name) != desktops.end();
    });
}

} // namespace

std::vector<std::string> autostartFolders(const char* configHome, const char* configDirs, const char* home)
{
    std::vector<std::string> folders;
    if (isAbsolute(configHome))
        folders.push_back(std::string(configHome) + "/autostart");
    else if (isAbsolute(home))
        folders.push_back(std::string(home) + "/.config/autostart");
    std::vector<std::string> dirs;
    for (const std::string& dir : host::splitList(configDirs ? configDirs : "", ':'))
        if (dir[0] == '/')
            dirs.push_back(dir);
    if (dirs.empty())
        dirs.push_back("/etc/xdg");
    for (const std::string& dir : dirs)
        folders.push_back(dir + "/autostart");
    return folders;
}

std::vector<std::string> autostartFiles(const std::vector<std::string>& folders)
{
    std::map<std::string, std::string> byName;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (host::isDesktopEntryFile(name))
                byName.emplace(name, it->path().string());  // a more important folder came first
        }
    }
    std::vector<std::string> files;
    for (const auto& [name, file] : byName)
        files.push_back(file);
    return files;
}

base::Result<host::HostCommand> autostartCommand(const std::string& file, const host::HostEnvironment& host,
                                                   const std::vector<std::string>& desktops)
{
    const base::Result<host::DesktopEntry> entry = host::readDesktopEntry(file);
    if (!entry)
        return entry.error();
    const std::string name = "\"" + file + "\"";
    if (entry->hidden)
        return base::Error{name + " is hidden"};
    if (!entry->onlyShowIn.empty() && !namesAny(entry->onlyShowIn, desktops))
        return base::Error{name + " is only for other desktops"};
    if (namesAny(entry->notShowIn, desktops))
        return base::Error{name + " is not for this desktop"};
    if (!entry->tryExec.empty()) {
        const std::string& tryExec = entry->tryExec;
        const bool found = tryExec[0] == '/' ? ::access(tryExec.c_str(), X_OK) == 0 : !host.findProgram(tryExec).empty();
        if (!found)
            return base::Error{name + " needs " + tryExec + ", which is not installed"};
    }
    return host::desktopEntryCommand(file, host);
}

std::vector<std::string> desktopNames(const char* currentDesktop)
{
    return host::splitList(currentDesktop ? currentDesktop : "", ':');
}

} // namespace session
