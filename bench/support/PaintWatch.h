// What the display benchmarks share: a watch that notes when a paint has finished, and the
// median of a set of timings.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace bench {

// Notes when a paint has finished. Installed on a widget, it watches that widget; installed on
// the application with a name, it watches the widget of that name, which may not exist yet.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QString name = {}) : m_name(std::move(name)) {}

    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_inside
            || (!m_name.isEmpty() && watched->objectName() != m_name))
            return false;
        m_inside = true;
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
        painted = true;
        return true;
    }

private:
    QString m_name;
    bool m_inside = false;
};

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace bench
