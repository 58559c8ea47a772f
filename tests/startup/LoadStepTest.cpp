#include "shell/startup/ScreenSet.h"
#include "tests/startup/StartupTestSupport.h"

#include <gtest/gtest.h>

namespace {

using startuptest::StartedShell;

TEST(LoadStep, HostNamesFollowTheBufferRules)
{
    struct Case {
        std::optional<std::string> computer;
        std::optional<std::string> user;
        const char* usrj1;
        const char* usrj2;
        bool userAsked;
    };
    const std::string fifteen(15, 'c');
    const Case cases[] = {
        {"MIRELPC", "hana", "hana", "MIRELPC", true},
        {fifteen, "hana", "hana", fifteen.c_str(), true},
        {std::string(16, 'c'), "hana", "", startup::kNotRegistered, false},  // no room for the NUL
        {std::nullopt, "hana", "", startup::kNotRegistered, false},
        {"MIRELPC", std::string(128, 'u'), startup::kNotRegistered, "MIRELPC", true},
        {"MIRELPC", std::nullopt, startup::kNotRegistered, "MIRELPC", true},
    };
    for (const Case& c : cases) {
        StartedShell s;
        s.fake.names.setComputerName(c.computer);
        s.fake.names.setUserName(c.user);
        s.startAndWait();
        for (ui::Form* screen : {&s.one(), &s.two()}) {
            EXPECT_EQ(screen->get("usrj1").caption(), c.usrj1);
            EXPECT_EQ(screen->get("usrj2").caption(), c.usrj2);
        }
        EXPECT_EQ(s.fake.names.computerBufferSizes().front(), 16u);
        EXPECT_EQ(!s.fake.names.userBufferSizes().empty(), c.userAsked);
        if (c.userAsked) {
            EXPECT_EQ(s.fake.names.userBufferSizes().front(), 128u);
        }
    }
}

TEST(LoadStep, ScreensTakeThePointerPictureWhenThereIsOne)
{
    StartedShell with;
    with.fake.pictures.addPicture(with.fake.path("\\usr\\defl.cur"), 32, 32);
    with.startAndWait();
    for (ui::Form* screen : {&with.one(), &with.two()}) {
        EXPECT_EQ(screen->surface().mousePointer(), ui::MousePointer::Custom);
        EXPECT_EQ(screen->surface().mouseIcon().source(), with.fake.path("\\usr\\defl.cur"));
    }

    StartedShell without;
    without.startAndWait();
    EXPECT_TRUE(without.one().surface().mouseIcon().isNull()) << "the standard pointer stays";
    EXPECT_TRUE(without.one().isVisible());
}

} // namespace
