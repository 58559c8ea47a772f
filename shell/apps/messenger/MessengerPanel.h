// Screen 1's messenger inside the window panel `Picture11`: the box `mesb` (which the start-up
// sequence fills from the message file), "メッセージを書き残す" that stores the box's text for the
// next start, and "消す" that only empties the box. The frame, its title and its close box
// `mscls` (which hides the panel for the rest of the run) belong to the screen.
#pragma once

#include "shell/desktop/PanelHost.h"

namespace apps {

class MessengerPanel : public desktop::HostedPart {
public:
    explicit MessengerPanel(desktop::PanelHost& screen);
    MessengerPanel(const MessengerPanel&) = delete;
    MessengerPanel& operator=(const MessengerPanel&) = delete;

    // Writes the box's whole text, line breaks and all, into the message file with the flag
    // that shows the messenger at the next start. A message the file cannot hold, or a file
    // that cannot be written, is reported on the screen and the old file stays as it was.
    void leaveMessage();
    // Empties the box; the message file is not touched.
    void clearBox();

private:
    desktop::PanelHost& m_screen;
};

} // namespace apps
