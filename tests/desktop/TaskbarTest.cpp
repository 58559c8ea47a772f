// The taskbar: clock, fold, "Menu", the switch boxes, and the entries that start programs.
#include "DesktopFixture.h"

namespace desktop::testing {
namespace {

using Taskbar = Desktop;

TEST_F(Taskbar, TheClockShowsTimeAndDateFromTheFirstTickOnBothScreensShownOrNot)
{
    // No caption appears until the first one-second tick. At 999 ms both clock labels are still
    // empty.
    fake.clock.setWallTime({2001, 2, 1, 9, 5, 2});
    one();
    two();
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        EXPECT_EQ(at(id, "Label1").caption(), "");
        EXPECT_EQ(at(id, "Label2").caption(), "");
    }
    fake.clock.advance(999);
    EXPECT_EQ(at(ScreenId::One, "Label1").caption(), "");

    // The first tick shows the wall time plus one second: 09:05:02 becomes 09:05:03. Both screens
    // are updated although neither form is visible.
    fake.clock.advance(1);
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        SCOPED_TRACE(screenName(id));
        EXPECT_FALSE(screen(id).form().isVisible());
        EXPECT_EQ(at(id, "Label1").caption(), "09:05:03");
        EXPECT_EQ(at(id, "Label2").caption(), "02-01-2001");
    }

    fake.clock.setWallTime({2026, 12, 31, 23, 59, 59});
    // A tick from 23:59:59 on the year's last day rolls both the time and the date into the next
    // year.
    fake.clock.advance(1000);
    EXPECT_EQ(at(ScreenId::Two, "Label1").caption(), "00:00:00");
    EXPECT_EQ(at(ScreenId::Two, "Label2").caption(), "01-01-2027");
}

TEST_F(Taskbar, FoldingShortensTheBarSwapsTheArrowAndHidesTheMenuOnThatScreenOnly)
{
    one().form().show();
    ui::Control& bar = one().control("Picture1");
    ui::Control& arrow = one().control("Image1");
    EXPECT_EQ(arrow.picture(), one().control("Image3").picture());
    EXPECT_EQ(arrow.picture().source(), ":arrowLeft");
    ASSERT_TRUE(one().control("menubt").click());

    // Folding narrows Screen 1's bar from 15375 to 2775 and swaps the arrow to Image2's picture.
    // Screen 2's bar keeps its full width.
    ASSERT_TRUE(one().control("smalmber").click());
    EXPECT_EQ(bar.rect(), (ui::Rect{0, 10440, 2775, 1190}));
    EXPECT_EQ(arrow.picture(), one().control("Image2").picture());
    EXPECT_FALSE(one().control("menuber").isVisible());
    EXPECT_EQ(two().control("Picture1").width(), 15375);

    ASSERT_TRUE(arrow.click());
    EXPECT_EQ(bar.width(), 15375);
    EXPECT_EQ(arrow.picture(), one().control("Image3").picture());
    // Unfolding does not bring the menu back.
    EXPECT_FALSE(one().control("menuber").isVisible());

    // A width set by someone else unfolds to the full width.
    bar.setWidth(9000);
    ASSERT_TRUE(arrow.click());
    EXPECT_EQ(bar.width(), 15375);
}

TEST_F(Taskbar, MenuShowsTheMenuPanelAndASecondClickLeavesItOpen)
{
    one().form().show();
    for (int i = 0; i < 2; ++i) {
        // The second click must not toggle the menu closed.
        ASSERT_TRUE(one().control("menubt").click());
        EXPECT_TRUE(one().control("menuber").isVisible());
    }
}

// What a screen asks its renderer to uncover, by control name, and how often it asks for the
// programs' windows back.
struct UncoverRecorder : ui::FormObserver {
    // Names of the controls passed to uncoverRequested, in call order.
    std::vector<std::string> asked;
    // Number of programsRequested calls.
    int programs = 0;
    void uncoverRequested(ui::Control& control) override { asked.push_back(control.name()); }
    void programsRequested(ui::Form&) override { ++programs; }
};

