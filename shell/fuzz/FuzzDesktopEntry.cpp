// Feeds arbitrary bytes to the desktop-entry reader as a file's text, then splits its Exec line
// and builds the command that starting it would run. Beyond not crashing: a split line has a
// program, no argument carries a NUL byte (exec would cut it short), and a built command's
// program is a path.
#include "shell/host/DesktopEntry.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// A host on which every plain lower-case name is installed under /usr/bin, and nothing else.
std::string findProgram(const std::string& name)
{
    if (name.empty() || name.size() > 64)
        return {};
    for (char c : name)
        if (!(c >= 'a' && c <= 'z') && c != '-')
            return {};
    return "/usr/bin/" + name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string file = "/fuzz/entry.desktop";
    const base::Result<host::DesktopEntry> entry = host::parseDesktopEntry(text, file);
    if (!entry)
        return 0;
    const std::vector<std::string> extra = {"/home/someone/a file.txt", "second"};
    const auto line = host::splitExec(*entry, file, extra);
    if (!line)
        return 0;
    check(!line->empty() && !line->front().empty());
    for (const std::string& argument : *line)
        check(argument.find('\0') == std::string::npos);

    const host::HostEnvironment host{findProgram, [](const std::string&) { return std::string(); },
                                       "/home/someone", "GNOME"};
    const base::Result<host::HostCommand> command = host::entryCommand(*entry, file, host, extra);
    if (!command)
        return 0;
    check(!command->program.empty() && command->program.find('/') != std::string::npos);
    for (const std::string& argument : command->arguments)
        check(argument.find('\0') == std::string::npos);
    return 0;
}
