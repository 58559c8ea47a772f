#include "ui/qt/StageFrame.h"

#include "ui/Control.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPaintEvent>

namespace ui::qt {

StageFrame::StageFrame(const ui::Control& surface) : m_surface(&surface)
{
    // Only the margins show; the surface paints the rest over it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StageFrame::paintEvent(QPaintEvent* event)
{
    const ui::Color c = m_surface->backColor();
    QPainter(this).fillRect(event->rect(), QColor(c.r, c.g, c.b));
}

void StageFrame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    for (QWidget* surface : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        QCloseEvent asked;
        QCoreApplication::sendEvent(surface, &asked);
        event->setAccepted(asked.isAccepted());
    }
}

} // namespace ui::qt
