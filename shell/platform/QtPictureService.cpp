#include "shell/platform/QtPictureService.h"

#include "base/FileByPath.h"
#include "ui/qt/Pictures.h"

#include <QFile>
#include <QImageReader>
#include <QSize>
#include <QSaveFile>

#include <unistd.h>


namespace platform {

namespace {

std::optional<ui::PictureKind> kindOfHeader(const QByteArray& h)
{
    auto starts = [&h](const char* magic, int size) { return h.startsWith(QByteArray(magic, size)); };
    if (starts("BM", 2))
        return ui::PictureKind::Bitmap;
    if (starts("\xFF\xD8\xFF", 3))
        return ui::PictureKind::Jpeg;
    if (starts("GIF8", 4))
        return ui::PictureKind::Gif;
    if (starts("\x89PNG", 4))
        return ui::PictureKind::Png;
    if (starts("\0\0\1\0", 4))
        return ui::PictureKind::Icon;
    if (starts("\0\0\2\0", 4))
        return ui::PictureKind::Cursor;
    return std::nullopt;
}

QByteArray formatOf(ui::PictureKind kind)
{
    switch (kind) {
    case ui::PictureKind::Bitmap: return "bmp";
    case ui::PictureKind::Jpeg: return "jpeg";
    case ui::PictureKind::Gif: return "gif";
    case ui::PictureKind::Png: return "png";
    case ui::PictureKind::Icon: return "ico";
    case ui::PictureKind::Cursor: return "cur";
    case ui::PictureKind::Builtin: break;
    }
    return {};
}

// The hotspot of a cursor file's first image: the two words after its size and colour count.
QPoint cursorHotspot(const QByteArray& h)
{
    auto word = [&h](int at) {
        return static_cast<int>(static_cast<unsigned char>(h[at]) | (static_cast<unsigned char>(h[at + 1]) << 8));
    };
    return h.size() >= 14 ? QPoint(word(10), word(12)) : QPoint();
}

// The most memory one decoded picture may take (a 12-megapixel photo takes 46 MiB).
constexpr int kMaxMegabytes = 256;

base::Error loadError(const std::string& path, const std::string& why)
{
    return {"cannot read the picture \"" + path + "\": " + why};
}

} // namespace

base::Result<ui::Picture> QtPictureService::load(const std::string& path)
{
    // A path from a settings file or a box may name a pipe or a folder: never wait on it.
    const base::Result<int> opened = base::openRegularFile(path);
    if (!opened.ok())
        return loadError(path, opened.error().message);
    QFile file;
    if (!file.open(opened.value(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.value());
        return loadError(path, file.errorString().toStdString());
    }
    const QByteArray header = file.peek(22);
    const std::optional<ui::PictureKind> kind = kindOfHeader(header);
    if (!kind)
        return loadError(path, "not a bitmap, JPEG, GIF, PNG, icon or cursor file");

    // The header said what the file is: only that format's reader is loaded. Left to guess, the
    // reader loads other image plugins to ask them too (the GIF one for a cursor file).
    QImageReader reader(&file, formatOf(*kind));
    reader.setAutoDetectImageFormat(false);
    // A header can claim any size; refuse before decoding rather than let a damaged or
    // hostile file take the machine's memory.
    reader.setAllocationLimit(kMaxMegabytes);
    const QSize claimed = reader.size();
    if (claimed.isValid()
        && static_cast<long long>(claimed.width()) * claimed.height() * 4 > kMaxMegabytes * 1048576LL)
        return loadError(path, "it claims " + std::to_string(claimed.width()) + " × "
                                   + std::to_string(claimed.height())
                                   + " pixels, more than a picture may have here");
    QImage image = reader.read();
    if (image.isNull())
        return loadError(path, reader.errorString().toStdString());
    std::optional<QPoint> hotspot;
    if (*kind == ui::PictureKind::Cursor)
        hotspot = cursorHotspot(header);
    return ui::qt::QtPictureData::make(std::move(image), *kind, path, hotspot);
}

base::Status QtPictureService::save(const ui::Picture& picture, const std::string& path)
{
    const auto* data = dynamic_cast<const ui::qt::QtPictureData*>(picture.data());
    if (!data || data->image().isNull())
        return base::Error{"there is no loaded picture to save to \"" + path + "\""};
    const bool icon = data->kind() == ui::PictureKind::Icon || data->kind() == ui::PictureKind::Cursor;

    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return base::Error{"cannot write \"" + path + "\": " + file.errorString().toStdString()};
    if (!data->image().save(&file, icon ? "ICO" : "BMP")) {
        file.cancelWriting();
        return base::Error{"cannot write \"" + path + "\": the picture could not be encoded"};
    }
    if (!file.commit())
        return base::Error{"cannot write \"" + path + "\": " + file.errorString().toStdString()};
    return {};
}

} // namespace platform
