// A clock that moves only when told. advance() fires every tick that falls due, in order of due
// time (timers due at the same moment fire in the order they were started), so tests run the
// start-up timer, the taskbar clocks and the games without sleeping.
#pragma once

#include "ui/Clock.h"

#include <map>

namespace ui {

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(LocalTime start = {});

    LocalTime now() const override;
    std::int64_t elapsedMs() const override { return m_nowMs; }
    TimerId startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(TimerId id) override;

    // Moves time forward by ms, firing due ticks as it goes.
    void advance(std::int64_t ms);
    void setWallTime(LocalTime time);
    std::size_t activeTimers() const { return m_timers.size(); }

private:
    struct Timer {
        int intervalMs;
        std::int64_t dueMs;
        std::function<void()> tick;
    };

    std::int64_t m_nowMs = 0;
    std::int64_t m_wallOriginMs = 0; // m_nowMs at the moment the wall time was set
    LocalTime m_wallOrigin;
    TimerId m_nextId = 1;
    std::map<TimerId, Timer> m_timers;
};

// Days-and-seconds arithmetic on LocalTime, shared by the virtual clock and its tests.
LocalTime addSeconds(LocalTime time, std::int64_t seconds);

} // namespace ui
