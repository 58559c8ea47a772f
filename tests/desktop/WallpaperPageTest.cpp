// The wallpaper page on both screens, on fake services: what each row's register and clear
// write, the confirmation messages, browsing, and a write that fails.
#include "settings/Settings.h"
#include "shell/desktop/FailureNote.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/startup/StartupTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace desktop::testing {
namespace {

using startuptest::readBytes;
using startuptest::writeBytes;

struct Row {
    const char* register_;
    const char* clear;
    const char* box;
    const char* file;
    const char* subject;
};

const Row kRows[] = {
    {"ptou1", "clsc1", "Text2", "\\sys\\sysbgf1.misys", "Screen 1"},
    {"ptou2", "clsc2", "Text3", "\\sys\\sysbgf2.misys", "Screen 2"},
    {"ptou3", "clabg1", "Text4", "\\sys\\sysbgab1.misys", "Active Screen 1"},
    {"ptou4", "clabg2", "Text5", "\\sys\\sysbgab2.misys", "Active Screen 2"},
    {"ptou5", "clpb", "Text6", "\\sys\\sysbgp.misys", "P-ber"},
};

class WallpaperPageTest : public Desktop {
protected:
    void openWallpaperPage(ScreenId id)
    {
        screen(id).form().show();
        ASSERT_TRUE(at(id, "menubt").click());
        ASSERT_TRUE(at(id, "link5").click());
        ASSERT_TRUE(at(id, "milink1").click());
        ASSERT_TRUE(at(id, "kabem").isShowing());
    }
    const char* okButton(ScreenId id) { return id == ScreenId::One ? "kabok" : "kabokl"; }
};

TEST_F(WallpaperPageTest, RegisterAndClearWriteTheRowsFileAndSaySo)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        openWallpaperPage(id);
        for (const Row& r : kRows) {
            const std::string picture = std::string("/home/u/my pictures/") + r.subject + ", \"best\".jpg";
            at(id, r.box).type(picture);
            ASSERT_TRUE(at(id, r.register_).click());
            EXPECT_EQ(readBytes(fake.path(r.file)),
                      "\"1\",\"/home/u/my pictures/" + std::string(r.subject) + ", \"\"best\"\".jpg\"\r\n")
                << screenName(id) << " " << r.register_;
            EXPECT_TRUE(at(id, "kke").isShowing());
            EXPECT_EQ(at(id, "kkr").caption(), std::string(r.subject) + " を登録しました");

            ASSERT_TRUE(at(id, r.clear).click());
            EXPECT_EQ(readBytes(fake.path(r.file)), "\"0\",\"no path\"\r\n") << r.clear;
            EXPECT_EQ(at(id, "kkr").caption(), std::string(r.subject) + " を消去しました");
            EXPECT_EQ(at(id, r.box).text(), picture) << "clearing leaves the box alone";
        }
        // An empty box is registered as it stands; the box never closed between the writes.
        at(id, "Text2").type("");
        ASSERT_TRUE(at(id, "ptou1").click());
        EXPECT_EQ(readBytes(fake.path("\\sys\\sysbgf1.misys")), "\"1\",\"\"\r\n");
        ASSERT_TRUE(at(id, okButton(id)).click());
        EXPECT_FALSE(at(id, "kke").isVisible());
    }
}

TEST_F(WallpaperPageTest, OtherScreensPageWritesTheSameFileAndNothingOnScreenChanges)
{
    at(ScreenId::One, "Text2").setText("/old/one.bmp");
    const ui::Picture before = at(ScreenId::One, "Text2").form().surface().picture();
    openWallpaperPage(ScreenId::Two);
    at(ScreenId::Two, "Text2").type("/new/one.bmp");
    ASSERT_TRUE(at(ScreenId::Two, "ptou1").click());
    EXPECT_EQ(readBytes(fake.path("\\sys\\sysbgf1.misys")), "\"1\",\"/new/one.bmp\"\r\n");
    EXPECT_EQ(at(ScreenId::One, "Text2").text(), "/old/one.bmp");
    EXPECT_TRUE(at(ScreenId::One, "Text2").form().surface().picture() == before);
    EXPECT_TRUE(fake.pictures.loads().empty()) << "pictures are loaded only at the next start";
}

TEST_F(WallpaperPageTest, BrowsePutsTheChosenPathInTheBoxAndCancelKeepsIt)
{
    openWallpaperPage(ScreenId::One);
    fake.dialogs.choosePath("/home/u/Pictures/sea.jpeg");
    ASSERT_TRUE(at(ScreenId::One, "psan4").click());
    const fakes::ShownDialog& shown = fake.dialogs.lastShown();
    EXPECT_EQ(shown.kind, platform::DialogKind::Open);
    EXPECT_EQ(shown.settings.filter, "bmp(*.bmp)|*.bmp|jpg(*.jpg)|*.jpg|jpeg(*.jpeg)|*.jpeg|all(*.*)|*.*|");
    EXPECT_EQ(at(ScreenId::One, "Text5").text(), "/home/u/Pictures/sea.jpeg");

    fake.dialogs.cancel();
    ASSERT_TRUE(at(ScreenId::One, "psan4").click());
    EXPECT_EQ(at(ScreenId::One, "Text5").text(), "/home/u/Pictures/sea.jpeg");
    EXPECT_FALSE(at(ScreenId::One, "kke").isVisible());
    EXPECT_FALSE(std::ifstream(fake.path("\\sys\\sysbgab2.misys")).good()) << "browsing writes nothing";
}

TEST_F(WallpaperPageTest, FailedWriteKeepsTheOldFileAndShowsNoMessage)
{
    openWallpaperPage(ScreenId::One);
    writeBytes(fake.path("\\sys\\sysbgp.misys"), "\"1\",\"/old/bar.bmp\"\r\n");
    at(ScreenId::One, "Text6").type("/pictures/😀.bmp");  // CP932 has no code for it

    ASSERT_TRUE(at(ScreenId::One, "ptou5").click());
    const std::vector<std::string> reported = fake.failures.take();
    EXPECT_EQ(readBytes(fake.path("\\sys\\sysbgp.misys")), "\"1\",\"/old/bar.bmp\"\r\n");
    EXPECT_FALSE(at(ScreenId::One, "kke").isVisible());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("P-ber wallpaper was not registered"), std::string::npos) << reported[0];
    ASSERT_NE(one().failureNote(), nullptr);
    EXPECT_TRUE(one().failureNote()->isShowing());
    EXPECT_NE(one().failureNote()->message().find("P-ber wallpaper was not registered"), std::string::npos);
}

} // namespace
} // namespace desktop::testing
