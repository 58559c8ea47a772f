/*
 * The frame paints only the margins, in the surface's back colour, and hands the surface widget,
 * its first direct child, its keys, its close requests and its mouse events. Mouse positions are
 * clamped onto the surface. A flag marks a key being forwarded, so that the same key coming back
 * from the surface is handled here instead of being sent again.
 */
#include "ui/qt/StageFrame.h"

#include "ui/Control.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace ui::qt {

StageFrame::StageFrame(const ui::Control& surface) : m_surface(&surface)
{
    // Only the margins show; the surface paints the rest over it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Marks the frame so the accessibility factory can recognise it without a cast.
    setProperty(kStageProperty, true);
}

bool StageFrame::event(QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // A key the surface does not accept propagates back to this frame while the flag is set; it
    // then takes the plain QWidget path instead of looping.
    QWidget* surface = key && !m_forwardingKey ? surfaceWidget() : nullptr;
    if (!surface)
        return QWidget::event(event);
    m_forwardingKey = true;
    QCoreApplication::sendEvent(surface, event);
    m_forwardingKey = false;
    return true;
}

void StageFrame::paintEvent(QPaintEvent* event)
{
    const ui::Color c = m_surface->backColor();
    QPainter(this).fillRect(event->rect(), QColor(c.r, c.g, c.b));
}

QWidget* StageFrame::surfaceWidget() const
{
    // Takes the first direct child widget of any type, so the surface must be this frame's only or
    // first child.
    return findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void StageFrame::closeEvent(QCloseEvent* event)
{
    // Ignored by default: with no surface, the window stays open.
    event->ignore();
    if (QWidget* surface = surfaceWidget()) {
        QCloseEvent asked;
        QCoreApplication::sendEvent(surface, &asked);
        event->setAccepted(asked.isAccepted());
    }
}

void StageFrame::toSurface(QMouseEvent* event)
{
    QWidget* surface = surfaceWidget();
    if (!surface)
        return;
    const QPointF inside = surface->mapFrom(this, event->position());
    // With a surface 1024 pixels wide, a press at x = -200 inside it becomes 0 and one at 1100
    // becomes 1023.
    const QPointF nearest(std::clamp(inside.x(), 0.0, qreal(surface->width() - 1)),
                          std::clamp(inside.y(), 0.0, qreal(surface->height() - 1)));
    QMouseEvent moved(event->type(), nearest, nearest, event->globalPosition(), event->button(),
                      event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(surface, &moved);
    // The surface's answer decides whether the frame's event counts as handled.
    event->setAccepted(moved.isAccepted());
}

} // namespace ui::qt
