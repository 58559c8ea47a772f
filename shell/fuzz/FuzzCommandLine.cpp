// Feeds arbitrary command lines to the resolver that turns a launcher slot's text into a
// program and its arguments. It runs on a small host of its own: a PATH folder with two
// programs, a desktop entry, a folder and a named pipe, no xdg-mime and no mimeapps lists, so
// nothing outside is asked. Beyond not crashing: a resolved program is an absolute path, and
// every failure says something.
#include "shell/platform/real/CommandLine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void writeFile(const fs::path& path, const std::string& text, bool executable)
{
    std::ofstream(path) << text;
    fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

const platform::CommandLineResolver& resolver()
{
    static const std::string base = [] {
        const fs::path shm = "/dev/shm";
        const fs::path root = fs::is_directory(shm) ? shm : fs::temp_directory_path();
        const fs::path folder = root / ("mirel-fuzz-command-" + std::to_string(getpid()));
        fs::create_directories(folder / "bin");
        fs::create_directories(folder / "apps");
        fs::create_directories(folder / "a folder");
        writeFile(folder / "bin" / "tool", "#!/bin/sh\n", true);
        writeFile(folder / "bin" / "xterm", "#!/bin/sh\n", true);
        writeFile(folder / "notes.txt", "text\n", false);
        writeFile(folder / "apps" / "app.desktop", "[Desktop Entry]\nExec=tool --x %F\nTerminal=true\n", false);
        ::mkfifo((folder / "pipe").c_str(), 0600);
        return folder.string();
    }();
    // Registered after `base` is made, so it runs before `base` goes.
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::path(base), ec);
        });
        return true;
    }();
    (void)removedAtExit;
    static const platform::CommandLineResolver resolver = [] {
        platform::CommandLineResolver r({base + "/bin"}, "/home/someone");
        r.setCurrentDesktop("GNOME");
        r.setApplicationFolders({base + "/apps"});
        r.setMimeAppsLists({});
        return r;
    }();
    return resolver;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    const base::Result<platform::ResolvedCommand> resolved = resolver().resolve(line);
    if (resolved.ok())
        check(!resolved->program.empty() && resolved->program[0] == '/');
    else
        check(!resolved.error().message.empty());
    return 0;
}
