/*
 * Tests the race window and the Race model under it. Clicking Label4 starts the race and shows
 * "gol"; each click on "gol" moves "owc" by 200 from 240, "tk" moves on its own with time, and
 * "tim" counts tenths of a second. The finish is judged on a timer check, so results show only
 * after a further clock.advance(10). The last test drags the window through the grey bar: the
 * RecordingWindowHost records which surface asked to be dragged, and a double-click runs the end
 * callback, which here counts into ends.
 */
#include "games/race/RaceWindow.h"

#include "tests/support/RecordingWindowHost.h"
#include "ui/Application.h"
#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RaceTest : public ::testing::Test {
protected:
    ui::VirtualClock clock;
    ui::Application app{clock};
    fakes::RecordingWindowHost host{app};
    // Counts calls to the end callback given to the window; the drag test expects one after the
    // double-click.
    int ends = 0;
    race::RaceWindow window{app, [this] { ++ends; }};

    void SetUp() override { window.show(); }
    ui::Control& control(const std::string& name) { return window.form().get(name); }
    // Each click must be accepted; the ASSERT names which click failed.
    void clickGo(int times)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(control("gol").click()) << "click " << i + 1;
    }
};

TEST_F(RaceTest, NothingRunsBeforeStartAndTheClockCountsTenths)
{
    EXPECT_FALSE(control("gol").click()) << "GO!! is hidden until the race starts";
    clock.advance(3000);
    EXPECT_EQ(control("tim").caption(), "0");
    // Before the start, "tk" stays at 240 however much time passes; 300 ms after the start it is
    // at 540, 100 per tenth of a second.
    EXPECT_EQ(control("tk").left(), 240);

    ASSERT_TRUE(control("Label4").click());
    EXPECT_FALSE(control("Label4").isVisible());
    EXPECT_TRUE(control("gol").isVisible());
    clock.advance(100);
    EXPECT_EQ(control("tim").caption(), "1");
    clock.advance(200);
    EXPECT_EQ(control("tim").caption(), "3");
    EXPECT_EQ(control("tk").left(), 540);
}

TEST_F(RaceTest, TwentyFourClicksAreNotAWinAndTheTwentyFifthIs)
{
    ASSERT_TRUE(control("Label4").click());
    // 24 clicks bring "owc" to 240 + 24 × 200 = 5040, short of a win; the 25th brings it to 5240,
    // which wins at the next check.
    clickGo(24);
    clock.advance(10);
    EXPECT_EQ(control("owc").left(), 5040);
    EXPECT_FALSE(control("Label5").isVisible());

    clickGo(1);
    clock.advance(10);
    EXPECT_EQ(control("owc").left(), 5240);
    EXPECT_TRUE(control("Label5").isVisible());
    EXPECT_EQ(control("Label5").caption(), "you win!!");
    EXPECT_FALSE(control("gol").isVisible());

    const int opponent = control("tk").left();
    const std::string time = control("tim").caption();
    // After the finish the opponent, the clock and the result all stay as they were.
    clock.advance(10000);
    EXPECT_EQ(control("tk").left(), opponent) << "the opponent stops where it is";
    EXPECT_EQ(control("tim").caption(), time) << "the clock stops";
    EXPECT_EQ(control("Label5").caption(), "you win!!");
}

TEST_F(RaceTest, EveryPressOnGoCountsQuickPairsIncluded)
{
    // A quick pair of presses reaches the label as a click and then a double-click; 25 presses
    // made as twelve pairs and one more still win.
    ASSERT_TRUE(control("Label4").click());
    // Each pair is one click and one double-click, and both count: 24 presses put "owc" at 5040
    // before the last single click.
    for (int pair = 0; pair < 12; ++pair) {
        ASSERT_TRUE(control("gol").click());
        ASSERT_TRUE(control("gol").doubleClick());
    }
    EXPECT_EQ(control("owc").left(), 240 + 24 * 200);
    clickGo(1);
    clock.advance(10);
    EXPECT_EQ(control("Label5").caption(), "you win!!");
    EXPECT_TRUE(control("Label5").isVisible());
}

TEST_F(RaceTest, TheOpponentWinsAfterFiveSecondsAndThePlayerCannotMoveAfterwards)
{
    ASSERT_TRUE(control("Label4").click());
    // Ten clicks leave "owc" at 240 + 10 × 200 = 2240; after 5000 ms "tk" is at 240 + 50 × 100 =
    // 5240 and "tim" shows 50, but the loss shows only after the next 10 ms check.
    clickGo(10);
    clock.advance(5000);
    EXPECT_FALSE(control("Label5").isVisible()) << "at 5240 the opponent is seen at the next check";
    clock.advance(10);
    EXPECT_EQ(control("Label5").caption(), "you lose");
    EXPECT_TRUE(control("Label5").isVisible());
    EXPECT_EQ(control("tim").caption(), "50");
    EXPECT_FALSE(control("gol").click());
    EXPECT_EQ(control("owc").left(), 2240);
}

// Uses Race without a window: 25 go() calls and 50 opponent ticks put both at 5240 before one
// checkFinish(), and a tie at the same check is judged a loss.
TEST(Race, BothPastTheLineAtTheSameCheckIsALoss)
{
    race::Race r;
    r.start();
    for (int i = 0; i < 25; ++i)
        r.go();
    for (int i = 0; i < 50; ++i)
        r.tickOpponent();
    r.checkFinish();
    EXPECT_EQ(r.phase(), race::Race::Phase::Finished);
    EXPECT_EQ(r.resultText(), "you lose");
}

TEST_F(RaceTest, TheGreyBarDragsTheWholeWindowWithTheLeftButtonAndEndsOnADoubleClick)
{
    ui::Control& bar = control("xber");
    // No buttons, the right button alone and left with right all fail to start a drag; only the
    // left button alone does, and the drag is recorded for the form's surface.
    for (int held : {0, ui::buttons::right, ui::buttons::left | ui::buttons::right})
        bar.mouseMove({held, 0, 100, 100});
    EXPECT_TRUE(host.controls().empty());
    bar.mouseMove({ui::buttons::left, 0, 100, 100});
    ASSERT_EQ(host.controls().size(), 1u);
    EXPECT_EQ(host.controls()[0], &window.form().surface());

    EXPECT_EQ(ends, 0);
    bar.doubleClick();
    EXPECT_EQ(ends, 1);
}

} // namespace
