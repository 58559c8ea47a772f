#include "shell/desktop/ShutdownPanel.h"

#include "shell/desktop/Screen.h"

namespace desktop {

ShutdownPanel::ShutdownPanel(Screen& screen, platform::Services& services)
    : m_screen(screen), m_services(services)
{
}

} // namespace desktop
