// The pieces of the renderer that are plain functions: input numbers, text line ends, fonts,
// the built-in pictures, the real clock and the display's scale.
#include "ui/qt/BuiltinPictures.h"
#include "ui/qt/DisplayScale.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Input.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/QtClock.h"

#include <QBitmap>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ui::qt;

// Buttons map to bit values (left 1, right 2, middle 4), so a set of buttons is their sum, here 3.
// Shift plus Alt gives 5.
TEST(InputNumbers, ButtonsShiftAndKeysUseTheClassicValues)
{
    EXPECT_EQ(classicButton(Qt::LeftButton), 1);
    EXPECT_EQ(classicButton(Qt::RightButton), 2);
    EXPECT_EQ(classicButton(Qt::MiddleButton), 4);
    EXPECT_EQ(classicButton(Qt::BackButton), 0);
    EXPECT_EQ(classicButtons(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(classicShift(Qt::ShiftModifier | Qt::AltModifier), 5);

    // Letters and digits map to their ASCII codes. Return and Enter both give 13, and an unknown
    // key gives 0.
    const std::pair<int, int> keys[] = {
        {Qt::Key_A, 65}, {Qt::Key_Z, 90}, {Qt::Key_0, 48}, {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27}, {Qt::Key_Left, 37}, {Qt::Key_Right, 39},
        {Qt::Key_Down, 40}, {Qt::Key_F1, 112}, {Qt::Key_Delete, 46}, {Qt::Key_Space, 32},
        {Qt::Key_Backspace, 8}, {Qt::Key_unknown, 0},
    };
    for (auto [qt, vk] : keys)
        EXPECT_EQ(virtualKey(qt), vk) << "Qt key " << qt;
}

// The largest factor that fits both sides; a display too small in either direction, or exactly
// the stage, is not scaled at all (scaling down would hide that the desktop does not fit).
TEST(DisplayScale, TheStageFitsBothSidesOfTheDisplay)
{
    // Worked example for 1920 × 1080: the width allows 1920 / 1024 = 1.875 and the height 1080 /
    // 768 = 1.40625, so the smaller, 1.40625, is used. 1280 × 720 is too short, so it stays at
    // 1.0.
    const struct {
        int width, height;
        double scale;
    } cases[] = {
        {1024, 768, 1.0},      {1920, 1080, 1.40625}, {2048, 1536, 2.0},  {2560, 1440, 1.875},
        {1280, 1024, 1.25},    {3840, 2160, 2.8125},  {3840, 1080, 1.40625}, {1280, 720, 1.0},
        {800, 600, 1.0},       {1024, 900, 1.0},      {1100, 769, 1025.0 / 1024}, {1366, 769, 1025.0 / 1024},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(stageScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

// On several monitors the desktop goes on the primary one, else the first; the X screen, which
// spans them all, counts only where the server lists no monitors.
TEST(DisplayScale, TheStageGoesOnThePrimaryMonitor)
{
    const QRect top(0, 0, 1920, 1080), below(0, 1080, 1920, 1080);
    const QRect stacked(0, 0, 1920, 2160);
    const struct {
        const char* what;
        QRect screen;
        std::vector<Monitor> monitors;
        QRect area;
        double factor;
    } cases[] = {
        {"no monitors listed", stacked, {}, stacked, 1.875},
        {"one monitor", QRect(0, 0, 2048, 1536), {{QRect(0, 0, 2048, 1536), false}}, QRect(0, 0, 2048, 1536), 2.0},
        {"stacked, the upper primary", stacked, {{top, true}, {below, false}}, top, 1.40625},
        {"stacked, the lower primary", stacked, {{top, false}, {below, true}}, below, 1.40625},
        {"none primary: the first", stacked, {{below, false}, {top, false}, {stacked, false}}, below, 1.40625},
        {"side by side, of different sizes", QRect(0, 0, 4480, 1440),
         {{QRect(0, 0, 2560, 1440), false}, {QRect(2560, 0, 1920, 1080), true}}, QRect(2560, 0, 1920, 1080), 1.40625},
        {"a primary smaller than the stage", QRect(0, 0, 3584, 1080),
         {{QRect(0, 0, 2560, 1080), false}, {QRect(2560, 0, 1024, 600), true}}, QRect(2560, 0, 1024, 600), 1.0},
        {"an empty primary", stacked, {{QRect(0, 0, 0, 0), true}, {below, false}}, below, 1.40625},
    };
    // The factor comes from the chosen area alone. The whole stacked screen, 1920 × 2160, gets
    // 1.875 from its width. A primary monitor of zero size is passed over for the next one listed.
    for (const auto& c : cases) {
        const StagePlace place = placeStage(XDisplay{c.screen, c.monitors});
        EXPECT_EQ(place.area, c.area) << c.what;
        EXPECT_DOUBLE_EQ(place.factor, c.factor) << c.what;
    }
}

TEST(InputText, MultiLineBoxesKeepCrLfInTheModel)
{
    // For multi-line boxes, CR LF and a lone CR each become LF in the widget. Single-line text is
    // passed through unchanged.
    EXPECT_EQ(widgetText("a\r\nb\r\n", true), QStringLiteral("a\nb\n"));
    // A lone CR breaks a line too; a lone LF stays a break; nothing else moves.
    EXPECT_EQ(widgetText("a\rb\r\r\nc\nd\r", true), QStringLiteral("a\nb\n\nc\nd\n"));
    EXPECT_EQ(widgetText("\r\n\r日本\r\n", true), QString::fromUtf8("\n\n日本\n"));
    EXPECT_EQ(widgetText("a\rb", false), QStringLiteral("a\rb"));
    EXPECT_EQ(modelText(QStringLiteral("a\nb\n"), true), "a\r\nb\r\n");
    // modelText writes LF back as CR LF, so a round trip returns the original model text.
    EXPECT_EQ(modelText(widgetText("x\r\ny", true), true), "x\r\ny");
    // A backslash after a multibyte character comes through unchanged.
    EXPECT_EQ(widgetText("ソ\\", false), QString::fromUtf8("ソ\\"));
}

TEST(InputText, NegativeTwipsRoundDownToWholePixels)
{
    // Twips go to pixels at 15 to one, rounded toward minus infinity: 14 gives 0, −1 gives −1, −16
    // gives −2.
    EXPECT_EQ(pixelsFloor(0), 0);
    EXPECT_EQ(pixelsFloor(14), 0);
    EXPECT_EQ(pixelsFloor(15), 1);
    EXPECT_EQ(pixelsFloor(-1), -1);
    EXPECT_EQ(pixelsFloor(-15), -1);
    EXPECT_EQ(pixelsFloor(-16), -2);
}

TEST(Fonts, SystemNamesMapOntoHostFamiliesThatExist)
{
    struct Case {
        const char* name;
        bool bold;
        const char* family;
    };
    const Case cases[] = {
        {"ＭＳ Ｐゴシック", false, "IPAPGothic"},
        {"ＭＳ ゴシック", false, "IPAGothic"},
        {"OCR A Extended", false, "OCRA"},
        {"OCR A Extended", true, "OCRABold"},
        {"Times New Roman", true, "Liberation Serif"},
        {"Lucida Console", false, "Liberation Mono"},
        {"Westminster", true, "OCRABold"},
        {"Tempus Sans ITC", true, "Comic Neue"},
    };
    for (const Case& c : cases) {
        // Bold can pick a different family, as it does for OCR A. A name with no mapping, such as
        // Arial, is returned as it is.
        EXPECT_EQ(hostFamily(c.name, c.bold), QString::fromUtf8(c.family)) << c.name;
        // The host really has it: the matched font is the one asked for.
        const QFontInfo info(toQFont(ui::Font{c.name, 12, c.bold}));
        EXPECT_EQ(info.family(), QString::fromUtf8(c.family)) << c.name;
    }
    EXPECT_EQ(hostFamily("Arial", false), QStringLiteral("Arial"));
}

TEST(Fonts, OcrCaptionsFitTheirButtons)
{
    // The longest captions of the taskbar and the menus, in the pixels their labels give the
    // text inside a single border.
    const std::pair<const char*, int> captions[] = {
        {"HTMLeditor", 1935 / 15 - 2}, {"mi-browser", 1935 / 15 - 2},
        {"shutdown Windows", 3855 / 15 - 2}};
    // The room is the label width in pixels less 2, one pixel of border each side: 1935 / 15 − 2 =
    // 127.
    const QFontMetrics metrics(toQFont(ui::Font{"OCR A Extended", 14.25, true}));
    for (auto [caption, room] : captions)
        EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(caption)), room) << caption;
    const QFontMetrics title(toQFont(ui::Font{"OCR A Extended", 36, true}));
    EXPECT_LE(title.horizontalAdvance(QStringLiteral("Mirel screen saver")), 8655 / 15);
}

TEST(Fonts, PointSizesBecomePixelsAt96Dpi)
{
    // Pixels are points × 96 / 72: 9 gives 12, 11.25 gives 15, and 14.25 gives 19.
    EXPECT_EQ(pointsToPixels(9), 12);
    EXPECT_EQ(pointsToPixels(11.25), 15);
    EXPECT_EQ(pointsToPixels(14.25), 19);
    EXPECT_EQ(pointsToPixels(18), 24);
    EXPECT_EQ(toQFont(ui::Font{"Times New Roman", 18, true}).pixelSize(), 24);
}

TEST(Pictures, BuiltinPicturesAreDrawnAtTheirSizes)
{
    const std::tuple<const char*, int, int> sizes[] = {
        {"close", 25, 25}, {"arrowLeft", 20, 20}, {"arrowRight", 20, 20}, {"logo", 290, 94}};
    for (auto [name, w, h] : sizes) {
        // Each built-in picture is drawn at the size it is made with.
        const QImage image = imageOf(ui::BuiltinPicture::make(name, w, h));
        EXPECT_EQ(image.size(), QSize(w, h)) << name;
    }
    // The arrows differ: the left one has ink where the right one is empty.
    const QImage left = drawArrowPicture(Qt::LeftArrow);
    const QImage right = drawArrowPicture(Qt::RightArrow);
    // The same pixel, (14, 5), is inked in the left arrow and clear in the right one.
    EXPECT_GT(qAlpha(left.pixel(14, 5)), 128);
    EXPECT_LT(qAlpha(right.pixel(14, 5)), 128);
    // An unknown name and an empty Picture both give a null image.
    EXPECT_TRUE(imageOf(ui::BuiltinPicture::make("nonesuch", 1, 1)).isNull());
    EXPECT_TRUE(imageOf(ui::Picture()).isNull());
}

TEST(Pictures, RegisteredAndLoadedPicturesReachTheRenderer)
{
    QImage red(3, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The lambda holds its own copy of the image, so the registered picture does not depend on the
    // local variable.
    registerBuiltinPicture("testRed", [red] { return red; });
    EXPECT_EQ(imageOf(ui::BuiltinPicture::make("testRed", 3, 2)).pixel(0, 0), QColor(Qt::red).rgb());

    // The picture keeps its image, its kind, its source path and its hot spot, and cursorOf builds
    // the cursor from them. An empty picture gives the arrow cursor.
    const ui::Picture loaded = QtPictureData::make(red, ui::PictureKind::Cursor, "/p/defl.cur",
                                                   QPoint(1, 1));
    EXPECT_EQ(loaded.widthPixels(), 3);
    EXPECT_EQ(loaded.kind(), ui::PictureKind::Cursor);
    EXPECT_EQ(loaded.source(), "/p/defl.cur");
    const QCursor cursor = cursorOf(loaded);
    EXPECT_EQ(cursor.hotSpot(), QPoint(1, 1));
    EXPECT_EQ(cursor.pixmap().size(), QSize(3, 2));
    EXPECT_EQ(cursorOf(ui::Picture()).shape(), Qt::ArrowCursor);
}

TEST(QtClock, TimersTickUntilStoppedEvenFromTheirOwnTick)
{
    QtClock clock;
    int ticks = 0;
    ui::TimerId id = 0;
    id = clock.startTimer(5, [&] {
        if (++ticks == 3)
            clock.stopTimer(id);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    // A further 30 ms, room for several 5 ms intervals, shows that nothing fired after the stop.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(clock.activeTimers(), 0u);

    const ui::LocalTime now = clock.now();
    EXPECT_GE(now.year, 2020);
    const auto before = clock.elapsedMs();
    // elapsedMs is checked to have advanced by at least the time waited.
    QTest::qWait(10);
    EXPECT_GE(clock.elapsedMs(), before + 10);
}

} // namespace
