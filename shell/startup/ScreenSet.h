// The two screens of the shell. Each is created the first time something asks for it, and its
// load step runs then, before anything else touches it.
#pragma once

#include "shell/desktop/Screen.h"

#include <memory>

namespace startup {

class ScreenSet final : public desktop::ScreenPeers {
public:
    explicit ScreenSet(platform::Services& services) : m_services(services) {}

    desktop::Screen& screen(desktop::ScreenId id) override;
    desktop::Screen& one() { return screen(desktop::ScreenId::One); }
    desktop::Screen& two() { return screen(desktop::ScreenId::Two); }

private:
    std::unique_ptr<desktop::Screen>& slot(desktop::ScreenId id);

    platform::Services& m_services;
    std::unique_ptr<desktop::Screen> m_one;
    std::unique_ptr<desktop::Screen> m_two;
};

// What a screen does when it is created: its pointer picture; on Screen 1 the messenger's size;
// the user and computer names on the user-info page (on both screens, so they agree).
void runLoadStep(desktop::Screen& screen, platform::Services& services);

inline constexpr const char* kNotRegistered = "登録されていません";

} // namespace startup
