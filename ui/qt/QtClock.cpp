/*
 * The Qt clock: elapsed time comes from a QElapsedTimer started at construction, and wall time
 * from QDateTime. Each timer is a heap QTimer kept under an increasing id until stopTimer or the
 * destructor frees it.
 */
#include "ui/qt/QtClock.h"

#include <QDateTime>
#include <QTimer>

namespace ui::qt {

QtClock::QtClock() { m_elapsed.start(); }

QtClock::~QtClock()
{
    for (auto& [id, timer] : m_timers)
        delete timer;
}

LocalTime QtClock::now() const
{
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second()};
}

TimerId QtClock::startTimer(int intervalMs, std::function<void()> tick)
{
    // Ids start at 1 and are never reused, so an id whose timer has been stopped finds nothing.
    const TimerId id = m_nextId++;
    auto* timer = new QTimer;
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    // The timer is the connection's context, so the connection ends when the timer is deleted.
    QObject::connect(timer, &QTimer::timeout, timer, [tick = std::move(tick)] { tick(); });
    m_timers.emplace(id, timer);
    timer->start();
    return id;
}

void QtClock::stopTimer(TimerId id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    // A tick may stop its own timer; the QTimer is still inside its timeout signal then.
    it->second->stop();
    it->second->deleteLater();
    // Erased at once, so a second stop is a no-op and activeTimers drops now.
    m_timers.erase(it);
}

} // namespace ui::qt
