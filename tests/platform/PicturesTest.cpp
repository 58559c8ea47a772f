// Pictures: files of every kind written by the test with QImage (and a cursor made from an
// icon's bytes), loaded, then saved as a bitmap or an icon; plus the print and dialog pieces
// that work without a person.
#include "ui/qt/Pictures.h"
#include "shell/platform/real/QtDialogService.h"
#include "shell/platform/real/QtPictureService.h"
#include "shell/platform/real/QtPrinter.h"
#include "tests/fixtures/PictureFixtures.h"
#include "tests/support/PipeWatchdog.h"
#include "tests/support/TempFolder.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixel(1, 1, qRgb(255, 0, 0));
    return image;
}

void writeGif(const std::string& path, int width, int height)
{
    ASSERT_TRUE(fixtures::writeGif(path, fixtures::pattern(width, height)));
}

void writeCursor(const std::string& path, int width, int height, int hotX, int hotY)
{
    ASSERT_TRUE(fixtures::writeCursor(path, sample(width, height), hotX, hotY));
}

TEST(QtPictureService, LoadsEveryKindByContent)
{
    fakes::TempFolder tmp;
    struct Case {
        std::string name;
        const char* format;  // "GIF" by writeGif, nullptr by writeCursor
        ui::PictureKind kind;
    };
    const Case cases[] = {
        {"a.bmp", "BMP", ui::PictureKind::Bitmap},
        {"a.jpg", "JPEG", ui::PictureKind::Jpeg},
        {"a.gif", "GIF", ui::PictureKind::Gif},
        {"a.png", "PNG", ui::PictureKind::Png},
        {"a.ico", "ICO", ui::PictureKind::Icon},
        {"a.cur", nullptr, ui::PictureKind::Cursor},
        {"jpeg-named.bmp", "JPEG", ui::PictureKind::Jpeg},  // the name does not decide
    };
    platform::QtPictureService pictures;
    for (const Case& c : cases) {
        const std::string path = tmp.file(c.name);
        if (c.format && std::string(c.format) == "GIF")
            writeGif(path, 20, 12);
        else if (c.format)
            ASSERT_TRUE(sample(20, 12).save(QString::fromStdString(path), c.format)) << c.name;
        else
            writeCursor(path, 20, 12, 3, 7);
        const auto loaded = pictures.load(path);
        ASSERT_TRUE(loaded.ok()) << c.name << ": " << loaded.error().message;
        EXPECT_EQ(loaded->kind(), c.kind) << c.name;
        EXPECT_EQ(loaded->widthPixels(), 20) << c.name;
        EXPECT_EQ(loaded->heightPixels(), 12) << c.name;
        EXPECT_EQ(loaded->source(), path);
        const auto* data = dynamic_cast<const ui::qt::QtPictureData*>(loaded->data());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->hotspot().has_value(), c.kind == ui::PictureKind::Cursor) << c.name;
    }
    const auto cursor = pictures.load(tmp.file("a.cur"));
    EXPECT_EQ(*dynamic_cast<const ui::qt::QtPictureData*>(cursor->data())->hotspot(), QPoint(3, 7));
}

TEST(QtPictureService, TheShippedCursorIsAnArrowWithItsTipAsHotspot)
{
    platform::QtPictureService pictures;
    const auto cursor = pictures.load(std::string(MIREL_ASSETS_DIR) + "/defl.cur");
    ASSERT_TRUE(cursor.ok()) << cursor.error().message;
    EXPECT_EQ(cursor->kind(), ui::PictureKind::Cursor);
    const auto* data = dynamic_cast<const ui::qt::QtPictureData*>(cursor->data());
    EXPECT_EQ(data->image().size(), QSize(32, 32));
    EXPECT_EQ(data->hotspot(), QPoint(0, 0));
    EXPECT_EQ(qAlpha(data->image().pixel(0, 0)), 255);   // the tip is drawn
    EXPECT_EQ(qAlpha(data->image().pixel(31, 0)), 0);    // beside it is clear
    EXPECT_EQ(qRed(data->image().pixel(2, 4)), 255);     // white inside the black outline
}

