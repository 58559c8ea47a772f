// A picture as the forms layer holds it: shared, immutable image data with a natural size in
// pixels. Where the data comes from (a file loaded by the pictures service, or one of the
// pictures built into the program) is the business of whoever made it; the renderer asks the
// data to draw itself through the Qt side of PictureData.
#pragma once

#include <memory>
#include <string>

namespace ui {

enum class PictureKind { Bitmap, Jpeg, Gif, Icon, Cursor, Png, Builtin };

class PictureData {
public:
    virtual ~PictureData() = default;
    virtual int widthPixels() const = 0;
    virtual int heightPixels() const = 0;
    virtual PictureKind kind() const = 0;
    // Where it came from: a file path, or ":name" for a built-in picture. For messages and tests.
    virtual std::string source() const = 0;
};

class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const PictureData> data) : m_data(std::move(data)) {}

    bool isNull() const { return !m_data; }
    explicit operator bool() const { return !isNull(); }
    int widthPixels() const { return m_data ? m_data->widthPixels() : 0; }
    int heightPixels() const { return m_data ? m_data->heightPixels() : 0; }
    PictureKind kind() const { return m_data ? m_data->kind() : PictureKind::Bitmap; }
    std::string source() const { return m_data ? m_data->source() : std::string(); }
    const PictureData* data() const { return m_data.get(); }

    friend bool operator==(const Picture& a, const Picture& b) { return a.m_data == b.m_data; }
    friend bool operator!=(const Picture& a, const Picture& b) { return !(a == b); }

private:
    std::shared_ptr<const PictureData> m_data;
};

// A picture that ships inside the program (the close cross, the fold arrows, the logo). The
// renderer finds the image by name; tests see only the name and the size.
class BuiltinPicture final : public PictureData {
public:
    BuiltinPicture(std::string name, int widthPixels, int heightPixels)
        : m_name(std::move(name)), m_width(widthPixels), m_height(heightPixels)
    {
    }
    static Picture make(std::string name, int widthPixels, int heightPixels)
    {
        return Picture(std::make_shared<BuiltinPicture>(std::move(name), widthPixels, heightPixels));
    }
    const std::string& name() const { return m_name; }
    int widthPixels() const override { return m_width; }
    int heightPixels() const override { return m_height; }
    PictureKind kind() const override { return PictureKind::Builtin; }
    std::string source() const override { return ":" + m_name; }

private:
    std::string m_name;
    int m_width;
    int m_height;
};

} // namespace ui
