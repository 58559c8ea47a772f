// How each screen is built: the window, which panels it has, what every panel frame carries, and
// the fixed stacking order.
#include "DesktopFixture.h"

#include "shell/desktop/PanelTable.h"
#include "shell/desktop/WindowPanel.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace desktop::testing {
namespace {

using ScreenLayout = Desktop;

// Reads the children back to front, so the last child comes first. The stacking test takes that
// order as top-most first.
std::vector<std::string> topToBottom(const ui::Control& container)
{
    std::vector<std::string> names;
    for (const auto& child : container.children())
        names.insert(names.begin(), child->name());
    return names;
}

TEST_F(ScreenLayout, BothScreensAreHiddenBorderlessDesktopWindowsOfTheDisplaySize)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        SCOPED_TRACE(screenName(id));
        ui::Form& form = screen(id).form();
        EXPECT_EQ(form.name(), id == ScreenId::One ? "main" : "main2");
        EXPECT_EQ(form.style(), ui::WindowStyle::Borderless);
        EXPECT_EQ(form.placement(), ui::WindowPlacement::Desktop);
        // At 15 twips per pixel, 15360 × 11520 twips is 1024 × 768 pixels.
        EXPECT_EQ(form.clientSize(), (ui::Size{15360, 11520}));
        EXPECT_EQ(form.surface().backColor(), ui::colors::white);
        EXPECT_FALSE(form.showInTaskbar());
        EXPECT_EQ(form.surface().mousePointer(), ui::MousePointer::Custom);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(ScreenLayout, ScreenTwoLacksTheShutdownInformationAndMessengerPanelsAndTheirEntries)
{
    // The panels, entries, message box and shutdown close box that only Screen 1 has.
    for (const char* name : {"Picture2", "Picture3", "Picture11", "link7", "link8", "elink5",
                             "logoif", "mesb", "clssh"}) {
        EXPECT_NE(one().form().find(name), nullptr) << name;
        EXPECT_EQ(two().form().find(name), nullptr) << name;
    }
    // The entries that only Screen 2 has: its shutdown entries in the menu and in the Easy link
    // panel, and elinkRule2.
    for (const char* name : {"link6", "elink9", "elinkRule2"}) {
        EXPECT_EQ(one().form().find(name), nullptr) << name;
        EXPECT_NE(two().form().find(name), nullptr) << name;
    }
    // Screen 2's "shutdown" sits where Screen 1's "info" is.
    EXPECT_EQ(at(ScreenId::Two, "link6").rect(), at(ScreenId::One, "link7").rect());
    EXPECT_EQ(at(ScreenId::Two, "link6").caption(), "shutdown");
}

// Every window panel as the layout gives it, written out here rather than read from the shell's
// own table, so that a wrong value there shows. A panel is built at its first place and its
// open size; the Easy link panel has no first place (the mouse places it) and is one entry
// longer on Screen 2.
struct PanelRow {
    const char* name;
    const char* titleName;
    const char* title;
    // The close box overlaps the title's last 15 twips, so closeLeft is titleWidth − 15. For the
    // shutdown panel that is 3735 − 15 = 3720, and the 375-wide box ends at 4095, inside the
    // 4140-wide panel.
    ui::Twips titleWidth;
    const char* closeName;  // empty: none
    ui::Twips closeLeft;
    ui::Size sizeOnOne;
    ui::Size sizeOnTwo;  // 0 × 0: not on Screen 2
    // Easy link's 0, 0 is never checked as a place a right press would use.
    ui::Point firstPlace;
};

const PanelRow kPanelRows[] = {
    {"Picture2", "mlabel", "shutdown", 3735, "clssh", 3720, {4140, 2655}, {}, {6120, 4320}},
    {"Picture3", "mlabel2", "infomation", 5295, "clsinf", 5280, {5715, 2655}, {}, {120, 120}},
    {"Picture4", "mlabel3", "mi-notepad", 8055, "clsmint", 8040, {8475, 6015}, {8475, 6015},
     {3720, 3000}},
    {"Picture5", "mlabel4", "launcher", 2295, "clslaunc", 2280, {2720, 4815}, {2720, 4815},
     {10340, 3000}},
    {"Picture6", "mlabel5", "Windows softs", 3015, "clswins", 3000, {3435, 4815}, {3435, 4815},
     {9600, 3360}},
    {"Picture7", "mlabel6", "mi control ", 9255, "clsmicot", 9240, {9680, 6615}, {9680, 6615},
     {3000, 1920}},
    {"Picture8", "mlabel7", "mi-browser", 14055, "clsmibw", 14040, {14475, 10335}, {14475, 10335},
     {480, 0}},
    {"Picture9", "mlabel8", "Easy link", 2295, "", 0, {2340, 3495}, {2340, 3615}, {0, 0}},
    {"Picture10", "mlabel9", "HTML editor", 9615, "clhte", 9600, {10035, 9615}, {10035, 9615},
     {3000, 480}},
    {"Picture11", "mlabel10", "Messenger", 3615, "mscls", 3600, {4020, 2415}, {}, {6480, 4560}},
    {"Picture12", "mlabel11", "Picture Viewer", 8655, "ptvcls", 8640, {9080, 6855}, {9080, 6855},
     {3720, 2040}},
    {"Picture13", "mlabel12", "Sound tester", 5535, "sndcls", 5520, {5950, 2175}, {5950, 2175},
     {5400, 4800}},
};

TEST_F(ScreenLayout, EveryPanelFrameHasItsTitleAndCloseBoxAndStartsHiddenButTheMessenger)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        for (const PanelRow& row : kPanelRows) {
            SCOPED_TRACE(std::string(screenName(id)) + " " + row.name);
            const ui::Size size = id == ScreenId::One ? row.sizeOnOne : row.sizeOnTwo;
            // A zero width marks a panel that must be absent from that screen.
            if (size.width == 0) {
                EXPECT_EQ(screen(id).form().find(row.name), nullptr);
                continue;
            }
            ui::Control& panel = at(id, row.name);
            EXPECT_EQ(panel.kind(), ui::ControlKind::Container);
            EXPECT_EQ(panel.border(), ui::Border::Single);
            EXPECT_EQ(panel.backColor(), ui::colors::white);
            EXPECT_EQ(panel.rect(), (ui::Rect{row.firstPlace.x, row.firstPlace.y, size.width, size.height}));
            // Only the messenger starts visible.
            EXPECT_EQ(panel.isVisible(), std::string(row.name) == "Picture11");

            ui::Control& title = at(id, row.titleName);
            EXPECT_EQ(title.parent(), &panel);
            EXPECT_EQ(title.caption(), row.title);
            EXPECT_EQ(title.rect(), (ui::Rect{0, 0, row.titleWidth, 375}));
            EXPECT_EQ(title.backColor(), ui::Color::rgb(0xE0E0E0));
            EXPECT_EQ(title.border(), ui::Border::Single);
            EXPECT_EQ(title.alignment(), ui::Alignment::Center);
            EXPECT_EQ(title.font(), (ui::Font{"OCR A Extended", 14.25, true}));
            // Easy link has no close box, so its row stops after the title.
            if (!*row.closeName)
                continue;
            ui::Control& close = at(id, row.closeName);
            EXPECT_EQ(close.parent(), &panel);
            EXPECT_EQ(close.rect(), (ui::Rect{row.closeLeft, 0, 375, 375}));
            EXPECT_EQ(close.picture().source(), ":close");
        }
    }
    // Every panel the shell builds is in the table above.
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        for (const PanelSpec& spec : panelTable()) {
            if (existsOn(spec.screens, id)) {
                EXPECT_TRUE(std::any_of(std::begin(kPanelRows), std::end(kPanelRows),
                                        [&](const PanelRow& row) { return spec.name == row.name; }))
                    << spec.name;
            }
        }
    }
}

