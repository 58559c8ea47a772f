// Time for the forms layer: the wall clock that the taskbar shows and the timers that tick.
// Production uses the Qt clock (ui/qt); tests use VirtualClock and move time by hand.
#pragma once

#include <cstdint>
#include <functional>

namespace ui {

struct LocalTime {
    int year = 2000;
    int month = 1;  // 1 … 12
    int day = 1;    // 1 … 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

using TimerId = std::uint64_t;

class Clock {
public:
    virtual ~Clock() = default;

    virtual LocalTime now() const = 0;
    // Milliseconds on a monotonic scale, for measuring; never goes back.
    virtual std::int64_t elapsedMs() const = 0;

    // Calls tick every intervalMs until stopped. The first tick comes one interval from now.
    virtual TimerId startTimer(int intervalMs, std::function<void()> tick) = 0;
    virtual void stopTimer(TimerId id) = 0;
};

} // namespace ui
