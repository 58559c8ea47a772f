// The real clock: local wall time, a monotonic millisecond count and one QTimer per timer.
// Ticks run on the event loop, one at a time, like every other event.
#pragma once

#include "ui/Clock.h"

#include <QElapsedTimer>

#include <map>

class QTimer;

namespace ui::qt {

class QtClock final : public ui::Clock {
public:
    QtClock();
    ~QtClock() override;
    QtClock(const QtClock&) = delete;
    QtClock& operator=(const QtClock&) = delete;

    LocalTime now() const override;
    std::int64_t elapsedMs() const override { return m_elapsed.elapsed(); }
    TimerId startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(TimerId id) override;

    std::size_t activeTimers() const { return m_timers.size(); }

private:
    QElapsedTimer m_elapsed;
    TimerId m_nextId = 1;
    std::map<TimerId, QTimer*> m_timers;
};

} // namespace ui::qt
