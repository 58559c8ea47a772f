// The PictureData of an image loaded from a file: the image itself, its kind, where it came
// from and, for a cursor, its hotspot. The renderer draws the image; the pictures service
// saves it.
#pragma once

#include "ui/Picture.h"

#include <QImage>
#include <QPoint>

#include <optional>
#include <string>

namespace platform {

class ImagePictureData final : public ui::PictureData {
public:
    ImagePictureData(QImage image, ui::PictureKind kind, std::string source,
                     std::optional<QPoint> hotspot = std::nullopt)
        : m_image(std::move(image)), m_kind(kind), m_source(std::move(source)), m_hotspot(hotspot)
    {
    }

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

} // namespace platform
