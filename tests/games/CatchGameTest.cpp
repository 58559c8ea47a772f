#include "games/catch/CatchGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using catchgame::CatchGame;
using catchgame::Lane;

constexpr int kRight = 39;
constexpr int kLeft = 37;

// Brings a lane's object to its arrival step; the next main tick catches or misses it.
void bringToArrival(CatchGame& game, Lane lane)
{
    while (game.step(lane) < CatchGame::arrivalStep(lane))
        game.advanceLane(lane);
}

// Moves the player to a catch point one key per tick, as a person would.
void moveTo(CatchGame& game, int point)
{
    game.mainTick();
    while (game.player() != point) {
        game.pressKey(kRight);
        game.mainTick();
    }
}

// Scores in the middle lane until the score reaches `score`, without a level check between.
void scoreTo(CatchGame& game, int score)
{
    moveTo(game, CatchGame::catchPoint(Lane::Middle));
    while (game.score() < score) {
        bringToArrival(game, Lane::Middle);
        game.mainTick();
    }
}

TEST(CatchGame, ArrowKeysWrapAroundTheThreeCatchPoints)
{
    struct Case {
        std::vector<int> keys; // one key per main tick
        int paddleLeft;
    };
    const Case cases[] = {
        {{}, 1440},                         // position 0 wraps to catch point 3
        {{kRight}, 360},                    // right from 3 leads to 1
        {{kRight, kRight}, 840},
        {{kRight, kRight, kRight}, 1440},   // three times right: back at 3
        {{kLeft}, 840},
        {{kLeft, kLeft, kLeft}, 1440},      // left from 1 leads to 3
        {{kRight, 65, 40}, 360},            // other keys do nothing
    };
    for (const Case& c : cases) {
        CatchGame game;
        game.mainTick();
        for (int key : c.keys) {
            game.pressKey(key);
            game.mainTick();
        }
        EXPECT_EQ(game.paddleLeft(), c.paddleLeft) << "after " << c.keys.size() << " keys";
    }
}

TEST(CatchGame, TwoPressesInOneTickLeaveThePaddleAndCatchNothingUntilBroughtBack)
{
    CatchGame game;
    game.mainTick();               // at 3
    game.pressKey(kRight);
    game.pressKey(kRight);         // 5: out of range
    bringToArrival(game, Lane::Right);
    game.mainTick();
    EXPECT_EQ(game.paddleLeft(), 1440) << "the paddle keeps its place";
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.misses(), 1) << "nothing is caught at position 5";

    game.pressKey(kLeft);          // 4 wraps to 1
    game.mainTick();
    EXPECT_EQ(game.player(), 1);
    EXPECT_EQ(game.paddleLeft(), 360);
}

TEST(CatchGame, AnArrivingObjectScoresOnlyAtItsLanesCatchPointAndGoesBackToTheTop)
{
    for (Lane lane : catchgame::kLanes)
        for (int point = 1; point <= 3; ++point) {
            CatchGame game;
            moveTo(game, point);
            bringToArrival(game, lane);
            game.mainTick();
            const bool caught = point == CatchGame::catchPoint(lane);
            EXPECT_EQ(game.score(), caught ? 1 : 0) << "lane " << int(lane) << " point " << point;
            EXPECT_EQ(game.misses(), caught ? 0 : 1) << "lane " << int(lane) << " point " << point;
            EXPECT_EQ(game.step(lane), 1);
        }
}

TEST(CatchGame, AnObjectThatOvershotItsArrivalIsStillMissedNotStuck)
{
    CatchGame game;
    game.mainTick();
    bringToArrival(game, Lane::Left);
    game.advanceLane(Lane::Left); // two lane ticks before the main tick saw the arrival
    game.mainTick();
    EXPECT_EQ(game.misses(), 1);
    EXPECT_EQ(game.step(Lane::Left), 1);
}

TEST(CatchGame, TheSixthMissEndsTheGameAtTheNextTick)
{
    CatchGame game;
    moveTo(game, 1);
    for (int miss = 1; miss <= 6; ++miss) {
        bringToArrival(game, Lane::Middle);
        EXPECT_EQ(game.mainTick(), CatchGame::Tick::Played) << "the tick that counts miss " << miss;
        EXPECT_EQ(game.misses(), miss);
        if (miss == 5) {
            EXPECT_EQ(game.mainTick(), CatchGame::Tick::Played) << "five misses go on";
        }
    }
    EXPECT_EQ(game.mainTick(), CatchGame::Tick::GameOver);
}

TEST(CatchGame, LevelsFollowTheScore)
{
    struct Case {
        int score;
        int level;
        catchgame::LaneTimers timers;
    };
    const Case cases[] = {
        {3, 1, {1000, 1200, false, 900, false}}, // the right lane waits for 4
        {4, 2, {900, 1200, true, 900, false}},
        {13, 3, {800, 1100, true, 900, false}},
        {24, 3, {800, 1100, true, 900, false}},  // the left lane waits for 25
        {25, 4, {700, 1000, true, 900, true}},
        {37, 5, {600, 900, true, 800, true}},    // the third interval drives the left lane
        {63, 7, {450, 700, true, 600, true}},
        {150, 10, {150, 300, true, 200, true}},
        {160, 10, {150, 300, true, 200, true}},
    };
    for (const Case& c : cases) {
        CatchGame game;
        scoreTo(game, c.score); // every threshold on the way is passed without a check
        game.checkLevel();
        EXPECT_EQ(game.level(), c.level) << "score " << c.score;
        EXPECT_TRUE(game.laneTimers() == c.timers) << "score " << c.score;
    }
}

} // namespace
