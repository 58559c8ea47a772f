// The launcher panel `Picture5`: six slot captions `softlb(0)` … `softlb(5)` beside the buttons
// `laun1` … `laun6`, each of which starts the command line in its hidden path store `pat1` …
// `pat6`. The start-up sequence fills the buttons and the stores; the settings page only writes
// the slot files, so a registration reaches these buttons at the next start. The frame (title
// roll-up, drag, close box) is the screen's, like every window panel's.
#pragma once

#include "shell/desktop/PanelHost.h"

#include <string>

namespace launch {

class LauncherPanel : public desktop::HostedPart {
public:
    explicit LauncherPanel(desktop::PanelHost& screen);

    // Starts slot n (1…6) from its path store. The panel hides only when the program started;
    // a failure leaves it open and is reported on the screen, naming the slot, the path and why.
    // The window-state entry keeps its state either way.
    bool startSlot(int n);

private:
    void bindSlot(int n);

    desktop::PanelHost& m_screen;
};

} // namespace launch
