// Both screens on one set of services, each made the first time it is asked for, as the
// start-up sequence makes them: for programs that show the desktop without the start-up
// (end-to-end helpers, benchmarks).
#pragma once

#include "shell/desktop/Screen.h"
#include "shell/startup/ScreenParts.h"

#include <memory>

namespace fakes {

class ScreenPair final : public desktop::ScreenPeers {
public:
    explicit ScreenPair(platform::Services& services) : m_services(services) {}
    desktop::Screen& screen(desktop::ScreenId id) override
    {
        auto& s = id == desktop::ScreenId::One ? m_one : m_two;
        if (!s)
            s = std::make_unique<desktop::Screen>(id, m_services, *this, startup::screenParts());
        return *s;
    }

private:
    platform::Services& m_services;
    std::unique_ptr<desktop::Screen> m_one;
    std::unique_ptr<desktop::Screen> m_two;
};

} // namespace fakes
