/*
 * Tests the catch game through its start window. SetUp shows the start window and clicks its
 * image, which opens the game window in front of it. Each test then moves time only with
 * clock.advance and sends keys and clicks, so every timer fires at a known moment and the checks
 * are repeatable. The checks read control captions, visibility, pictures and timer state by
 * control name. playUntilScore is a simple scripted player that lets the level tests reach a given
 * score.
 */
#include "games/catch/StartWindow.h"

#include "ui/Application.h"
#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using catchgame::CatchGame;
using catchgame::Lane;

class CatchWindowTest : public ::testing::Test {
protected:
    // Declared first because app is built from it and start from app, and members are initialized
    // in declaration order.
    ui::VirtualClock clock;
    ui::Application app{clock};
    catchgame::StartWindow start{app};

    void SetUp() override
    {
        // The game window exists only after the image is clicked, and every helper below
        // dereferences start.game() without checking it, so the ASSERTs end the test here if that
        // fails.
        start.show();
        ASSERT_TRUE(start.form().get("Image1").click());
        ASSERT_NE(start.game(), nullptr);
    }

    // Calls start.game() again on each use instead of keeping a reference, so after a restart (the
    // game-over tests) it reaches whatever game the start window holds then.
    ui::Form& game() { return start.game()->form(); }
    ui::Control& control(const std::string& name) { return game().get(name); }
    bool shows(const std::string& name) { return control(name).isVisible(); }

    // Plays 10 ms at a time, always heading for the lane whose object is lowest, one key per
    // tick; stops when the score reaches `score` or the game ends.
    void playUntilScore(int score)
    {
        // A reference to live state: score, misses, steps and the player position change as
        // clock.advance runs the timers.
        const CatchGame& state = start.game()->game();
        // The 1000000-tick cap bounds the loop at 10,000 s of virtual time; misses() <= 5 stops it
        // once a sixth miss ends the game.
        for (int i = 0; i < 1000000 && state.score() < score && state.misses() <= 5; ++i) {
            Lane target = Lane::Middle;
            int best = -100;
            for (Lane lane : catchgame::kLanes) {
                // togo is how far the lane's object is from its arrival step, and the largest togo
                // is the lane nearest to landing; a lane with togo of -100 or less never beats the
                // starting value, so Middle stays the target when every lane is that far off.
                const int togo = state.step(lane) - CatchGame::arrivalStep(lane);
                if (togo > best) {
                    best = togo;
                    target = lane;
                }
            }
            // Only the right key is ever sent, at most once per 10 ms tick, until the paddle sits
            // at the target's catch point.
            if (state.player() != CatchGame::catchPoint(target))
                game().surface().keyDown(ui::keys::right);
            clock.advance(10);
        }
    }
};

TEST_F(CatchWindowTest, AFreshGameShowsPositionOneOfEachLaneAndBlocksTheStartWindow)
{
    for (const char* name : {"obj1", "obj2", "obj3"})
        EXPECT_TRUE(shows(name)) << name;
    for (const char* name : {"obj11", "obj16", "obj21", "obj26", "obj31", "obj34"})
        EXPECT_FALSE(shows(name)) << name;
    EXPECT_EQ(control("sc").caption(), "0");
    EXPECT_EQ(control("miss").caption(), "0");
    EXPECT_EQ(control("level").caption(), "1");
    // The start window refuses the click while the game window is open in front of it.
    EXPECT_FALSE(start.form().get("Image1").click()) << "the modal game window is in front";

    // At 810 ms the paddle has not moved from its starting catch point and "hou" shows its second
    // frame; by 1010 ms the middle lane's object has moved on from position 1 to position 11.
    clock.advance(810);
    EXPECT_EQ(control("bou").left(), 1440) << "the paddle starts at catch point 3";
    EXPECT_TRUE(control("hou").picture() == control("hou2").picture()) << "the strip's second frame";
    clock.advance(200);
    EXPECT_TRUE(shows("obj11")) << "the middle lane moves from the start";
    EXPECT_FALSE(shows("obj1"));
    EXPECT_TRUE(control("hou").picture() == control("hou2").picture());
    clock.advance(600);
    // At 1610 ms the strip is back on its first frame.
    EXPECT_TRUE(control("hou").picture() == control("hou1").picture());
}

TEST_F(CatchWindowTest, NothingMovesInTheRightLaneBeforeFourPoints)
{
    // A single left press before playing moves the paddle from catch point 3 to 2.
    game().surface().keyDown(ui::keys::left); // catch point 2, under the middle lane
    playUntilScore(3);
    // Five more seconds at score 3 prove the right lane's object still waits and Timer4 stays off.
    clock.advance(5000);
    EXPECT_EQ(control("sc").caption(), "3");
    EXPECT_TRUE(shows("obj2"));
    EXPECT_FALSE(control("Timer4").isEnabled());

    playUntilScore(4);
    // At four points the level turns to 2 and within 1300 ms the right lane's object has left
    // position 2.
    clock.advance(1300);
    EXPECT_EQ(control("level").caption(), "2");
    EXPECT_FALSE(shows("obj2")) << "at four points the right lane's object sets off";
}

