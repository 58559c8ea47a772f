// Both screens on the fake services, created on first use like the start-up sequence does.
#pragma once

#include "shell/desktop/Screen.h"
#include "shell/startup/ScreenParts.h"
#include "tests/support/FakeServices.h"
#include "ui/ControlTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace desktop::testing {

class Desktop : public ::testing::Test, public ScreenPeers {
public:
    Screen& screen(ScreenId id) override
    {
        std::unique_ptr<Screen>& s = id == ScreenId::One ? m_one : m_two;
        if (!s)
            s = std::make_unique<Screen>(id, fake.services(), *this, startup::screenParts());
        return *s;
    }
    Screen& one() { return screen(ScreenId::One); }
    Screen& two() { return screen(ScreenId::Two); }
    ui::Control& at(ScreenId id, const std::string& name) { return screen(id).control(name); }
    // Shows both screens and clicks `name` on each, as a person opening a panel on both does.
    void clickOnBothScreens(const std::string& name)
    {
        for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
            screen(id).form().show();
            ASSERT_TRUE(at(id, name).click()) << name;
        }
    }

protected:
    fakes::FakeServices fake;

private:
    std::unique_ptr<Screen> m_one;
    std::unique_ptr<Screen> m_two;
};

inline const char* screenName(ScreenId id) { return id == ScreenId::One ? "Screen 1" : "Screen 2"; }

} // namespace desktop::testing
