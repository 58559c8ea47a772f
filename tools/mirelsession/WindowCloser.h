// Asks the programs that still have windows on the display to close, as a person would with
// each window's close button: through the window manager (_NET_CLOSE_WINDOW) when one runs, else
// with WM_DELETE_WINDOW sent to each window that takes it. A program may ask about unsaved work,
// so the asking and the waiting are separate: waitUntilClosed gives them a bounded time.
#pragma once

#include "base/Result.h"

#include <chrono>
#include <memory>

namespace session {

class WindowCloser {
public:
    // Connects to $DISPLAY; an error when there is no display.
    static base::Result<std::unique_ptr<WindowCloser>> connect();
    ~WindowCloser();

    // Asks every program window to close; returns how many were asked.
    int askAllToClose();
    // Waits until no program window is left or the time is up; true when none is left.
    bool waitUntilClosed(std::chrono::milliseconds bound);

private:
    struct Connection;
    explicit WindowCloser(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> m_x;
};

} // namespace session