TEST_F(CatchWindowTest, TheLeftLaneJoinsAtTwentyFivePoints)
{
    playUntilScore(24);
    // playUntilScore also stops on the sixth miss, so this ASSERT tells a lost game apart from
    // reaching 24.
    ASSERT_EQ(start.game()->game().score(), 24) << "the test player lost the game";
    clock.advance(10);
    EXPECT_TRUE(shows("obj3"));
    EXPECT_FALSE(control("Timer6").isEnabled());

    // At 25 points the level turns to 4, Timer6 starts and Timer3's interval becomes 700.
    playUntilScore(25);
    clock.advance(10);
    EXPECT_EQ(control("level").caption(), "4");
    EXPECT_TRUE(control("Timer6").isEnabled());
    EXPECT_EQ(control("Timer3").interval(), 700);
}

TEST_F(CatchWindowTest, TheSixthMissShowsGameOverOnceAndTheNextClickStartsAFreshGame)
{
    // The paddle stays at 3 and the middle lane's object arrives every six seconds.
    clock.advance(5 * 6000 + 100);
    // 5 × 6000 + 100 = 30100 ms gives five misses; the next 6000 ms brings the sixth.
    EXPECT_EQ(control("miss").caption(), "5");
    EXPECT_EQ(start.game()->gameOverBox(), nullptr);

    clock.advance(6000);
    EXPECT_EQ(control("miss").caption(), "6");
    catchgame::MessageBox* box = start.game()->gameOverBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->form().isVisible());
    EXPECT_EQ(box->form().get("Label1").caption(), "GAME OVER");
    EXPECT_FALSE(game().surface().click()) << "the box is in front of the game";

    // Ten more seconds with the box open must neither add a box nor count a miss.
    clock.advance(10000);
    EXPECT_EQ(start.game()->gameOverBox(), box) << "one box, and the game stands still";
    EXPECT_EQ(control("miss").caption(), "6");

    ASSERT_TRUE(box->form().get("OK").click());
    EXPECT_TRUE(game().isUnloaded());
    // Once the game window is unloaded, the start window takes clicks again, and this click starts
    // a new game whose miss count begins at 0; 6010 ms later it has its first miss.
    ASSERT_TRUE(start.form().get("Image1").click()) << "the start window has the input back";
    EXPECT_EQ(control("miss").caption(), "0");
    EXPECT_TRUE(game().isVisible());
    clock.advance(6010);
    EXPECT_EQ(control("miss").caption(), "1");
}

TEST_F(CatchWindowTest, EveryWayOutOfTheGameOverBoxActsAsOk)
{
    // One way of dismissing the box, with a label that SCOPED_TRACE attaches to each failure in
    // that round.
    struct Way {
        const char* what;
        std::function<void(catchgame::MessageBox&)> dismiss;
    };
    const Way ways[] = {
        // The renderer unloads a form whose close box was clicked.
        {"close box", [](catchgame::MessageBox& box) { box.form().unload(); }},
        {"Return on OK", [](catchgame::MessageBox& box) { box.form().get("OK").keyDown(ui::keys::enter); }},
        {"Escape on OK", [](catchgame::MessageBox& box) { box.form().get("OK").keyDown(ui::keys::escape); }},
        {"Return, nothing focused", [](catchgame::MessageBox& box) { box.form().surface().keyDown(ui::keys::enter); }},
        {"Escape, nothing focused", [](catchgame::MessageBox& box) { box.form().surface().keyDown(ui::keys::escape); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // Each round starts from a fresh game, because the previous round's last step clicked the
        // start image, so 36100 ms again gives six misses.
        clock.advance(6 * 6000 + 100);  // the paddle stays put: six misses
        catchgame::MessageBox* box = start.game()->gameOverBox();
        ASSERT_NE(box, nullptr);
        way.dismiss(*box);
        EXPECT_TRUE(box->form().isUnloaded());
        EXPECT_TRUE(game().isUnloaded()) << "the game window closes with its timers";
        // Timer1's interval is 0 once the game window has closed.
        EXPECT_EQ(control("Timer1").interval(), 0);
        // This click also starts the game that the next round, or the final check, runs on.
        ASSERT_TRUE(start.form().get("Image1").click()) << "the start window has the input back";
    }

    // Other keys leave the box where it is.
    clock.advance(6 * 6000 + 100);
    catchgame::MessageBox* box = start.game()->gameOverBox();
    ASSERT_NE(box, nullptr);
    // The down key on OK and a letter on the form both leave the box and the game window open.
    box->form().get("OK").keyDown(ui::keys::down);
    box->form().surface().keyDown('A');
    EXPECT_TRUE(box->form().isVisible());
    EXPECT_FALSE(game().isUnloaded());
}

} // namespace
