#include "settings/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace settings {

std::string programPath(std::string_view folder, std::string_view suffix)
{
    std::string path(folder);
    // The suffix brings its own separator; "/opt/mirel/" must not become "/opt/mirel//sys".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path == "/" && !suffix.empty())
        path.clear();
    for (char c : suffix)
        path.push_back(c == '\\' ? '/' : c);
    return path;
}

base::Result<std::string> executableFolder()
{
    std::error_code ec;
    std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec)
        return base::Error{"cannot find the program's own folder: " + ec.message()};
    // A program whose file was replaced while it ran (a reinstall) is still found in its folder.
    const std::string deleted = " (deleted)";
    if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
        exe.resize(exe.size() - deleted.size());
    return std::filesystem::path(exe).parent_path().string();
}

} // namespace settings
