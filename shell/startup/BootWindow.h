// The boot window: the first and only window the shell opens by itself. It shows the logo and
// the requirements for two seconds; its timer then runs the start-up sequence. It also carries
// the hidden boxes through which the wallpaper paths pass on their way to the picture loader.
#pragma once

#include "shell/platform/Services.h"
#include "ui/Form.h"

#include <functional>

namespace startup {

class BootWindow {
public:
    static constexpr int kStartDelayMs = 2000;

    explicit BootWindow(platform::Services& services);

    ui::Form& form() { return m_form; }
    // Shows the window, then runs its load step (the pointer picture). The window keeps the
    // standard pointer, so the picture changes nothing on the screen: reading it (and the image
    // plugins it needs) waits until the window is up.
    void show();
    // Closes the window for good; its timer stops with it.
    void close() { m_form.unload(); }

    // What the first tick of the start timer runs (once: the handler closes the window).
    void onStartTimer(std::function<void()> handler) { m_onStart = std::move(handler); }

    // A hidden holder of a wallpaper path (`Text1` … `Text5`).
    ui::Control& holder(const std::string& name) { return m_form.get(name); }

private:
    void build();
    void load();

    platform::Services& m_services;
    ui::Form m_form;
    std::function<void()> m_onStart;
};

} // namespace startup
