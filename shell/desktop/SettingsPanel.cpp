#include "shell/desktop/SettingsPanel.h"

#include "shell/desktop/Screen.h"

namespace desktop {

SettingsPanel::SettingsPanel(Screen& screen, platform::Services& services)
    : m_screen(screen), m_services(services)
{
}

} // namespace desktop
