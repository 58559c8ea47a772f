// The contents of a screen's settings panel `Picture7`: the page selectors, the page heading and
// the four pages. The panel's frame (title, close picture, open and roll-up rules) is the
// screen's, like every window panel's.
#pragma once

#include "shell/platform/Services.h"

namespace desktop {

class Screen;

class SettingsPanel {
public:
    SettingsPanel(Screen& screen, platform::Services& services);

private:
    Screen& m_screen;
    platform::Services& m_services;
};

} // namespace desktop
