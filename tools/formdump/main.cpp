// formdump: builds every form of the shell on fake services (the boot window, then both screens
// after the start-up sequence on the initial settings) and prints one tab-separated line per
// control: form, name, kind, left, top, width, height, visible, caption or text. People and
// tests use it to check layouts; keep the output stable.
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
    return 0;
}