TEST(QtPictureService, BadFilesAreErrorsNamingThePath)
{
    fakes::TempFolder tmp;
    std::ofstream(tmp.file("text.bmp")) << "hello";
    std::ofstream(tmp.file("cut.png")) << "\x89PNG\r\n\x1a\n";  // a header and nothing more
    platform::QtPictureService pictures;
    for (const std::string name : {"missing.bmp", "text.bmp", "cut.png"}) {
        const auto loaded = pictures.load(tmp.file(name));
        ASSERT_FALSE(loaded.ok()) << name;
        EXPECT_NE(loaded.error().message.find(tmp.file(name)), std::string::npos);
    }
    // A folder or a named pipe (a wallpaper path may name anything) is refused at once.
    const std::string pipe = tmp.file("pipe.bmp");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    fakes::PipeWatchdog watchdog(pipe);
    for (const auto& [path, reason] : {std::pair{tmp.path(), "is not a file (a folder)"},
                                       std::pair{pipe, "is not a file (a named pipe)"}}) {
        const auto loaded = pictures.load(path);
        ASSERT_FALSE(loaded.ok()) << path;
        EXPECT_EQ(loaded.error().message, "cannot read the picture \"" + path + "\": " + reason);
    }
    EXPECT_FALSE(watchdog.stop()) << "the load waited on the pipe";
}

TEST(QtPictureService, SavesBitmapsAndIconsWholeOrNotAtAll)
{
    fakes::TempFolder tmp;
    ASSERT_TRUE(sample(16, 16).save(QString::fromStdString(tmp.file("a.jpg")), "JPEG"));
    writeCursor(tmp.file("a.cur"), 16, 16, 0, 0);
    platform::QtPictureService pictures;

    struct Case {
        std::string from;
        std::string to;
        ui::PictureKind savedAs;
    };
    const Case cases[] = {
        {"a.jpg", "out.ico", ui::PictureKind::Bitmap},  // a bitmap whatever the name says
        {"a.cur", "out.bmp", ui::PictureKind::Icon},    // an icon for an icon or cursor source
    };
    for (const Case& c : cases) {
        const auto picture = pictures.load(tmp.file(c.from));
        ASSERT_TRUE(picture.ok());
        const base::Status saved = pictures.save(*picture, tmp.file(c.to));
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        const auto again = pictures.load(tmp.file(c.to));
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(again->kind(), c.savedAs) << c.to;
        EXPECT_EQ(again->widthPixels(), 16);
    }

    // Failures leave nothing behind and touch no existing file.
    const auto picture = pictures.load(tmp.file("a.jpg"));
    EXPECT_FALSE(pictures.save(*picture, tmp.file("no/such/folder/x.bmp")).ok());
    EXPECT_FALSE(pictures.save(ui::BuiltinPicture::make("close", 25, 25), tmp.file("out.bmp")).ok());
    EXPECT_FALSE(pictures.save(ui::Picture(), tmp.file("out.bmp")).ok());
    EXPECT_EQ(pictures.load(tmp.file("out.bmp"))->kind(), ui::PictureKind::Icon);
}

TEST(NameFilters, DescriptionsKeptPatternsForThisHost)
{
    struct Case {
        std::string filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"bmp(*.bmp)|*.bmp|jpg(*.jpg)|*.jpg|all(*.*)|*.*|",
         {"bmp(*.bmp) (*.bmp)", "jpg(*.jpg) (*.jpg)", "all(*.*) (*)"}},
        {"ビットマップ(*.Bmp)|*.bmp|すべて(*.*)|*.*", {"ビットマップ(*.Bmp) (*.bmp)", "すべて(*.*) (*)"}},
        {"pictures|*.bmp;*.jpg|", {"pictures (*.bmp *.jpg)"}},
        // Programs carry no extension here: the dialog narrows "*" to programs itself.
        {"exe(*.exe)|*.exe|all(*.*)|*.*|", {"exe(*.exe) (*)", "all(*.*) (*)"}},
        {"", {}},
        {"lonely", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::nameFiltersOf(c.filter), c.expected) << c.filter;
}

