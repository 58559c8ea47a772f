/*
 * Turns pictures into Qt images and mouse pointers. A QtPictureData carries an image already
 * loaded, while a built-in picture is only a name looked up in a process-wide registry of drawing
 * functions, seeded once with the standard pictures. imageOf tells the two apart by the data's
 * dynamic type, and cursorOf builds its pointer on imageOf.
 */
#include "ui/qt/Pictures.h"

#include "ui/qt/BuiltinPictures.h"

#include <QPixmap>

#include <map>
#include <mutex>

namespace ui::qt {

QtPictureData::QtPictureData(QImage image, ui::PictureKind kind, std::string source,
                             std::optional<QPoint> hotspot)
    : m_image(std::move(image)), m_kind(kind), m_source(std::move(source)), m_hotspot(hotspot)
{
}

ui::Picture QtPictureData::make(QImage image, ui::PictureKind kind, std::string source,
                                std::optional<QPoint> hotspot)
{
    return ui::Picture(
        std::make_shared<QtPictureData>(std::move(image), kind, std::move(source), hotspot));
}

namespace {

// A 32 × 32 ARGB32 image (4 bytes a pixel) takes 4096 bytes and is kept; a 128 × 128 one takes
// 65536 and is drawn again on each call.
constexpr qsizetype kKeptBuiltinBytes = 16 * 1024;

struct BuiltinEntry {
    std::function<QImage()> draw;
    // Empty until the first draw; it stays empty for a picture over the limit, so every call draws
    // it again.
    std::optional<QImage> image;
};

std::map<std::string, BuiltinEntry>& registry()
{
    static std::map<std::string, BuiltinEntry> entries;
    static std::once_flag standard;
    // The standard pictures go in before the first lookup or registration, so a later
    // registerBuiltinPicture of a standard name replaces it rather than being overwritten.
    std::call_once(standard, [] {
        for (auto& [name, draw] : standardPictures())
            entries[name] = BuiltinEntry{std::move(draw), std::nullopt};
    });
    return entries;
}

} // namespace

void registerBuiltinPicture(const std::string& name, std::function<QImage()> draw)
{
    // Replacing an entry also drops any image kept from the old drawing.
    registry()[name] = BuiltinEntry{std::move(draw), std::nullopt};
}

QImage imageOf(const ui::Picture& picture)
{
    const ui::PictureData* data = picture.data();
    if (!data)
        return {};
    if (auto* real = dynamic_cast<const QtPictureData*>(data))
        return real->image();
    if (auto* builtin = dynamic_cast<const ui::BuiltinPicture*>(data)) {
        auto it = registry().find(builtin->name());
        if (it == registry().end())
            return {};
        BuiltinEntry& entry = it->second;
        if (entry.image)
            return *entry.image;
        // With no drawing function the result is a null image, whose size of 0 bytes is under the
        // limit, so it is kept as well.
        QImage drawn = entry.draw ? entry.draw() : QImage();
        // Small pictures (close boxes, arrows) are painted all day and kept; a large one (the
        // logo, on the boot window and a panel seldom opened) is drawn again when it is painted
        // rather than held for the rest of the session.
        if (drawn.sizeInBytes() <= kKeptBuiltinBytes)
            entry.image = drawn;
        return drawn;
    }
    return {};
}

QCursor cursorOf(const ui::Picture& picture)
{
    const QImage image = imageOf(picture);
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    // (-1, -1) lets QCursor put the hotspot at the image's centre.
    QPoint hot(-1, -1);
    if (auto* real = dynamic_cast<const QtPictureData*>(picture.data()); real && real->hotspot())
        hot = *real->hotspot();
    return QCursor(QPixmap::fromImage(image), hot.x(), hot.y());
}

} // namespace ui::qt
