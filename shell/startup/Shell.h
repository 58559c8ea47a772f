// The shell program as a whole: the boot window, then, two seconds later, the start-up sequence
// that builds both screens and shows Screen 1. Everything after that is event handlers of the
// screens' controls.
#pragma once

#include "shell/startup/BootWindow.h"
#include "shell/startup/ScreenSet.h"

#include <memory>

namespace startup {

class Shell {
public:
    explicit Shell(platform::Services& services);

    // Shows the boot window; the sequence follows on its timer.
    void start();

    BootWindow* bootWindow() { return m_boot.get(); }
    ScreenSet& screens() { return m_screens; }

private:
    void runSequence();

    platform::Services& m_services;
    ScreenSet m_screens;
    std::unique_ptr<BootWindow> m_boot;
};

} // namespace startup
