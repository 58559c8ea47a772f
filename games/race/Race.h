// The rules of the race, without any window: the player's racer moves 200 twips a click, the
// opponent 100 twips a tick of its own, a clock counts tenths of a second while the race runs,
// and the finish check decides the result. The race window turns its clicks and timer ticks
// into calls here and shows the state.
#pragma once

#include <string>

namespace race {

class Race {
public:
    enum class Phase { Waiting, Racing, Finished };

    static constexpr int kStartLeft = 240;
    static constexpr int kPlayerStep = 200;
    static constexpr int kOpponentStep = 100;
    static constexpr int kFinishLeft = 5160; // a racer whose left edge is past this has finished

    // "start" clicked: the opponent and the clock run.
    void start();
    // "GO!!" clicked; counts only while racing.
    void go();
    void tickClock();
    void tickOpponent();
    // The finish check, on every tick of its timer, also after the finish.
    void checkFinish();

    Phase phase() const { return m_phase; }
    bool running() const { return m_phase == Phase::Racing; }
    int playerLeft() const { return m_playerLeft; }
    int opponentLeft() const { return m_opponentLeft; }
    int tenths() const { return m_tenths; }
    // "you win!!" or "you lose"; meaningful once finished.
    const std::string& resultText() const { return m_resultText; }

private:
    void finish(const char* text);

    Phase m_phase = Phase::Waiting;
    int m_playerLeft = kStartLeft;
    int m_opponentLeft = kStartLeft;
    int m_tenths = 0;
    std::string m_resultText = "you win!!";
};

} // namespace race
