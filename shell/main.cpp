// mirel: the shell. Shows the boot window; two seconds later the start-up sequence builds both
// screens from the settings files of the program folder and shows Screen 1.
#include "settings/PersonalFolder.h"
#include "shell/platform/real/RealServices.h"
#include "shell/startup/Shell.h"
#include "ui/qt/Runtime.h"

#include <cstdio>

int main(int argc, char** argv)
{
    ui::qt::Runtime runtime(argc, argv);
    base::Result<std::string> folder = settings::programFolder();
    if (!folder) {
        std::fprintf(stderr, "mirel: cannot find the program folder: %s\n",
                     folder.error().message.c_str());
        return 1;
    }
    platform::RealServices services(runtime.application(), runtime.renderer(), folder.value());
    startup::Shell shell(services.services());
    shell.start();
    return runtime.exec();
}
