// Pictures on the Qt side. QtPictureData is the PictureData of a real image (a file that the
// pictures service loaded); built-in pictures are drawn by the program and found by name in a
// registry. The renderer asks imageOf() for any picture and draws what it gets back.
#pragma once

#include "ui/Picture.h"

#include <QCursor>
#include <QImage>
#include <QPoint>

#include <functional>
#include <optional>
#include <string>

namespace ui::qt {

class QtPictureData final : public ui::PictureData {
public:
    // hotspot: for cursor pictures, the point of the pointer; none puts it at the centre.
    QtPictureData(QImage image, ui::PictureKind kind, std::string source,
                  std::optional<QPoint> hotspot = std::nullopt);

    static ui::Picture make(QImage image, ui::PictureKind kind, std::string source,
                            std::optional<QPoint> hotspot = std::nullopt);

    const QImage& image() const { return m_image; }
    std::optional<QPoint> hotspot() const { return m_hotspot; }

    int widthPixels() const override { return m_image.width(); }
    int heightPixels() const override { return m_image.height(); }
    ui::PictureKind kind() const override { return m_kind; }
    std::string source() const override { return m_source; }

private:
    QImage m_image;
    ui::PictureKind m_kind;
    std::string m_source;
    std::optional<QPoint> m_hotspot;
};

// Registers (or replaces) the drawing of a built-in picture. The image is drawn once, on first
// use, and kept.
void registerBuiltinPicture(const std::string& name, std::function<QImage()> draw);

// The image behind a picture: a QtPictureData's own image, a built-in picture's drawing, or a
// null image for a null picture, an unknown built-in name or data this side does not know.
QImage imageOf(const ui::Picture& picture);

// A mouse pointer made from a picture; the arrow when the picture has no image.
QCursor cursorOf(const ui::Picture& picture);

} // namespace ui::qt
