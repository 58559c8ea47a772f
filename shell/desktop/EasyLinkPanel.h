// The Easy link panel `Picture9`: a pop-up list in a window-panel frame (title, no close
// picture) that a right press on the screen background shows at the mouse.
#pragma once

#include "shell/platform/HostServices.h"

namespace ui {
class Control;
}

namespace desktop {

class Screen;
class WindowPanel;

class EasyLinkPanel {
public:
    EasyLinkPanel(Screen& screen, WindowPanel& frame);

    // Puts the panel's top-left corner at the mouse (screen pixels) and shows it; it is not
    // kept inside the screen.
    void showAt(platform::PixelPoint mouse);

private:
    WindowPanel& m_frame;
    ui::Control& m_box;
};

} // namespace desktop
