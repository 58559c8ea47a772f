#include "shell/startup/Shell.h"

#include "shell/startup/StartupSequence.h"

namespace startup {

Shell::Shell(platform::Services& services) : m_services(services), m_screens(services) {}

void Shell::start()
{
    m_boot = std::make_unique<BootWindow>(m_services);
    m_boot->onStartTimer([this] { runSequence(); });
    m_boot->show();
}

void Shell::runSequence()
{
    // The sequence closes the boot window, which stops its timer, so this runs once. The
    // window object itself stays until the shell ends: a handler of its own is running now.
    StartupSequence(m_services, *m_boot, m_screens).run();
}

} // namespace startup
