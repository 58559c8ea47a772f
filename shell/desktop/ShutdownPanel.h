// The contents of Screen 1's shutdown panel `Picture2`: leave or restart the shell, shut down or
// restart the computer. The panel's frame is the screen's.
#pragma once

#include "shell/platform/Services.h"

namespace desktop {

class Screen;

class ShutdownPanel {
public:
    ShutdownPanel(Screen& screen, platform::Services& services);

private:
    Screen& m_screen;
    platform::Services& m_services;
};

} // namespace desktop
