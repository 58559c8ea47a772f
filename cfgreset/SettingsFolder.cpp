/*
 * Picks the folder the reset tool works on. This is the tool's own folder, unless that folder is
 * the sys tail of a shared install. In that case the person's folder is laid out and its sys
 * folder is returned.
 */
#include "cfgreset/SettingsFolder.h"

#include "settings/PersonalFolder.h"
#include "settings/ProgramFolder.h"

namespace cfgreset {

base::Result<std::string> settingsFolderFor(const std::string& toolFolder, const char* xdgDataHome,
                                            const char* home)
{
    const std::string tail = settings::programPath("", "\\sys");
    // The folder must be longer than the tail itself, so a folder that is only the tail is kept as
    // it is.
    if (toolFolder.size() <= tail.size() || toolFolder.compare(toolFolder.size() - tail.size(), tail.size(), tail) != 0)
        return toolFolder;
    const std::string install = toolFolder.substr(0, toolFolder.size() - tail.size());
    if (!settings::isSharedInstall(install))
        return toolFolder;
    const base::Result<std::string> personal = settings::personalFolderPath(xdgDataHome, home);
    if (!personal)
        return personal;
    const base::Status laidOut = settings::layOutPersonalFolder(install, personal.value());
    if (!laidOut)
        return base::Error{"cannot lay out your program folder: " + laidOut.error().message};
    return settings::programPath(personal.value(), "\\sys");
}

} // namespace cfgreset
