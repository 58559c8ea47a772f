// The services of a desktop shown on a real display without a person's host behind it: the
// real clock, mouse position, program start and file system, the caller's pictures service,
// and fakes for dialogs, printer, sound, power, names and web views. For programs that show
// the desktop outside the shell (end-to-end helpers, benchmarks); they link the Qt services.
#pragma once

#include "shell/platform/real/DetachedProgramStarter.h"
#include "shell/platform/real/QtScreenServices.h"
#include "shell/platform/Services.h"
#include "shell/platform/real/StandardErrorSink.h"
#include "tests/support/FakeDialogService.h"
#include "tests/support/FakeHostNames.h"
#include "tests/support/FakePowerService.h"
#include "tests/support/FakePrinter.h"
#include "tests/support/FakeSoundPlayer.h"
#include "tests/support/FakeWebView.h"
#include "tests/support/TempFolder.h"
#include "ui/HostFileSystem.h"
#include "ui/qt/Runtime.h"

namespace fakes {

struct DisplayedServices {
    DisplayedServices(ui::qt::Runtime& runtime, platform::PictureService& pictures)
        : programs{runtime.clock()}, webViews{runtime.clock()},
          services{runtime.application(), folder.path(), dialogs, printer, pictures, programs,
                   sound, power, names, cursor, display, end, files, webViews, failures}
    {
    }

    TempFolder folder;  // the program folder
    FakeDialogService dialogs;
    FakePrinter printer;
    platform::DetachedProgramStarter programs;
    FakeSoundPlayer sound;
    FakePowerService power;
    FakeHostNames names;
    platform::QtCursorService cursor;
    platform::QtDisplayService display;
    platform::ImmediateProgramEnd end;
    ui::HostFileSystem files;
    FakeWebViews webViews;
    platform::StandardErrorSink failures;  // the program's own: its reports show on standard error
    platform::Services services;
};

} // namespace fakes
