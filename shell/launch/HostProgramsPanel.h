// The host-programs panel `Picture6` ("Windows softs"): nine buttons for the host's everyday
// programs. A button hides the menu panel and this panel, then starts its fixed program path;
// the program starter maps that path onto this host (HostPrograms.h). The frame (title roll-up,
// drag, close box) is the screen's, like every window panel's.
#pragma once

#include "shell/desktop/PanelHost.h"

#include <string>

namespace launch {

class HostProgramsPanel : public desktop::HostedPart {
public:
    explicit HostProgramsPanel(desktop::PanelHost& screen);

    // What a button does: hide the menu and the panel, then start `path`. The window-state
    // entry keeps its state; a failed start is reported on the screen under the button's
    // caption.
    void startFromButton(const std::string& path, const std::string& caption);

private:
    desktop::PanelHost& m_screen;
};

} // namespace launch