TEST(QtPrinter, WithoutAPrinterTheDocumentBecomesAPdf)
{
    fakes::TempFolder tmp;
    platform::QtPrinter printer(tmp.path());
    if (!printer.printer().printerName().isEmpty())
        GTEST_SKIP() << "a printer is set up on this machine";
    printer.setFont({"ＭＳ ゴシック", 12, true, false, false});
    printer.printLine("first line\r\nsecond line");
    for (int i = 0; i < 200; ++i)
        printer.printLine("line " + std::to_string(i));  // more than one page
    const base::Status ended = printer.endDocument();
    ASSERT_TRUE(ended.ok()) << ended.error().message;
    ASSERT_FALSE(printer.lastPdf().empty());
    std::ifstream pdf(printer.lastPdf(), std::ios::binary);
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    EXPECT_EQ(std::filesystem::path(printer.lastPdf()).parent_path(), tmp.path());
}

TEST(QtPrinter, EachDocumentKeepsItsOwnFileUnlessTheDialogChoseOne)
{
    fakes::TempFolder tmp;
    platform::QtPrinter printer(tmp.path());
    if (!printer.printer().printerName().isEmpty())
        GTEST_SKIP() << "a printer is set up on this machine";
    const auto print = [&](const std::string& line) {
        printer.printLine(line);
        const base::Status ended = printer.endDocument();
        EXPECT_TRUE(ended.ok()) << ended.error().message;
        return printer.lastPdf();
    };
    // Two documents in a row (within one second, as a quick second print is): two files.
    const std::string first = print("first");
    const std::string second = print("second");
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));

    // "Print to File" in the print dialog sets the file; the document goes there, each time.
    printer.printer().setOutputFileName(QString::fromStdString(tmp.file("chosen.pdf")));
    EXPECT_EQ(print("third"), tmp.file("chosen.pdf"));
    EXPECT_EQ(print("fourth"), tmp.file("chosen.pdf"));
    EXPECT_GT(std::filesystem::file_size(tmp.file("chosen.pdf")), 0u);
}

} // namespace

namespace {

// The pattern's quadrant colours at each quadrant's centre, within `tolerance` per channel.
void expectPattern(const QImage& image, int tolerance, const std::string& what)
{
    const int w = image.width();
    const int h = image.height();
    for (QPoint p : {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                     QPoint(3 * w / 4, 3 * h / 4)}) {
        const QRgb want = fixtures::quadrantColour(w, h, p.x(), p.y());
        const QRgb got = image.pixel(p);
        EXPECT_LE(std::abs(qRed(got) - qRed(want)), tolerance) << what << " at " << p.x() << "," << p.y();
        EXPECT_LE(std::abs(qGreen(got) - qGreen(want)), tolerance) << what;
        EXPECT_LE(std::abs(qBlue(got) - qBlue(want)), tolerance) << what;
    }
}

const QImage& imageOf(const ui::Picture& picture)
{
    return dynamic_cast<const ui::qt::QtPictureData&>(*picture.data()).image();
}

} // namespace

