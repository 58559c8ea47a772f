// The mouse position and the display's size from Qt, and the end of the program.
#pragma once

#include "shell/platform/HostServices.h"

namespace platform {

class QtCursorService final : public CursorService {
public:
    // In screen pixels (device-independent; the shell runs at a scale of 1).
    PixelPoint cursorPos() override;
};

class QtDisplayService final : public DisplayService {
public:
    // The primary screen in pixels times 15, factors 15. No screen: a size of 0.
    DisplayMetrics metrics() override;
};

// Ends the process at once: standard output and error are flushed, then _exit(0). No event
// is handled after the call, no window's closing step runs and nothing is written; the
// windows go with the process's display connection. Programs started earlier are detached
// and keep running.
class ImmediateProgramEnd final : public ProgramEnd {
public:
    [[noreturn]] void endNow() override;
};

} // namespace platform
