// The contents of Screen 1's shutdown panel `Picture2`: end the shell, restart it through the
// restart program, or ask the host to shut down or restart the computer. None asks for
// confirmation. The panel's frame is the screen's.
#pragma once

#include "shell/desktop/Screen.h"
#include "shell/platform/Services.h"

namespace desktop {

class ShutdownPanel {
public:
    ShutdownPanel(Screen& screen, platform::Services& services);

    // Plays the exit sound without waiting for it, then ends the program at once.
    void endShell();
    // Starts the restart program and ends; when it cannot be started the shell keeps running,
    // since ending then would leave the person with no shell and nothing bringing it back.
    void restartShell();
    // Asks the host to shut down or restart (power flags); the shell keeps running until the
    // host closes it, and a refusal changes nothing.
    void requestPower(int flags);

private:
    void bindChoices();

    Screen& m_screen;
    platform::Services& m_services;
};

} // namespace desktop
