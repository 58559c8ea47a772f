// How each screen is built: the window, which panels it has, what every panel frame carries, and
// the fixed stacking order.
#include "DesktopFixture.h"

#include "shell/desktop/PanelTable.h"
#include "shell/desktop/WindowPanel.h"

#include <set>

namespace desktop::testing {
namespace {

using ScreenLayout = Desktop;

std::vector<std::string> topToBottom(const ui::Control& container)
{
    std::vector<std::string> names;
    for (const auto& child : container.children())
        names.insert(names.begin(), child->name());
    return names;
}

TEST_F(ScreenLayout, BothScreensAreHiddenBorderlessFullScreenWindowsOfTheDisplaySize)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        SCOPED_TRACE(screenName(id));
        ui::Form& form = screen(id).form();
        EXPECT_EQ(form.name(), id == ScreenId::One ? "main" : "main2");
        EXPECT_EQ(form.style(), ui::WindowStyle::Borderless);
        EXPECT_EQ(form.placement(), ui::WindowPlacement::FullScreen);
        EXPECT_EQ(form.clientSize(), (ui::Size{15360, 11520}));
        EXPECT_EQ(form.surface().backColor(), ui::colors::white);
        EXPECT_FALSE(form.showInTaskbar());
        EXPECT_EQ(form.surface().mousePointer(), ui::MousePointer::Custom);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(ScreenLayout, ScreenTwoLacksTheShutdownInformationAndMessengerPanelsAndTheirEntries)
{
    for (const char* name : {"Picture2", "Picture3", "Picture11", "link7", "link8", "elink5",
                             "logoif", "mesb", "clssh"}) {
        EXPECT_NE(one().form().find(name), nullptr) << name;
        EXPECT_EQ(two().form().find(name), nullptr) << name;
    }
    for (const char* name : {"link6", "elink9", "elinkRule2"}) {
        EXPECT_EQ(one().form().find(name), nullptr) << name;
        EXPECT_NE(two().form().find(name), nullptr) << name;
    }
    // Screen 2's "shutdown" sits where Screen 1's "info" is.
    EXPECT_EQ(at(ScreenId::Two, "link6").rect(), at(ScreenId::One, "link7").rect());
    EXPECT_EQ(at(ScreenId::Two, "link6").caption(), "shutdown");
}

TEST_F(ScreenLayout, EveryPanelFrameHasItsTitleAndCloseBoxAndStartsHiddenButTheMessenger)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        for (const PanelSpec& spec : panelTable()) {
            if (!existsOn(spec.screens, id))
                continue;
            SCOPED_TRACE(std::string(screenName(id)) + " " + spec.name);
            ui::Control& panel = at(id, spec.name);
            EXPECT_EQ(panel.kind(), ui::ControlKind::Container);
            EXPECT_EQ(panel.border(), ui::Border::Single);
            EXPECT_EQ(panel.isVisible(), spec.name == "Picture11");

            ui::Control& title = at(id, spec.titleName);
            EXPECT_EQ(title.parent(), &panel);
            EXPECT_EQ(title.rect(), (ui::Rect{0, 0, spec.titleWidth, 375}));
            EXPECT_EQ(title.backColor(), ui::Color::rgb(0xE0E0E0));
            EXPECT_EQ(title.border(), ui::Border::Single);
            EXPECT_EQ(title.alignment(), ui::Alignment::Center);
            EXPECT_EQ(title.font(), (ui::Font{"OCR A Extended", 14.25, true}));
            if (spec.closeName.empty())
                continue;
            ui::Control& close = at(id, spec.closeName);
            EXPECT_EQ(close.parent(), &panel);
            EXPECT_EQ(close.rect(), (ui::Rect{spec.closeLeft, 0, 375, 375}));
            EXPECT_EQ(close.picture().source(), ":close");
        }
    }
    // Spot checks against the system's own values.
    EXPECT_EQ(at(ScreenId::One, "mlabel6").caption(), "mi control ");
    EXPECT_EQ(at(ScreenId::One, "mlabel2").caption(), "infomation");
    EXPECT_EQ(at(ScreenId::Two, "clsmibw").left(), 14040);
    EXPECT_EQ(at(ScreenId::One, "mscls").left(), 3600);
    EXPECT_EQ(at(ScreenId::One, "Picture11").rect(), (ui::Rect{6480, 4560, 4020, 2415}));
}

TEST_F(ScreenLayout, StartUpTargetsSitInsideTheirPanels)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        for (int n = 1; n <= 6; ++n) {
            const std::string digit = std::to_string(n);
            EXPECT_EQ(at(id, "laun" + digit).parent()->name(), "Picture5");
            EXPECT_EQ(at(id, "laun" + digit).caption(), "no");
            EXPECT_EQ(at(id, "laun" + digit).top(), 720 * n);
            EXPECT_EQ(at(id, "pat" + digit).parent()->name(), "Picture5");
            EXPECT_FALSE(at(id, "pat" + digit).isVisible());
        }
    }
    ui::Control& message = at(ScreenId::One, "mesb");
    EXPECT_EQ(message.parent()->name(), "Picture11");
    EXPECT_TRUE(message.isMultiLine());
    EXPECT_EQ(message.scrollBars(), ui::ScrollBars::Vertical);
}

TEST_F(ScreenLayout, StackingOrderIsFixedPerScreenWithPicturesOnTheSurfaceBelowEverything)
{
    const std::vector<std::string> onScreenOne = {
        "Picture13", "Picture12", "Picture11", "menuber", "Picture10", "Picture9", "Picture8",
        "Picture7", "Picture6", "Picture5", "Picture4", "Picture3", "Picture2", "Picture1"};
    const std::vector<std::string> onScreenTwo = {
        "Picture13", "Picture12", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8",
        "Picture9", "Picture10", "menuber", "Picture1"};
    for (auto [id, expected] : {std::pair{ScreenId::One, onScreenOne}, std::pair{ScreenId::Two, onScreenTwo}}) {
        SCOPED_TRACE(screenName(id));
        const std::vector<std::string> order = topToBottom(screen(id).form().surface());
        ASSERT_GE(order.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + expected.size()),
                  expected);
        const std::vector<std::string> below(order.begin() + expected.size(), order.end());
        EXPECT_EQ(std::set<std::string>(below.begin(), below.end()),
                  (std::set<std::string>{"logo", "Image2", "Image3"}));
    }

    // Opening and dragging leave the order alone.
    one().panel("Picture4").open();
    one().control("mlabel3").mouseMove({ui::buttons::left, 0, 10, 10});
    EXPECT_EQ(topToBottom(one().form().surface()).front(), "Picture13");
}

} // namespace
} // namespace desktop::testing
