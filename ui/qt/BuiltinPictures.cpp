/*
 * Draws the program's built-in pictures with QPainter onto transparent images and lists them by
 * name. standardPictures pairs each name with a function rather than an image, so a picture is
 * drawn only when that function is called, and a fresh image is drawn on each call.
 */
#include "ui/qt/BuiltinPictures.h"

#include "ui/qt/Fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace ui::qt {

namespace {

// Premultiplied ARGB cleared to transparent, so any pixel a picture leaves undrawn shows what lies
// beneath it.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

const QColor kInk(0x20, 0x20, 0x20);
const QColor kMarkDeep(0x1f, 0x5f, 0x8b);
const QColor kMarkLight(0x4f, 0xa3, 0xc7);

} // namespace

QImage drawClosePicture()
{
    QImage image = blank(25, 25);
    QPainter p(&image);
    p.fillRect(QRect(2, 2, 21, 21), Qt::white);
    p.setPen(QPen(kInk, 1));
    // With a 1-pixel pen this outline covers pixels 2 to 22, the same 21 × 21 square as the white
    // fill above it.
    p.drawRect(QRect(2, 2, 20, 20));
    // Antialiasing is turned on only after the outline, so the border stays on whole pixels.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The cross runs from 7.5 to 17.5 on both axes, centred on 12.5, the middle of the box.
    p.drawLine(QPointF(7.5, 7.5), QPointF(17.5, 17.5));
    p.drawLine(QPointF(17.5, 7.5), QPointF(7.5, 17.5));
    return image;
}

QImage drawArrowPicture(Qt::ArrowType direction)
{
    QImage image = blank(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    QPolygonF arrow;
    // Both triangles are 11 pixels wide and 14 tall, centred on y = 10 of the 20-pixel image.
    if (direction == Qt::LeftArrow)
        arrow << QPointF(4, 10) << QPointF(15, 3) << QPointF(15, 17);
    else
        arrow << QPointF(16, 10) << QPointF(5, 3) << QPointF(5, 17);
    p.drawPolygon(arrow);
    return image;
}

QImage drawLogoPicture()
{
    QImage image = blank(290, 94);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The mark: a rounded tile holding two overlapping rising waves.
    const QRectF tile(8, 12, 70, 70);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, kMarkLight);
    fill.setColorAt(1, kMarkDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(tile, 16, 16);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        QPainterPath wave;
        // The first wave sits at y = 58 and is opaque; the second sits 16 higher, at y = 42, with
        // alpha 170.
        const qreal y = 58 - i * 16;
        wave.moveTo(18, y);
        wave.cubicTo(30, y - 18, 44, y + 14, 68, y - 12);
        p.setPen(QPen(QColor(255, 255, 255, i == 0 ? 255 : 170), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wave);
    }

    // The word, in a plain sans serif beside the mark.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(54);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kMarkDeep);
    // The text box starts at x = 92, beyond the tile's right edge at 78.
    p.drawText(QRectF(92, 6, 196, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Mirel"));
    return image;
}

std::vector<std::pair<std::string, std::function<QImage()>>> standardPictures()
{
    return {
        {"close", drawClosePicture},
        {"arrowLeft", [] { return drawArrowPicture(Qt::LeftArrow); }},
        {"arrowRight", [] { return drawArrowPicture(Qt::RightArrow); }},
        {"logo", drawLogoPicture},
    };
}

} // namespace ui::qt
