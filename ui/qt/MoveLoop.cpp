/*
 * Drags a control with the mouse by filtering the whole application's events between start and
 * stop. start records the clamped press point and the control's place, and each mouse move then
 * sets the place to that start plus the pixel distance moved, in twips. A left-button release ends
 * the drag.
 */
#include "ui/qt/MoveLoop.h"

#include "ui/Control.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ui::qt {

MoveLoop::~MoveLoop() { stop(); }

void MoveLoop::start(ui::Control& control, QWidget* container, QPoint pressGlobal,
                     QPoint mouseGlobal)
{
    // Ends any drag already running, so a new start replaces it.
    stop();
    m_control = &control;
    m_container = container;
    // Clamped like every later point, so both ends of a delta lie in the same area.
    m_startMouse = clamped(pressGlobal);
    m_startPlace = {control.left(), control.top()};
    QCoreApplication::instance()->installEventFilter(this);
    // Applies the current mouse at once, so the move that started the drag counts in full.
    follow(mouseGlobal);
}

void MoveLoop::stop()
{
    if (!m_control)
        return;
    m_control = nullptr;
    // The application may already be gone when the destructor calls stop.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

QPoint MoveLoop::clamped(QPoint global) const
{
    if (!m_container)
        return global;
    const QRect area(m_container->mapToGlobal(QPoint(0, 0)), m_container->size());
    return {std::clamp(global.x(), area.left(), area.right()),
            std::clamp(global.y(), area.top(), area.bottom())};
}

void MoveLoop::follow(QPoint mouseGlobal)
{
    const QPoint delta = clamped(mouseGlobal) - m_startMouse;
    // The place is recomputed from the start each time rather than added up, so a delta of (10,
    // -5) pixels leaves the control 10 pixels right of and 5 above where it began.
    m_control->move(m_startPlace.x + ui::pixelsToTwips(delta.x()),
                    m_startPlace.y + ui::pixelsToTwips(delta.y()));
}

bool MoveLoop::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse events reach the window first and then its widgets; only the widgets' copy counts.
    if (!m_control || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        // Other buttons' releases are swallowed but do not end the drag.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            stop();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
    }
}

} // namespace ui::qt
