// A small program for the desktop's end-to-end test: both screens on the real renderer, clock,
// mouse position and program start, with Screen 1 showing as after the start-up. The services
// the desktop does not reach from its own controls (dialogs, printer, pictures, sound, power,
// names, web views) are the test fakes. It ends when the test ends it.
#include "shell/desktop/Screen.h"
#include "shell/platform/DetachedProgramStarter.h"
#include "shell/platform/QtScreenServices.h"
#include "tests/support/FakeDialogService.h"
#include "tests/support/FakeHostNames.h"
#include "tests/support/FakePictureService.h"
#include "tests/support/FakePowerService.h"
#include "tests/support/FakePrinter.h"
#include "tests/support/FakeSoundPlayer.h"
#include "tests/support/FakeWebView.h"
#include "tests/support/TempFolder.h"
#include "ui/HostFileSystem.h"
#include "ui/qt/Runtime.h"

#include <cstdio>
#include <memory>

namespace {

class Screens final : public desktop::ScreenPeers {
public:
    explicit Screens(platform::Services& services) : m_services(services) {}
    desktop::Screen& screen(desktop::ScreenId id) override
    {
        auto& s = id == desktop::ScreenId::One ? m_one : m_two;
        if (!s)
            s = std::make_unique<desktop::Screen>(id, m_services, *this);
        return *s;
    }

private:
    platform::Services& m_services;
    std::unique_ptr<desktop::Screen> m_one;
    std::unique_ptr<desktop::Screen> m_two;
};

} // namespace

int main(int argc, char** argv)
{
    ui::qt::Runtime runtime(argc, argv);
    fakes::TempFolder folder;
    fakes::FakeDialogService dialogs;
    fakes::FakePrinter printer;
    fakes::FakePictureService pictures;
    platform::DetachedProgramStarter programs;
    fakes::FakeSoundPlayer sound;
    fakes::FakePowerService power;
    fakes::FakeHostNames names;
    platform::QtCursorService cursor;
    platform::QtDisplayService display;
    platform::ImmediateProgramEnd end;
    ui::HostFileSystem files;
    fakes::FakeWebViews webViews{runtime.clock()};
    platform::Services services{runtime.application(), folder.path(), dialogs, printer, pictures,
                                programs, sound, power, names, cursor, display, end, files,
                                webViews};

    Screens screens(services);
    screens.screen(desktop::ScreenId::One).form().show();
    screens.screen(desktop::ScreenId::Two);
    std::printf("ready\n");
    std::fflush(stdout);
    return runtime.exec();
}