namespace {

// Writes one picture file of the wallpaper cases; false when it could not be written.
bool writeWallpaperCase(const std::string& name, const std::string& path)
{
    const QImage picture = fixtures::pattern(300, 200);
    const QString file = QString::fromStdString(path);
    const auto magick = [&](const std::string& options) {
        const std::string plain = path + ".plain.png";
        return picture.save(QString::fromStdString(plain), "PNG")
            && std::system(("convert '" + plain + "' " + options + " 'PNG24:" + path + "'").c_str()) == 0;
    };
    if (name == "opaque.png")
        return picture.save(file, "PNG");
    if (name == "alpha.png") {
        QImage alpha = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 300; ++x)
                alpha.setPixel(x, y, qRgba(10, 20, 30, x % 256));
        return alpha.save(file, "PNG");
    }
    if (name == "palette.png") {
        QImage palette = picture.convertToFormat(QImage::Format_Indexed8);
        palette.setColor(0, qRgba(0, 0, 0, 0));
        return palette.save(file, "PNG");
    }
    if (name == "grey.png")
        return picture.convertToFormat(QImage::Format_Grayscale8).save(file, "PNG");
    if (name == "deep.png")
        return picture.convertToFormat(QImage::Format_RGBA64).save(file, "PNG");
    if (name == "gamma.png")  // with the gAMA and cHRM chunks this writer adds
        return magick("");
    if (name == "interlaced.png")
        return magick("-interlace PNG");
    if (name == "baseline.jpg" || name == "progressive.jpg") {
        QImageWriter writer(file, "JPEG");
        writer.setProgressiveScanWrite(name == "progressive.jpg");
        return writer.write(picture);
    }
    if (name == "a.bmp")
        return picture.save(file, "BMP");
    if (name == "a.gif")
        return fixtures::writeGif(path, picture);
    if (name == "small.ico")
        return fixtures::pattern(64, 48).save(file, "ICO");
    return false;
}

// The pixels alone, as ARGB32: Qt's PNG reader also records the file's colour space, which
// nothing here draws by.
QByteArray pixelsOf(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(argb.constBits()), static_cast<int>(argb.sizeInBytes()));
}

} // namespace

TEST(QtPictureService, AWallpaperKeepsOnlyTheVisiblePartWithThePixelsOfTheWhole)
{
    fakes::TempFolder tmp;
    platform::QtPictureService pictures;
    const platform::PixelSize area{120, 90};
    for (const std::string name : {"opaque.png", "alpha.png", "palette.png", "grey.png", "deep.png", "gamma.png",
                                   "interlaced.png", "baseline.jpg", "progressive.jpg", "a.bmp", "a.gif",
                                   "small.ico"}) {
        const std::string path = tmp.file(name);
        ASSERT_TRUE(writeWallpaperCase(name, path)) << name;
        const auto whole = pictures.load(path);
        const auto visible = pictures.loadVisible(path, area);
        ASSERT_TRUE(whole.ok()) << name << ": " << whole.error().message;
        ASSERT_TRUE(visible.ok()) << name << ": " << visible.error().message;
        const QImage& all = imageOf(*whole);
        const QSize kept = all.size().boundedTo({area.width, area.height});
        EXPECT_EQ(imageOf(*visible).size(), kept) << name;
        EXPECT_EQ(visible->kind(), whole->kind()) << name;
        EXPECT_EQ(pixelsOf(imageOf(*visible)), pixelsOf(all.copy(QRect(QPoint(0, 0), kept))))
            << name << ": not the top-left of the whole picture";
    }
}

TEST(QtPictureService, AnEnormousPngWallpaperIsReadForItsVisibleRowsOnly)
{
    const std::string path = std::string(MIREL_PICTURE_FIXTURES) + "/wall-8000.png";
    platform::QtPictureService pictures;
    const auto visible = pictures.loadVisible(path, {1024, 768});
    ASSERT_TRUE(visible.ok()) << visible.error().message;
    const QImage& image = imageOf(*visible);
    EXPECT_EQ(image.size(), QSize(1024, 768));
    for (QPoint p : {QPoint(60, 30), QPoint(180, 30), QPoint(60, 90), QPoint(180, 90)})
        EXPECT_EQ(image.pixel(p), fixtures::quadrantColour(240, 120, p.x(), p.y()));
    EXPECT_EQ(image.pixel(1023, 767), qRgb(16, 96, 192));
    EXPECT_EQ(image.pixel(300, 10), qRgb(16, 96, 192));
}

