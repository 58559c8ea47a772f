// formdump: builds every form of every program on fake services (the shell's boot window, then
// both screens after the start-up sequence on the initial settings; the reset tool, the screen
// saver and the games' windows) and prints one tab-separated line per
// control: form, name, kind, left, top, width, height, visible, caption or text. People and
// tests use it to check layouts; keep the output stable.
#include "cfgreset/ResetWindow.h"
#include "games/catch/GameWindow.h"
#include "games/catch/StartWindow.h"
#include "games/race/RaceWindow.h"
#include "saver/ScreenSaver.h"
#include "settings/Settings.h"
#include "shell/startup/Shell.h"
#include "tests/support/FakeServices.h"
#include "tools/formdump/FormDump.h"

#include <iostream>

int main()
{
    fakes::FakeServices fake;
    for (settings::SettingsFile file : settings::resetOrder())
        (void)settings::writeInitial(fake.programFolder(), file);

    startup::Shell shell(fake.services());
    shell.start();
    formdump::dump(std::cout, shell.bootWindow()->form());
    fake.clock.advance(startup::BootWindow::kStartDelayMs);
    formdump::dump(std::cout, shell.screens().one().form());
    formdump::dump(std::cout, shell.screens().two().form());

    ui::Application& app = fake.app;
    auto nothing = [] {};
    formdump::dump(std::cout, cfgreset::ResetWindow(app, fake.path("\\sys"), nothing).form(), "cfgreset");
    formdump::dump(std::cout, saver::ScreenSaver(app, nothing).form(), "saver");
    formdump::dump(std::cout, catchgame::StartWindow(app).form(), "tinyplay1");
    formdump::dump(std::cout, catchgame::GameWindow(app).form(), "tinyplay1");
    formdump::dump(std::cout, race::RaceWindow(app, nothing).form(), "race");
    return 0;
}
