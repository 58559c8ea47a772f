// One of the two screens: a full-screen form with the taskbar, the menu and Easy link pop-ups
// and every window panel, built from one code path with a small table of the differences
// between Screen 1 and Screen 2.
#pragma once

#include "shell/platform/Services.h"
#include "ui/Form.h"

#include <memory>

namespace desktop {

enum class ScreenId { One, Two };

class Screen;

// How a screen reaches the other one (the screen switch, Screen 2's "shutdown" entries).
// Asking for a screen creates it if it does not exist yet.
class ScreenPeers {
public:
    virtual ~ScreenPeers() = default;
    virtual Screen& screen(ScreenId id) = 0;
};

class Screen {
public:
    Screen(ScreenId id, platform::Services& services, ScreenPeers& peers);
    ~Screen();

    ScreenId id() const { return m_id; }
    ui::Form& form() { return *m_form; }
    ui::Control& control(const std::string& name) { return m_form->get(name); }

private:
    ScreenId m_id;
    platform::Services& m_services;
    ScreenPeers& m_peers;
    std::unique_ptr<ui::Form> m_form;
};

} // namespace desktop
