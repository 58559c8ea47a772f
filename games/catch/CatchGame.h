// The rules of the catching game, without any window: three lanes carry an object one step at a
// time towards the bottom, the player moves a paddle between three catch points with the arrow
// keys, an object that arrives where the paddle is scores and one that arrives elsewhere is a
// miss; the sixth miss ends the game. The score raises the level, which speeds the lanes up and
// brings more of them in. The game window turns its timer ticks into calls here and shows the
// state; it holds no rule of its own.
#pragma once

#include <array>

namespace catchgame {

enum class Lane { Middle, Right, Left };
inline constexpr std::array<Lane, 3> kLanes{Lane::Middle, Lane::Right, Lane::Left};

// The lane timers' settings, which the level check changes.
struct LaneTimers {
    int middleMs = 1000;
    int rightMs = 1200;
    bool rightEnabled = false;
    int leftMs = 900;
    bool leftEnabled = false;

    friend bool operator==(const LaneTimers& a, const LaneTimers& b)
    {
        return a.middleMs == b.middleMs && a.rightMs == b.rightMs
            && a.rightEnabled == b.rightEnabled && a.leftMs == b.leftMs
            && a.leftEnabled == b.leftEnabled;
    }
};

class CatchGame {
public:
    enum class Tick { Played, GameOver };

    // The step at which a lane's object arrives at the bottom (7, 7 and 5) and the catch point
    // the paddle must be at then (2, 3 and 1).
    static int arrivalStep(Lane lane);
    static int catchPoint(Lane lane);
    // The paddle's left edge at catch point 1, 2 or 3, in twips.
    static int paddleLeftAt(int catchPoint);

    // Key codes 39 (Right) and 37 (Left) move the player; other keys are ignored. No bounds
    // here: the next main tick wraps the position.
    void pressKey(int keyCode);
    // The strip's frame: 1, 2, 1, 2, …
    void advanceStrip();
    // One step of a lane's object.
    void advanceLane(Lane lane);
    // The main tick: game-over check, player wrap, paddle, then catches and misses lane by lane.
    Tick mainTick();
    // Applies the level row that the score has reached.
    void checkLevel();

    int stripFrame() const { return m_stripFrame; }
    int step(Lane lane) const { return m_steps[index(lane)]; }
    int player() const { return m_player; }
    int paddleLeft() const { return m_paddleLeft; }
    int score() const { return m_score; }
    int misses() const { return m_misses; }
    int level() const { return m_level; }
    const LaneTimers& laneTimers() const { return m_timers; }

private:
    static std::size_t index(Lane lane) { return static_cast<std::size_t>(lane); }
    void settleLane(Lane lane);

    int m_stripFrame = 1;
    std::array<int, 3> m_steps{1, 1, 1};
    int m_player = 0;
    int m_paddleLeft = paddleLeftAt(3); // where the first tick puts it: position 0 wraps to 3
    int m_score = 0;
    int m_misses = 0;
    int m_level = 1;
    LaneTimers m_timers;
};

} // namespace catchgame
