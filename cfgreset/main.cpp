// The settings reset tool: resets the settings files of the folder that holds it (for the
// tool of a shared install, the person's own), or says in a window why it cannot.
#include "cfgreset/ResetWindow.h"
#include "cfgreset/SettingsFolder.h"
#include "settings/ProgramFolder.h"
#include "ui/qt/Runtime.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    ui::qt::Runtime runtime(argc, argv);
    base::Result<std::string> folder = settings::executableFolder();
    if (folder)
        folder = cfgreset::settingsFolderFor(folder.value(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!folder) {
        // A person who double-clicked the tool sees no standard error.
        std::fprintf(stderr, "cfgreset: %s\n", folder.error().message.c_str());
        const auto refusal = cfgreset::showRefusal(runtime.application(), folder.error().message,
                                                   [] { ui::qt::Runtime::quitNow(1); });
        return runtime.exec();
    }
    cfgreset::ResetWindow window(runtime.application(), folder.value(), [] { ui::qt::Runtime::quitNow(); });
    window.show();
    return runtime.exec();
}
