#include "shell/platform/real/PngTopRows.h"

#include <QIODevice>

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

// libpng's call for more bytes: a file that ends early is an error like any other.
void readFromDevice(png_structp png, png_bytep data, png_size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->read(reinterpret_cast<char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
        png_error(png, "the file ends before its pixels do");
}

void keepError(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// libpng reports an error by a long jump back into the function that set it up. The two
// functions below that do so hold nothing that needs destroying, and the caller's objects are
// made before and destroyed after them.

// Reads the header and sets the transformations to 8-bit BGRA (in memory: ARGB32 or RGB32 on
// a little-endian machine, whose words read 0xAARRGGBB). False on a libpng error.
bool readHeader(png_structp png, png_infop info, bool* transparent)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    const int colourType = png_get_color_type(png, info);
    *transparent = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);  // palettes and small grey depths to 8 bits, tRNS to an alpha channel
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    if (!*transparent)
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    png_set_swap_alpha(png);
#else
    if (!*transparent)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
#endif
    png_read_update_info(png, info);
    return true;
}

// Reads rows until `image` is full, each into `row` (the file's whole width) and from there the
// image's width into the image. False on a libpng error.
bool readRows(png_structp png, QImage* image, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const std::size_t kept = static_cast<std::size_t>(image->width()) * 4;
    for (int y = 0; y < image->height(); ++y) {
        png_read_row(png, row, nullptr);
        std::memcpy(image->scanLine(y), row, kept);
    }
    return true;
}

// The libpng reading structures, destroyed with the object.
class PngReading {
public:
    explicit PngReading(std::string* problem)
    {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, problem, keepError, ignoreWarning);
        if (m_png)
            m_info = png_create_info_struct(m_png);
    }
    ~PngReading() { png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    bool ok() const { return m_png && m_info; }
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

base::Error damaged(const std::string& problem) { return {"the PNG file is damaged (" + problem + ")"}; }

} // namespace

bool pngIsInterlaced(const QByteArray& header)
{
    // The signature (8 bytes), then the IHDR chunk's length and type (8), width, height (8),
    // depth, colour type, compression and filter (4): the interlace method is byte 28.
    constexpr int kInterlaceByte = 28;
    return header.size() <= kInterlaceByte || header[kInterlaceByte] != 0;
}

base::Result<QImage> readPngTopLeft(QIODevice& device, QSize wanted)
{
    std::string problem;
    PngReading reading(&problem);
    if (!reading.ok())
        return base::Error{"there is no memory to read the PNG file"};
    png_set_read_fn(reading.png(), &device, readFromDevice);
    bool transparent = false;
    if (!readHeader(reading.png(), reading.info(), &transparent))
        return damaged(problem);
    const png_uint_32 width = png_get_image_width(reading.png(), reading.info());
    const png_uint_32 height = png_get_image_height(reading.png(), reading.info());
    if (png_get_rowbytes(reading.png(), reading.info()) != static_cast<std::size_t>(width) * 4)
        return damaged("an unexpected pixel layout");

    QImage image(std::min<int>(static_cast<int>(width), wanted.width()),
                 std::min<int>(static_cast<int>(height), wanted.height()),
                 transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return base::Error{"there is no memory for the picture"};
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
    if (!readRows(reading.png(), &image, row.data()))
        return damaged(problem);
    return image;
}

} // namespace platform
