// Every host service a part may use, handed over as one struct of references. Production
// fills it with the real implementations (RealServices), tests with fakes.
#pragma once

#include "shell/platform/Dialogs.h"
#include "shell/platform/HostServices.h"

#include <string>

namespace ui {
class Application;
}

namespace platform {

struct Services {
    ui::Application& app;
    std::string programFolder;  // the folder that holds the shell program, without a final '/'
    DialogService& dialogs;
    Printer& printer;
    PictureService& pictures;
    ProgramStarter& programs;
    SoundPlayer& sound;
    PowerService& power;
    HostNames& names;
    CursorService& cursor;
    DisplayService& display;
    ProgramEnd& end;
};

} // namespace platform
