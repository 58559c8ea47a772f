/*
 * Paints each of the catching game's pictures with QPainter onto a transparent image of its
 * natural size and registers the painting functions under the names from Pictures.h. The two strip
 * frames share one painter, drawStrip, and differ only in where the stripes start. Each painter
 * builds a fresh image every time it is called.
 */
#include "games/catch/qt/CatchPictures.h"

#include "games/catch/Pictures.h"
#include "ui/qt/Pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace catchgame {

namespace {

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Pixels that no shape covers stay fully transparent, so the picture keeps its outline against
    // any background.
    image.fill(Qt::transparent);
    return image;
}

// A red fruit with a leaf: round body, a light spot, a short stem.
QImage drawObject()
{
    QImage image = blank(14, 19);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x10, 0x10), 1));
    p.setBrush(QColor(0xD8, 0x20, 0x20));
    p.drawEllipse(QRectF(1, 5, 12, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xB0, 0xB0));
    p.drawEllipse(QRectF(3.5, 8, 3, 3));
    p.setPen(QPen(QColor(0x60, 0x40, 0x10), 1.5));
    p.drawLine(QPointF(7, 6), QPointF(7.5, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0xA0, 0x30));
    p.drawEllipse(QRectF(8, 1, 5, 3));
    return image;
}

QImage drawPaddle()
{
    QImage image = blank(18, 3);
    QPainter p(&image);
    p.fillRect(0, 0, 18, 3, QColor(0x20, 0x30, 0x90));
    // A one-pixel lighter line runs along the top, one pixel in from each end, over the dark body
    // of the paddle.
    p.fillRect(1, 0, 16, 1, QColor(0x60, 0x80, 0xE0));
    return image;
}

// A band of slanted stripes; the second frame shifts them by half a period, so the strip
// seems to run when the frames alternate.
QImage drawStrip(int phase)
{
    QImage image = blank(99, 15);
    QPainter p(&image);
    p.fillRect(0, 0, 99, 15, QColor(0xF0, 0xD0, 0x40));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    // Stripes start every 12 pixels, and each one's slanted band is 12 pixels wide. Starting at
    // -15 + phase lets the first stripe come in across the left edge. With phase 0 the starts are
    // -15, -3, 9, … 93; with phase 6 they are -9, 3, 15, … 87.
    for (int x = -15 + phase; x < 99; x += 12) {
        QPainterPath stripe;
        stripe.moveTo(x, 15);
        stripe.lineTo(x + 6, 15);
        stripe.lineTo(x + 12, 0);
        stripe.lineTo(x + 6, 0);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(Qt::NoBrush);
    // A pen adds one pixel to each side of the rectangle's size, so 98 × 14 traces the edge of the
    // 99 × 15 image.
    p.drawRect(0, 0, 98, 14);
    return image;
}

// "PLAY" beside a play triangle on a rounded green plate.
QImage drawTitle()
{
    QImage image = blank(110, 34);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x10, 0x50, 0x20), 2));
    p.setBrush(QColor(0x40, 0xB0, 0x50));
    // The plate is inset by 1 so that the 2-pixel pen, centred on its edge, stays inside the 110 ×
    // 34 image.
    p.drawRoundedRect(QRectF(1, 1, 108, 32), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath triangle;
    triangle.moveTo(12, 8);
    triangle.lineTo(28, 17);
    triangle.lineTo(12, 26);
    triangle.closeSubpath();
    p.drawPath(triangle);
    QFont font("Liberation Sans");
    // A pixel size, not a point size, keeps the word's height fixed against the 34-pixel image at
    // any screen resolution.
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text box begins just right of the triangle's tip at x 28 and centres the word in the
    // rest of the plate.
    p.drawText(QRectF(32, 0, 74, 34), Qt::AlignCenter, "PLAY");
    return image;
}

} // namespace

void registerPictures()
{
    ui::qt::registerBuiltinPicture(pictures::object, drawObject);
    ui::qt::registerBuiltinPicture(pictures::paddle, drawPaddle);
    // Each lambda fixes a phase: 0 for one frame and 6, half of the 12-pixel stripe period, for
    // the other.
    ui::qt::registerBuiltinPicture(pictures::strip1, [] { return drawStrip(0); });
    ui::qt::registerBuiltinPicture(pictures::strip2, [] { return drawStrip(6); });
    ui::qt::registerBuiltinPicture(pictures::title, drawTitle);
}

} // namespace catchgame