// A part whose row names a panel no screen has would silently never be made.
TEST(ScreenParts, EachFillsAPanelOfThePanelTableAndNoPanelHoldsTwo)
{
    std::set<std::string> filled;
    for (const PartSpec& part : startup::screenParts()) {
        EXPECT_TRUE(std::any_of(panelTable().begin(), panelTable().end(),
                                [&](const PanelSpec& spec) { return spec.name == part.panel; }))
            << part.panel;
        // set::insert returns false for a name already present, which flags a panel filled by two
        // parts.
        EXPECT_TRUE(filled.insert(part.panel).second) << part.panel << " is filled twice";
    }
}

TEST_F(ScreenLayout, StartUpTargetsSitInsideTheirPanels)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        for (int n = 1; n <= 6; ++n) {
            const std::string digit = std::to_string(n);
            EXPECT_EQ(at(id, "laun" + digit).parent()->name(), "Picture5");
            EXPECT_EQ(at(id, "laun" + digit).caption(), "no");
            // Launcher targets step down by 720: laun1 sits at 720 and laun6 at 4320.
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
    // Screen 2's order is not Screen 1's minus the missing panels. There, Picture4 through
    // Picture10 stack with the lower number higher.
    const std::vector<std::string> onScreenTwo = {
        "Picture13", "Picture12", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8",
        "Picture9", "Picture10", "menuber", "Picture1"};
    for (auto [id, expected] : {std::pair{ScreenId::One, onScreenOne}, std::pair{ScreenId::Two, onScreenTwo}}) {
        SCOPED_TRACE(screenName(id));
        const std::vector<std::string> order = topToBottom(screen(id).form().surface());
        // Asserting the length first keeps the slices within the list. What lies below the fixed
        // order must be exactly the three surface pictures, in any order.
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
