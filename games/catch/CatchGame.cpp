#include "games/catch/CatchGame.h"

namespace catchgame {

namespace {

constexpr int kKeyLeft = 37;
constexpr int kKeyRight = 39;
constexpr int kMissesAllowed = 5;

// What each level brings: the score it needs, the level shown and the lane timers' settings.
//
// From level 5 on each row has a third interval. It belongs to the left lane: the other two
// lanes speed up with every level, and the left lane follows them from 900 ms down to 200 ms.
// Handing it to the level check instead would make that check run only every 800 ms or less
// often, so the score could pass a threshold between two checks and the level would never rise
// again; the level check therefore keeps checking every 10 ms.
struct LevelRow {
    int score;
    int level;
    LaneTimers timers;
};

constexpr LevelRow kLevels[] = {
    {4, 2, {900, 1200, true, 900, false}},
    {13, 3, {800, 1100, true, 900, false}},
    {25, 4, {700, 1000, true, 900, true}},
    {37, 5, {600, 900, true, 800, true}},
    {50, 6, {500, 800, true, 700, true}},
    {63, 7, {450, 700, true, 600, true}},
    {80, 8, {400, 600, true, 500, true}},
    {110, 9, {300, 500, true, 400, true}},
    {150, 10, {150, 300, true, 200, true}},
};

} // namespace

int CatchGame::arrivalStep(Lane lane) { return lane == Lane::Left ? 5 : 7; }

int CatchGame::catchPoint(Lane lane)
{
    switch (lane) {
    case Lane::Left: return 1;
    case Lane::Middle: return 2;
    case Lane::Right: return 3;
    }
    return 0;
}

int CatchGame::paddleLeftAt(int point)
{
    static constexpr int lefts[] = {360, 840, 1440};
    return lefts[point - 1];
}

void CatchGame::pressKey(int keyCode)
{
    if (keyCode == kKeyRight)
        ++m_player;
    else if (keyCode == kKeyLeft)
        --m_player;
}

void CatchGame::advanceStrip() { m_stripFrame = m_stripFrame == 2 ? 1 : m_stripFrame + 1; }

void CatchGame::advanceLane(Lane lane) { ++m_steps[index(lane)]; }

CatchGame::Tick CatchGame::mainTick()
{
    if (m_misses > kMissesAllowed)
        return Tick::GameOver;

    // Two presses within one tick leave the position at -1 or 5: the paddle then stays where
    // it is and catches nothing until further presses bring the value back.
    if (m_player == 4)
        m_player = 1;
    else if (m_player == 0)
        m_player = 3;
    if (m_player >= 1 && m_player <= 3)
        m_paddleLeft = paddleLeftAt(m_player);

    for (Lane lane : kLanes)
        settleLane(lane);
    return Tick::Played;
}

void CatchGame::settleLane(Lane lane)
{
    int& step = m_steps[index(lane)];
    const int arrival = arrivalStep(lane);
    if (m_player == catchPoint(lane) && step >= arrival) {
        ++m_score;
        step = 1;
    }
    // A step past the arrival (two lane ticks between main ticks) is a miss too, so the
    // object never gets stuck below its last position.
    if (step >= arrival) {
        ++m_misses;
        step = 1;
    }
}

void CatchGame::checkLevel()
{
    // The highest row the score has reached; while the score stays at a threshold this applies
    // the same row on every check, and a threshold passed between two checks is not lost.
    const LevelRow* reached = nullptr;
    for (const LevelRow& row : kLevels)
        if (m_score >= row.score)
            reached = &row;
    if (!reached)
        return;
    m_level = reached->level;
    m_timers = reached->timers;
}

} // namespace catchgame
