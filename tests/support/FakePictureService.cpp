/*
 * Serves pictures from a map of path to size and kind instead of real files. load underlies the
 * other two loaders: each of them records its own argument and then calls load, which records the
 * path and fails for any path it does not know. loadVisible then cuts the result down to the area.
 * save writes back into the same map, so a saved path loads afterwards with the kind it was saved
 * as.
 */
#include "tests/support/FakePictureService.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace fakes {

ui::PictureKind FakePictureService::kindOfPath(const std::string& path)
{
    // The extension is what follows the last dot anywhere in the path, lowercased, so "A.JPEG" is
    // a JPEG. With no dot the extension is empty and the kind falls through to bitmap.
    const auto dot = path.find_last_of('.');
    std::string ext = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "jpg" || ext == "jpeg")
        return ui::PictureKind::Jpeg;
    if (ext == "gif")
        return ui::PictureKind::Gif;
    if (ext == "png")
        return ui::PictureKind::Png;
    if (ext == "ico")
        return ui::PictureKind::Icon;
    if (ext == "cur")
        return ui::PictureKind::Cursor;
    return ui::PictureKind::Bitmap;
}

void FakePictureService::addPicture(const std::string& path, int widthPixels, int heightPixels,
                                    std::optional<ui::PictureKind> kind)
{
    // Adding a path again replaces its earlier size and kind.
    m_files[path] = {widthPixels, heightPixels, kind.value_or(kindOfPath(path))};
}

base::Result<ui::Picture> FakePictureService::load(const std::string& path)
{
    m_loads.push_back(path);
    const auto it = m_files.find(path);
    if (it == m_files.end())
        return base::Error{"cannot read the picture \"" + path + "\": no such file"};
    const Entry& e = it->second;
    return ui::Picture(std::make_shared<FakePictureData>(path, e.width, e.height, e.kind));
}

base::Result<ui::Picture> FakePictureService::loadVisible(const std::string& path, platform::PixelSize area)
{
    m_areas.push_back(area);
    base::Result<ui::Picture> loaded = load(path);
    // A failed load comes back unchanged, though the area and the path are both still recorded.
    if (!loaded)
        return loaded;
    // Each side is clamped on its own: a 200 x 100 picture in a 150 x 300 area comes back 150 x
    // 100, with the same source and kind.
    return ui::Picture(std::make_shared<FakePictureData>(path, std::min(loaded->widthPixels(), area.width),
                                                         std::min(loaded->heightPixels(), area.height),
                                                         loaded->kind()));
}

base::Result<ui::Picture> FakePictureService::loadForView(const std::string& path, platform::PixelSize view)
{
    m_views.push_back(view);
    return load(path);
}

base::Status FakePictureService::save(const ui::Picture& picture, const std::string& path)
{
    // A set failure wins over every other check, and nothing is recorded or stored.
    if (m_saveFailure)
        return base::Error{*m_saveFailure};
    if (picture.isNull())
        return base::Error{"there is no picture to save to \"" + path + "\""};
    const bool icon = picture.kind() == ui::PictureKind::Icon
        || picture.kind() == ui::PictureKind::Cursor;
    // Icons and cursors are both saved as icons; every other kind is saved as a bitmap. For
    // example, a saved png later loads as Bitmap whatever the path's extension.
    const ui::PictureKind saved = icon ? ui::PictureKind::Icon : ui::PictureKind::Bitmap;
    m_saves.push_back({path, picture.source(), saved});
    m_files[path] = {picture.widthPixels(), picture.heightPixels(), saved};
    return {};
}

} // namespace fakes
