// The settings reset tool: resets the settings files of the folder that holds it.
#include "cfgreset/ResetWindow.h"
#include "settings/ProgramFolder.h"
#include "ui/qt/Runtime.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const base::Result<std::string> folder = settings::executableFolder();
    if (!folder) {
        std::fprintf(stderr, "cfgreset: cannot find the folder that holds this program: %s\n",
                     folder.error().message.c_str());
        return 1;
    }
    ui::qt::Runtime runtime(argc, argv);
    cfgreset::ResetWindow window(runtime.application(), folder.value(),
                                 [] { ui::qt::Runtime::quitNow(); });
    window.show();
    return runtime.exec();
}