TEST(QtPictureService, AWallpaperTheReaderMustDecodeWholeIsRefusedWhenThatIsTooLarge)
{
    fakes::TempFolder tmp;
    // A bitmap header claiming 8000 × 8000 pixels of 32 bits, and nothing more.
    std::string bitmap = "BM";
    const auto dword = [&bitmap](std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            bitmap += static_cast<char>((v >> shift) & 0xFF);
    };
    dword(54 + 8000u * 8000u * 4), dword(0), dword(54);
    dword(40), dword(8000), dword(8000), dword(1 | (32 << 16)), dword(0), dword(8000u * 8000u * 4);
    dword(2835), dword(2835), dword(0), dword(0);
    std::ofstream(tmp.file("huge.bmp"), std::ios::binary) << bitmap;
    // A JPEG read through its clip takes little, unless it is progressive: then libjpeg holds
    // the whole picture's coefficients.
    QImage photo(3000, 3000, QImage::Format_RGB32);
    photo.fill(qRgb(30, 60, 220));
    for (const bool progressive : {false, true}) {
        QImageWriter writer(QString::fromStdString(tmp.file(progressive ? "progressive.jpg" : "baseline.jpg")), "JPEG");
        writer.setProgressiveScanWrite(progressive);
        ASSERT_TRUE(writer.write(photo));
    }

    platform::QtPictureService pictures;
    const auto baseline = pictures.loadVisible(tmp.file("baseline.jpg"), {1024, 768});
    ASSERT_TRUE(baseline.ok()) << baseline.error().message;
    EXPECT_EQ(baseline->widthPixels(), 1024);
    for (const auto& [name, claimed] : {std::pair{"huge.bmp", "8000 × 8000"}, std::pair{"progressive.jpg", "3000 × 3000"}}) {
        const auto refused = pictures.loadVisible(tmp.file(name), {1024, 768});
        ASSERT_FALSE(refused.ok()) << name;
        EXPECT_EQ(refused.error().message, "cannot read the picture \"" + tmp.file(name) + "\": it claims " + claimed
                                               + " pixels, more than a wallpaper of this format may have here");
    }
}

TEST(QtPictureService, AnIconShowsItsLargestImageThatFitsTheView)
{
    fakes::TempFolder tmp;
    const std::string icon = tmp.file("four sizes.ico");
    ASSERT_EQ(std::system(("convert -size 16x16 xc:'#FF0000' -size 32x32 xc:'#00FF00' -size 48x48 xc:'#0000FF'"
                           " -size 256x256 xc:'#FFFF00' 'ICO:" + icon + "'").c_str()), 0);
    platform::QtPictureService pictures;
    const struct {
        platform::PixelSize view;
        int size;
        QRgb colour;
    } cases[] = {
        {{425, 377}, 256, qRgb(255, 255, 0)},  // the picture viewer's view
        {{47, 100}, 32, qRgb(0, 255, 0)},
        {{48, 48}, 48, qRgb(0, 0, 255)},
        {{10, 10}, 16, qRgb(255, 0, 0)},  // none fits: the smallest
    };
    for (const auto& c : cases) {
        const auto loaded = pictures.loadForView(icon, c.view);
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        EXPECT_EQ(loaded->widthPixels(), c.size) << c.view.width << " × " << c.view.height;
        EXPECT_EQ(imageOf(*loaded).pixel(c.size / 2, c.size / 2), c.colour) << c.size;
        EXPECT_EQ(loaded->kind(), ui::PictureKind::Icon);
    }
}

