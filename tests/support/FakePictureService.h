// Pictures without files: a test says which paths hold a picture of which natural size; a load
// of any other path fails. Loads and saves are recorded in order; a saved path becomes
// loadable, as a real file would. Saving can be made to fail.
#pragma once

#include "shell/platform/HostServices.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fakes {

// The data of a fake picture: a size, a kind and where it came from.
class FakePictureData final : public ui::PictureData {
public:
    FakePictureData(std::string source, int width, int height, ui::PictureKind kind)
        : m_source(std::move(source)), m_width(width), m_height(height), m_kind(kind)
    {
    }
    int widthPixels() const override { return m_width; }
    int heightPixels() const override { return m_height; }
    ui::PictureKind kind() const override { return m_kind; }
    std::string source() const override { return m_source; }

private:
    std::string m_source;
    int m_width;
    int m_height;
    ui::PictureKind m_kind;
};

struct SavedPicture {
    std::string path;
    std::string source;  // the saved picture's source
    ui::PictureKind kind;
};

class FakePictureService final : public platform::PictureService {
public:
    // Makes path loadable. Without a kind, the kind follows the extension (.bmp, .jpg/.jpeg,
    // .gif, .png, .ico, .cur; anything else is a bitmap).
    void addPicture(const std::string& path, int widthPixels, int heightPixels,
                    std::optional<ui::PictureKind> kind = std::nullopt);
    void setSaveFailure(std::optional<std::string> message) { m_saveFailure = std::move(message); }

    base::Result<ui::Picture> load(const std::string& path) override;
    // As load (and recorded with the loads), the picture cut to the area; the area is recorded too.
    base::Result<ui::Picture> loadVisible(const std::string& path, platform::PixelSize area) override;
    // As load (and recorded with the loads); the view is recorded too.
    base::Result<ui::Picture> loadForView(const std::string& path, platform::PixelSize view) override;
    base::Status save(const ui::Picture& picture, const std::string& path) override;

    const std::vector<std::string>& loads() const { return m_loads; }
    const std::vector<platform::PixelSize>& visibleAreas() const { return m_areas; }
    const std::vector<platform::PixelSize>& views() const { return m_views; }
    const std::vector<SavedPicture>& saves() const { return m_saves; }

    static ui::PictureKind kindOfPath(const std::string& path);

private:
    struct Entry {
        int width;
        int height;
        ui::PictureKind kind;
    };
    std::map<std::string, Entry> m_files;
    std::vector<std::string> m_loads;
    std::vector<platform::PixelSize> m_areas;
    std::vector<platform::PixelSize> m_views;
    std::vector<SavedPicture> m_saves;
    std::optional<std::string> m_saveFailure;
};

} // namespace fakes
