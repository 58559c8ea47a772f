// The settings panel's other-settings page `sonota`: the logo option (shows or hides the
// screen's `logo`), the taskbar option (moves `Picture1` and `menuber` to the top or the bottom
// of the screen), the messenger start-up option (rewrites the message file) and the tool links
// to the host's system tools. The logo and taskbar options act on this screen only and are not
// stored.
#pragma once

#include "shell/desktop/Screen.h"
#include "shell/platform/Services.h"

namespace desktop {

class OtherSettingsPage {
public:
    OtherSettingsPage(Screen& screen, platform::Services& services);

    void setLogoVisible(bool visible);
    enum class TaskbarEdge { Top, Bottom };
    void moveTaskbar(TaskbarEdge edge);
    // Rewrites the message file with an empty message and the start-up flag (1: show Screen 1's
    // messenger at the next start, 0: hide it). A failed write leaves the old file whole and
    // says why on standard error.
    void setMessengerAtStart(bool show);

private:
    void bindOptions();
    void bindToolLinks();

    Screen& m_screen;
    platform::Services& m_services;
};

} // namespace desktop