TEST(QtPictureService, ABitmapIsSavedAsThePictureShowsOnWhite)
{
    fakes::TempFolder tmp;
    // A red square on a transparent ground, and a half-transparent one, in a bitmap with an
    // alpha channel and a GIF with a transparent colour.
    const std::string draw = "-size 8x8 xc:none -fill '#FF0000' -draw 'rectangle 0,0 3,3'"
                             " -fill '#0000FF80' -draw 'rectangle 4,4 7,7'";
    ASSERT_EQ(std::system(("convert " + draw + " 'BMP:" + tmp.file("alpha.bmp") + "'").c_str()), 0);
    ASSERT_EQ(std::system(("convert -size 8x8 xc:none -fill '#FF0000' -draw 'rectangle 0,0 3,3' 'GIF:"
                           + tmp.file("clear.gif") + "'").c_str()), 0);
    platform::QtPictureService pictures;
    const struct {
        const char* file;
        QPoint clear;
        std::optional<QPoint> half;
    } cases[] = {
        {"alpha.bmp", {6, 1}, QPoint(5, 5)},
        {"clear.gif", {6, 6}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto loaded = pictures.load(tmp.file(c.file));
        ASSERT_TRUE(loaded.ok()) << c.file << ": " << loaded.error().message;
        ASSERT_EQ(qAlpha(imageOf(*loaded).pixel(c.clear)), 0) << c.file << " has no transparent pixel to save";
        const std::string saved = tmp.file(std::string(c.file) + " saved.bmp");
        ASSERT_TRUE(pictures.save(*loaded, saved).ok());
        const auto again = pictures.load(saved);
        ASSERT_TRUE(again.ok());
        const QImage& back = imageOf(*again);
        EXPECT_EQ(again->kind(), ui::PictureKind::Bitmap);
        EXPECT_EQ(back.pixel(1, 1), qRgb(255, 0, 0)) << c.file;
        EXPECT_EQ(back.pixel(c.clear), qRgb(255, 255, 255)) << c.file << ": a transparent pixel is not white";
        if (c.half) {
            const QRgb half = back.pixel(*c.half);
            EXPECT_NEAR(qRed(half), 127, 2) << c.file;
            EXPECT_NEAR(qBlue(half), 255, 1) << c.file;
        }
    }
}

TEST(RealPictures, FixturesDecodeWithTheirPixelsAndSaveBackWhole)
{
    const std::string folder = MIREL_PICTURE_FIXTURES;
    fakes::TempFolder out;
    platform::QtPictureService pictures;
    struct Case {
        const char* name;
        QSize size;
        int tolerance;  // JPEG is lossy
        ui::PictureKind savedAs;
    };
    const Case cases[] = {
        {"pattern.bmp", {640, 480}, 0, ui::PictureKind::Bitmap},
        {"pattern.jpg", {640, 480}, 12, ui::PictureKind::Bitmap},
        {"pattern.gif", {120, 90}, 0, ui::PictureKind::Bitmap},
        {"pattern.png", {640, 480}, 0, ui::PictureKind::Bitmap},
        {"pattern.ico", {32, 32}, 0, ui::PictureKind::Icon},
        {"pattern.cur", {32, 32}, 0, ui::PictureKind::Icon},
    };
    for (const Case& c : cases) {
        const auto loaded = pictures.load(folder + "/" + c.name);
        ASSERT_TRUE(loaded.ok()) << c.name << ": " << loaded.error().message;
        const QImage& image = imageOf(*loaded);
        EXPECT_EQ(image.size(), c.size) << c.name;
        expectPattern(image, c.tolerance, c.name);

        // Saved back under a name without an extension: the kind follows the source.
        const std::string target = out.file(std::string(c.name) + " copy");
        ASSERT_TRUE(pictures.save(*loaded, target).ok()) << c.name;
        const auto again = pictures.load(target);
        ASSERT_TRUE(again.ok()) << c.name;
        EXPECT_EQ(again->kind(), c.savedAs) << c.name;
        const QImage& back = imageOf(*again);
        EXPECT_EQ(back.size(), c.size) << c.name;
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
                  image.convertToFormat(QImage::Format_RGB32)) << c.name << " saved whole";
    }
}

TEST(RealPictures, FilesThatCannotBeShownGiveAShortReasonAndNoPicture)
{
    const std::string folder = MIREL_PICTURE_FIXTURES;
    platform::QtPictureService pictures;
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"old.mag", "not a bitmap, JPEG, GIF, PNG, icon or cursor file"},
        {"notes.bmp", ""},
        {"damaged.jpg", ""},
        {"huge.png", "20000 × 20000"},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.name;
        const auto loaded = pictures.load(path);
        ASSERT_FALSE(loaded.ok()) << c.name;
        const std::string& message = loaded.error().message;
        EXPECT_NE(message.find("\"" + path + "\": "), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}
