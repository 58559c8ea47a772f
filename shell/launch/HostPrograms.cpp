#include "shell/launch/HostPrograms.h"

#include <algorithm>
#include <cctype>

namespace launch {

// FIXME: the other fixed programs of the host-programs panel and the tool links.
const std::vector<HostProgram>& hostPrograms()
{
    // Built on the first call and kept; candidates are listed in the order they are to be tried.
    static const std::vector<HostProgram> table = {
        {"explorer.exe", "file manager",
         {{"xdg-open", {"$HOME"}},
          {"nautilus", {"$HOME"}},
          {"dolphin", {"$HOME"}},
          {"thunar", {"$HOME"}},
          {"nemo", {"$HOME"}},
          {"caja", {"$HOME"}},
          {"pcmanfm-qt", {"$HOME"}},
          {"pcmanfm", {"$HOME"}}}},
    };
    return table;
}

const HostProgram* findHostProgram(const std::string& windowsPath)
{
    // Cuts after the last backslash or slash and lower-cases the rest, so
    // "C:\WINDOWS\EXPLORER.EXE" becomes "explorer.exe"; a path with no separator is used whole.
    const auto cut = windowsPath.find_last_of("\\/");
    std::string name = cut == std::string::npos ? windowsPath : windowsPath.substr(cut + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const HostProgram& row : hostPrograms()) {
        if (row.fileName == name)
            return &row;
    }
    return nullptr;
}

} // namespace launch
