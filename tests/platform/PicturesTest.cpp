// Pictures: files of every kind written by the test with QImage (and a cursor made from an
// icon's bytes), loaded, then saved as a bitmap or an icon; plus the print and dialog pieces
// that work without a person.
#include "ui/qt/Pictures.h"
#include "shell/platform/QtDialogService.h"
#include "shell/platform/QtPictureService.h"
#include "shell/platform/QtPrinter.h"
#include "tests/support/TempFolder.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixel(1, 1, qRgb(255, 0, 0));
    return image;
}

// Qt writes no GIF: a plain one by hand, two colours, every pixel the first. Each pixel code
// follows a clear code, so the codes stay three bits wide.
void writeGif(const std::string& path, int width, int height)
{
    std::string bytes = "GIF89a";
    auto word = [&bytes](int v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>(v >> 8);
    };
    word(width);
    word(height);
    bytes += std::string("\x80\0\0", 3);                 // a global table of two colours
    bytes += std::string("\xFF\xFF\xFF\0\0\0", 6);
    bytes += ',';
    word(0);
    word(0);
    word(width);
    word(height);
    bytes += '\0';
    bytes += '\2';  // minimum code size
    std::string data;
    unsigned bits = 0;
    int count = 0;
    auto code = [&](unsigned c) {
        bits |= c << count;
        count += 3;
        while (count >= 8) {
            data += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < width * height; ++i) {
        code(4);
        code(0);
    }
    code(5);
    if (count > 0)
        data += static_cast<char>(bits & 0xFF);
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        bytes += static_cast<char>(block.size());
        bytes += block;
    }
    bytes += std::string("\0;", 2);
    std::ofstream(path, std::ios::binary) << bytes;
}

// An icon file turned into a cursor: type 2 and a hotspot in the entry's plane/bit fields.
void writeCursor(const std::string& path, int width, int height, int hotX, int hotY)
{
    QByteArray bytes;
    {
        QFile ico(QString::fromStdString(path + ".ico"));
        ASSERT_TRUE(ico.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sample(width, height).save(&ico, "ICO"));
    }
    QFile ico(QString::fromStdString(path + ".ico"));
    ASSERT_TRUE(ico.open(QIODevice::ReadOnly));
    bytes = ico.readAll();
    bytes[2] = 2;
    bytes[10] = static_cast<char>(hotX);
    bytes[11] = 0;
    bytes[12] = static_cast<char>(hotY);
    bytes[13] = 0;
    QFile cur(QString::fromStdString(path));
    ASSERT_TRUE(cur.open(QIODevice::WriteOnly));
    cur.write(bytes);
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
    EXPECT_FALSE(pictures.load(tmp.path()).ok());  // a folder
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
