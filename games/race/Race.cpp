#include "games/race/Race.h"

namespace race {

void Race::start()
{
    if (m_phase == Phase::Waiting)
        m_phase = Phase::Racing;
}

void Race::go()
{
    if (running())
        m_playerLeft += kPlayerStep;
}

void Race::tickClock()
{
    if (running())
        ++m_tenths;
}

void Race::tickOpponent()
{
    if (running())
        m_opponentLeft += kOpponentStep;
}

void Race::checkFinish()
{
    // The player is checked first, so when both are past the line at the same check the
    // opponent's result is the one that stays.
    if (m_playerLeft > kFinishLeft)
        finish("you win!!");
    if (m_opponentLeft > kFinishLeft)
        finish("you lose");
}

void Race::finish(const char* text)
{
    m_phase = Phase::Finished;
    m_resultText = text;
}

} // namespace race
