// Every host service a part may use, handed over as one struct of references. Production
// fills it with the real implementations (RealServices), tests with fakes.
#pragma once

#include "shell/platform/Dialogs.h"
#include "shell/platform/HostServices.h"
#include "shell/platform/WebView.h"
#include "ui/FileSystem.h"

#include <string>

namespace ui {
class Application;
}

namespace platform {

// A folder followed by a suffix written the system's way ("\usr\start.wav"), as a path on this
// host: every backslash of the suffix becomes '/'.
inline std::string hostPath(const std::string& folder, std::string suffix)
{
    for (char& c : suffix) {
        if (c == '\\')
            c = '/';
    }
    return folder + suffix;
}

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
    ui::FileSystem& files;  // what the drive, folder and file lists read
    WebViewService& webViews;
    FailureSink& failures;  // where reportFailure's messages go besides the screen's note

    // The program folder followed by a suffix such as "\usr\start.wav", as a host path.
    std::string path(const std::string& suffix) const { return hostPath(programFolder, suffix); }
};

} // namespace platform
