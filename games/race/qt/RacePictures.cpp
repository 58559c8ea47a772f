/*
 * Paints the race's two 54 × 43 car pictures with QPainter on transparent images and registers
 * them under the names in Pictures.h. Both cars face right and share the blank canvas and the
 * wheel painter, so they differ only in their body paths and colours.
 */
#include "games/race/qt/RacePictures.h"

#include "games/race/Pictures.h"
#include "ui/qt/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace race {

namespace {

void drawWheel(QPainter& p, QPointF centre)
{
    // With the pen off, each wheel is two flat discs: a tyre of radius 6 and a hub of radius 2.5.
    // The hub is drawn second so that it shows on top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(centre, 6, 6);
    p.setBrush(QColor(0xB0, 0xB0, 0xB0));
    p.drawEllipse(centre, 2.5, 2.5);
}

QImage blank()
{
    // Both cars use this one size, the natural size listed in Pictures.h.
    QImage image(54, 43, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A low red racing car facing right, with a driver's helmet and a rear wing.
QImage drawPlayer()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    // The path runs from the rear, up to the wing mount, dips to the cockpit at x 18 and slopes
    // down to the nose at x 52.
    body.moveTo(3, 30);
    body.lineTo(3, 18);
    body.lineTo(10, 18);
    body.lineTo(18, 24);
    body.lineTo(36, 23);
    body.lineTo(52, 28);
    body.lineTo(52, 32);
    body.closeSubpath();
    p.setPen(QPen(QColor(0x70, 0x00, 0x00), 1));
    p.setBrush(QColor(0xE0, 0x20, 0x20));
    p.drawPath(body);
    p.setBrush(QColor(0xF0, 0xD0, 0x20));
    // The helmet is drawn after the body so it sits on top, and it keeps the body's dark outline
    // pen.
    p.drawEllipse(QPointF(24, 19), 4.5, 4.5);
    // fillRect ignores the pen and brush, so the wing is a flat 9 × 3 bar above the rear.
    p.fillRect(QRectF(1, 14, 9, 3), QColor(0x30, 0x30, 0x30));
    // The wheels come last so they cover the body's lower edge. Centred at y 33, the tyres reach
    // down to y 39.
    drawWheel(p, {12, 33});
    drawWheel(p, {43, 33});
    return image;
}

// A tall blue van facing right, with two windows: plainly not the player's car.
QImage drawOpponent()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(2, 33);
    body.lineTo(2, 9);
    body.lineTo(36, 9);
    body.lineTo(46, 19);
    body.lineTo(52, 21);
    body.lineTo(52, 33);
    body.closeSubpath();
    p.setPen(QPen(QColor(0x00, 0x20, 0x60), 1));
    p.setBrush(QColor(0x30, 0x60, 0xD0));
    p.drawPath(body);
    // With the pen off, the side window and the windscreen triangle are plain light fills with no
    // outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xE8, 0xFF));
    p.drawRect(QRectF(24, 12, 10, 7));
    QPainterPath windscreen;
    windscreen.moveTo(36, 12);
    windscreen.lineTo(43, 19);
    windscreen.lineTo(36, 19);
    windscreen.closeSubpath();
    p.drawPath(windscreen);
    drawWheel(p, {12, 34});
    drawWheel(p, {42, 34});
    return image;
}

} // namespace

void registerPictures()
{
    ui::qt::registerBuiltinPicture(pictures::player, drawPlayer);
    ui::qt::registerBuiltinPicture(pictures::opponent, drawOpponent);
}

} // namespace race
