// formdump: builds every form of every program on fake services (the shell's boot window, then
// both screens after the start-up sequence on the initial settings, then Screen 1 again with
// its panels open; the reset tool, the screen
// saver and the games' windows) and prints one tab-separated line per
// control: form, name, kind, left, top, width, height, visible, caption or text, then whether it
// shows (it and its containers visible), whether a click does anything (a Click handler is
// bound), the name a screen reader gives it and its place on the form. People and tests use it
// to check layouts, find controls and see what assistive technology finds; keep the output
// stable, and add columns at the end.
#include "cfgreset/ResetWindow.h"
#include "games/catch/GameWindow.h"
#include "games/catch/StartWindow.h"
#include "games/race/RaceWindow.h"
#include "saver/ScreenSaver.h"
#include "settings/Settings.h"
#include "shell/desktop/Screen.h"
#include "shell/desktop/WindowPanel.h"
#include "shell/startup/Shell.h"
#include "tests/support/FakeServices.h"
#include "tools/formdump/FormDump.h"

#include <iostream>

namespace {

bool holdsWebView(const ui::Control& c)
{
    if (c.kind() == ui::ControlKind::WebView)
        return true;
    for (const auto& child : c.children())
        if (holdsWebView(*child))
            return true;
    return false;
}

// Opens every window panel a person can close, but those that hold a web page (a page brings
// controls of its own), as the menu and the taskbar open them: the screen a screen reader
// meets once a person has opened everything. Dumped as "open:main".
void openEveryPanel(desktop::Screen& screen)
{
    for (const desktop::PanelSpec& spec : desktop::panelTable())
        if (desktop::WindowPanel* panel = screen.findPanel(spec.name);
            panel && !spec.closeName.empty() && !holdsWebView(panel->frame()))
            panel->open();
}

} // namespace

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
    openEveryPanel(shell.screens().one());
    formdump::dump(std::cout, shell.screens().one().form(), "open");

    ui::Application& app = fake.app;
    auto nothing = [] {};
    formdump::dump(std::cout, cfgreset::ResetWindow(app, fake.path("\\sys"), nothing).form(), "cfgreset");
    formdump::dump(std::cout, saver::ScreenSaver(app, nothing).form(), "saver");
    formdump::dump(std::cout, catchgame::StartWindow(app).form(), "tinyplay1");
    formdump::dump(std::cout, catchgame::GameWindow(app).form(), "tinyplay1");
    formdump::dump(std::cout, race::RaceWindow(app, nothing).form(), "race");
    return 0;
}
