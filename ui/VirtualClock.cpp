/*
 * Runs simulated time for tests. Timers sit in a map keyed by rising ids, and advance() repeatedly
 * fires the earliest due one, moving the millisecond count to its due time first. Wall time is a
 * LocalTime origin plus the whole seconds elapsed since it was set, stepped through the calendar
 * by addSeconds.
 */
#include "ui/VirtualClock.h"

#include <limits>

namespace ui {

namespace {

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12.
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

} // namespace

LocalTime addSeconds(LocalTime t, std::int64_t seconds)
{
    // Works in seconds of the day: 23:59:50 plus 20 gives 86410, which is one day and 10 seconds,
    // so 00:00:10 the next day.
    std::int64_t total = t.hour * 3600LL + t.minute * 60LL + t.second + seconds;
    std::int64_t days = total / 86400;
    total %= 86400;
    // Division truncates toward zero, so this turns it into floor: 00:00:05 minus 10 gives -5,
    // which becomes 86395 and one day back, 23:59:55 the previous day.
    if (total < 0) {
        total += 86400;
        --days;
    }
    t.hour = static_cast<int>(total / 3600);
    t.minute = static_cast<int>(total / 60 % 60);
    t.second = static_cast<int>(total % 60);
    for (; days > 0; --days) {
        if (++t.day > daysInMonth(t.year, t.month)) {
            t.day = 1;
            if (++t.month > 12) {
                t.month = 1;
                ++t.year;
            }
        }
    }
    for (; days < 0; ++days) {
        if (--t.day < 1) {
            if (--t.month < 1) {
                t.month = 12;
                --t.year;
            }
            t.day = daysInMonth(t.year, t.month);
        }
    }
    return t;
}

VirtualClock::VirtualClock(LocalTime start) : m_wallOrigin(start) {}

LocalTime VirtualClock::now() const
{
    // The elapsed milliseconds are truncated to whole seconds.
    return addSeconds(m_wallOrigin, (m_nowMs - m_wallOriginMs) / 1000);
}

void VirtualClock::setWallTime(LocalTime time)
{
    m_wallOrigin = time;
    m_wallOriginMs = m_nowMs;
}

TimerId VirtualClock::startTimer(int intervalMs, std::function<void()> tick)
{
    const TimerId id = m_nextId++;
    // An interval of zero or less becomes 1 ms, so each firing moves the due time forward and
    // advance() can end.
    const int interval = intervalMs > 0 ? intervalMs : 1;
    m_timers.emplace(id, Timer{interval, m_nowMs + interval, std::move(tick)});
    return id;
}

void VirtualClock::stopTimer(TimerId id) { m_timers.erase(id); }

void VirtualClock::advance(std::int64_t ms)
{
    const std::int64_t end = m_nowMs + ms;
    for (;;) {
        // The earliest due timer; ids break ties, so equal due times fire in start order.
        TimerId next = 0;
        std::int64_t due = std::numeric_limits<std::int64_t>::max();
        for (const auto& [id, timer] : m_timers) {
            if (timer.dueMs < due) {
                due = timer.dueMs;
                next = id;
            }
        }
        // A tick due exactly at the end still fires. Id 0 is never issued, so it means no timer.
        if (next == 0 || due > end)
            break;
        m_nowMs = due;
        Timer& timer = m_timers.at(next);
        // Rescheduled before the tick runs. With a 300 ms interval, advance(1000) from 0 fires at
        // 300, 600 and 900, then leaves the clock at 1000.
        timer.dueMs += timer.intervalMs;
        auto tick = timer.tick; // the handler may stop or restart this very timer
        tick();
    }
    m_nowMs = end;
}

} // namespace ui