TEST_F(Taskbar, WhatItOpensIsUncoveredOnTheScreenThatShowsIt)
{
    struct Case {
        ScreenId screen;
        const char* click;
        ScreenId shows;
        std::vector<std::string> uncovered;
    };
    const std::vector<Case> cases = {
        {ScreenId::One, "menubt", ScreenId::One, {"menuber"}},
        {ScreenId::Two, "menubt", ScreenId::Two, {"menuber"}},
        {ScreenId::One, "glink1", ScreenId::One, {"Picture4"}},
        {ScreenId::One, "glink2", ScreenId::One, {"Picture8"}},
        {ScreenId::Two, "glink3", ScreenId::Two, {"Picture10"}},
        {ScreenId::One, "glink4", ScreenId::One, {"Picture12"}},
        {ScreenId::One, "glink5", ScreenId::One, {"Picture13"}},
        {ScreenId::One, "scr2", ScreenId::Two, {"main2"}},
        {ScreenId::Two, "scr1", ScreenId::One, {"main"}},
        // Nothing new shows: the fold, the clock, the box of the screen that shows.
        {ScreenId::One, "smalmber", ScreenId::One, {}},
        {ScreenId::One, "Label1", ScreenId::One, {}},
        {ScreenId::One, "scr1", ScreenId::One, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(screenName(c.screen)) + " " + c.click);
        // Screen 1 is always shown. Screen 2 is shown or hidden to match the clicked screen, so
        // the switch boxes have a defined showing screen.
        one().form().show();
        if (c.screen == ScreenId::Two)
            two().form().show();
        else
            two().form().hide();
        // The recorders are attached only around the click, so showing and hiding forms beforehand
        // is not recorded.
        UncoverRecorder one_, two_;
        one().form().addObserver(&one_);
        two().form().addObserver(&two_);
        at(c.screen, c.click).click();
        one().form().removeObserver(&one_);
        two().form().removeObserver(&two_);
        // scr2 clicked on Screen 1 uncovers main2 on Screen 2. Clicking the box of the screen
        // already showing uncovers nothing.
        EXPECT_EQ((c.shows == ScreenId::One ? one_ : two_).asked, c.uncovered);
        EXPECT_EQ((c.shows == ScreenId::One ? two_ : one_).asked, std::vector<std::string>{});
    }
}

TEST_F(Taskbar, TheShowingScreensSwitchBoxIsGrey)
{
    // The showing screen's box is light grey and the other box is white, seen from each screen.
    const ui::Color grey = ui::Color::rgb(0xE0E0E0);
    EXPECT_EQ(at(ScreenId::One, "scr1").backColor(), grey);
    EXPECT_EQ(at(ScreenId::One, "scr2").backColor(), ui::colors::white);
    EXPECT_EQ(at(ScreenId::Two, "scr1").backColor(), ui::colors::white);
    EXPECT_EQ(at(ScreenId::Two, "scr2").backColor(), grey);
    EXPECT_EQ(at(ScreenId::Two, "scrnm").caption(), "Screen 2");
    EXPECT_EQ(at(ScreenId::Two, "scr2").toolTip(), "現在、Screen2です。");
}

TEST_F(Taskbar, ExplorerAndScreenSaverEntriesStartTheirProgramsAndHideOrKeepTheirPopup)
{
    struct Case {
        ScreenId screen;
        const char* entry;
        const char* popup;
        bool popupStays;
    };
    const std::string saver = "\"" + fake.programFolder() + "/usr/saver.exe\"";
    // Explorer entries hide their popup, while the screen saver entry elink7 leaves Picture9 open.
    const std::vector<std::pair<Case, std::string>> cases = {
        {{ScreenId::One, "link1", "menuber", false}, "c:\\windows\\Explorer.exe"},
        {{ScreenId::Two, "link1", "menuber", false}, "c:\\windows\\Explorer.exe"},
        {{ScreenId::One, "elink8", "Picture9", false}, "c:\\windows\\Explorer.exe"},
        {{ScreenId::Two, "elink7", "Picture9", true}, saver},
    };
    for (const auto& [c, command] : cases) {
        SCOPED_TRACE(c.entry);
        Screen& s = screen(c.screen);
        s.form().show();
        s.control(c.popup).show();
        UncoverRecorder recorder;
        s.form().addObserver(&recorder);
        ASSERT_TRUE(s.control(c.entry).click());
        s.form().removeObserver(&recorder);
        ASSERT_FALSE(fake.programs.started().empty());
        EXPECT_EQ(fake.programs.started().back(), command);
        EXPECT_EQ(s.control(c.popup).isVisible(), c.popupStays);
        // The programs' windows come back with the new one, should the desktop be showing.
        EXPECT_EQ(recorder.programs, 1);
    }
}

TEST_F(Taskbar, AFailedStartPrintsOneLineAndChangesNothingElse)
{
    // A failed start must leave both popups and the form visible, and must not ask for the
    // programs' windows back.
    fake.programs.setFailure("\"/folder/usr/saver.exe\" does not exist");
    one().form().show();
    ASSERT_TRUE(one().control("menubt").click());
    one().control("Picture9").show();

    UncoverRecorder recorder;
    one().form().addObserver(&recorder);
    ASSERT_TRUE(one().control("elink7").click());
    // Taken before the recorder is removed. Only the single report line's content is checked.
    const std::vector<std::string> reported = fake.failures.take();
    one().form().removeObserver(&recorder);

    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("saver.exe"), std::string::npos);
    EXPECT_NE(reported[0].find("does not exist"), std::string::npos);
    EXPECT_TRUE(one().control("Picture9").isVisible());
    EXPECT_TRUE(one().control("menuber").isVisible());
    EXPECT_TRUE(one().form().isVisible());
    EXPECT_EQ(recorder.programs, 0);
}

} // namespace
} // namespace desktop::testing
