// The settings reset tool: resets the settings files of its program folder.
#include "cfgreset/ResetWindow.h"
#include "settings/PersonalFolder.h"
#include "settings/ProgramFolder.h"
#include "ui/qt/Runtime.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // The tool lives in the program folder's sys/ and resets the settings files beside it.
    const base::Result<std::string> folder = settings::programFolder("\\sys");
    if (!folder) {
        std::fprintf(stderr, "cfgreset: cannot find the program folder: %s\n",
                     folder.error().message.c_str());
        return 1;
    }
    ui::qt::Runtime runtime(argc, argv);
    cfgreset::ResetWindow window(runtime.application(), settings::programPath(folder.value(), "\\sys"),
                                 [] { ui::qt::Runtime::quitNow(); });
    window.show();
    return runtime.exec();
}
