/*
 * Draws the controls that have no native widget: surfaces, containers, shapes, labels, images and
 * lines. It reads every colour, font, picture and border straight from the control on each paint.
 * paintEvent picks one painter by the control's kind, and the box, label and image painters finish
 * with paintBorder. labelText is also exposed so other code can lay out a caption the same way.
 */
#include "ui/qt/PaintedWidget.h"

#include "ui/Control.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Pictures.h"

#include <QPainter>

namespace ui::qt {

namespace {

QColor toQColor(ui::Color c) { return QColor(c.r, c.g, c.b); }

int alignmentFlags(const ui::Control& c)
{
    // Text always starts at the top, even in a label taller than its text.
    int flags = Qt::AlignTop;
    switch (c.alignment()) {
    case ui::Alignment::Left: flags |= Qt::AlignLeft; break;
    case ui::Alignment::Right: flags |= Qt::AlignRight; break;
    case ui::Alignment::Center: flags |= Qt::AlignHCenter; break;
    }
    if (c.wordWrap())
        flags |= Qt::TextWordWrap;
    return flags;
}

} // namespace

// Dropping CR lets a CR LF caption break once at its LF, and the ellipsis applies only to a single
// line that does not wrap, cut to the given width.
QString labelText(const ui::Control& control, const QFontMetrics& metrics, int width)
{
    QString text = QString::fromStdString(control.caption());
    text.remove(QLatin1Char('\r'));
    if (control.endsInEllipsis() && !control.wordWrap() && !text.contains(QLatin1Char('\n')))
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}

PaintedWidget::PaintedWidget(const ui::Control& control, QWidget* parent)
    : QWidget(parent), m_control(&control)
{
    // Tracking delivers mouse moves even when no button is held.
    setMouseTracking(true);
}

void PaintedWidget::paintEvent(QPaintEvent*)
{
    if (!m_control)
        return;
    QPainter p(this);
    // On a scaled display every picture is drawn larger than its pixels: smoothly, not in blocks.
    if (devicePixelRatioF() != 1.0)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (m_control->kind()) {
    case ui::ControlKind::Label: paintLabel(p); break;
    case ui::ControlKind::Image: paintImage(p); break;
    case ui::ControlKind::Line: paintLine(p); break;
    default: paintBox(p); break;
    }
}

// Surfaces, containers, shapes and the web view's place: background colour, then the picture
// at its own size from the top-left corner, clipped by the box, then the border.
void PaintedWidget::paintBox(QPainter& p) const
{
    if (!m_control->isTransparent())
        p.fillRect(rect(), toQColor(m_control->backColor()));
    const QImage image = imageOf(m_control->picture());
    if (!image.isNull())
        p.drawImage(QPoint(0, 0), image);
    paintBorder(p);
}

void PaintedWidget::paintLabel(QPainter& p) const
{
    if (!m_control->isTransparent())
        p.fillRect(rect(), toQColor(m_control->backColor()));
    p.setFont(toQFont(m_control->font()));
    p.setPen(toQColor(m_control->isEnabled() ? m_control->foreColor() : ui::colors::disabledText));
    // A single border takes one pixel on each side, so a label 100 pixels wide has 98 for its
    // text.
    const int inset = m_control->border() == ui::Border::Single ? 1 : 0;
    const QRect box = rect().adjusted(inset, inset, -inset, -inset);
    p.drawText(box, alignmentFlags(*m_control), labelText(*m_control, p.fontMetrics(), box.width()));
    paintBorder(p);
}

void PaintedWidget::paintImage(QPainter& p) const
{
    const QImage image = imageOf(m_control->picture());
    if (!image.isNull()) {
        // Stretch scales the picture to the whole widget; otherwise it is drawn at its own size
        // from the top-left corner and clipped by the widget.
        if (m_control->stretch()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), image);
        } else {
            p.drawImage(QPoint(0, 0), image);
        }
    }
    paintBorder(p);
}

// The widget spans the line's bounding box; the ends are relative to the parent, in twips.
void PaintedWidget::paintLine(QPainter& p) const
{
    const ui::LineEnds e = m_control->lineEnds();
    // pos() is the widget's corner in the parent, so subtracting it turns the parent-relative ends
    // into widget coordinates: ends (10, 20) and (50, 20) in pixels, with the widget at (10, 18),
    // draw from (0, 2) to (40, 2).
    const QPoint origin = pos();
    const QPoint a(ui::twipsToPixels(e.x1), ui::twipsToPixels(e.y1));
    const QPoint b(ui::twipsToPixels(e.x2), ui::twipsToPixels(e.y2));
    // The width is at least one pixel, so a line of width 0 still shows. The flat cap stops it
    // exactly at its ends instead of running past them.
    QPen pen(toQColor(m_control->foreColor()), std::max(1, m_control->lineWidthPixels()));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a - origin, b - origin);
}

void PaintedWidget::paintBorder(QPainter& p) const
{
    if (m_control->border() != ui::Border::Single)
        return;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines width + 1 pixels, so shrinking by one keeps the right and bottom
    // edges inside: a 100 × 50 widget gets its outline on columns 0 and 99 and rows 0 and 49.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace ui::qt
