// Every service as a fake, with a virtual clock, an application and a recording window host,
// and a program folder: a fresh temporary folder with empty sys/, usr/ and url/ folders, removed
// with its contents when the bundle goes. services() hands the bundle to the parts under test:
//
//     fakes::FakeServices fake;
//     Screen screen(fake.services());
//     fake.dialogs.choosePath("/tmp/a.txt");
//     ... click ...
//     EXPECT_EQ(fake.sound.played().size(), 1u);
#pragma once

#include "shell/platform/Services.h"
#include "tests/support/FakeCursor.h"
#include "tests/support/FakeDialogService.h"
#include "tests/support/FakeDisplay.h"
#include "tests/support/FakeFailureSink.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakeHostNames.h"
#include "tests/support/FakePictureService.h"
#include "tests/support/FakePowerService.h"
#include "tests/support/FakePrinter.h"
#include "tests/support/FakeProgramEnd.h"
#include "tests/support/FakeProgramStarter.h"
#include "tests/support/FakeSoundPlayer.h"
#include "tests/support/FakeWebView.h"
#include "tests/support/RecordingWindowHost.h"
#include "tests/support/TempFolder.h"
#include "ui/Application.h"
#include "ui/VirtualClock.h"

#include <string>

namespace fakes {

class FakeServices {
public:
    explicit FakeServices(ui::LocalTime start = {});
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    platform::Services& services() { return m_services; }
    const std::string& programFolder() const { return m_folder.path(); }
    // The program folder followed by a suffix such as "\sys\mes.misys", as a host path.
    std::string path(const std::string& suffix) const { return m_services.path(suffix); }

    ui::VirtualClock clock;
    ui::Application app{clock};
    RecordingWindowHost windowHost{app};
    FakeDialogService dialogs;
    FakePrinter printer;
    FakePictureService pictures;
    FakeProgramStarter programs;
    FakeSoundPlayer sound;
    FakePowerService power;
    FakeHostNames names;
    FakeCursor cursor;
    FakeDisplay display;
    FakeProgramEnd end;
    FakeFileSystem files;
    FakeWebViews webViews{clock};
    FakeFailureSink failures;

private:
    TempFolder m_folder;
    platform::Services m_services;
};

} // namespace fakes
