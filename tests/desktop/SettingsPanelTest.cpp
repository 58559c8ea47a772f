#include "shell/desktop/SettingsPanel.h"
#include "tests/desktop/BareScreen.h"
#include "tests/support/FakeServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using desktop::ScreenId;

const std::vector<std::string> kPages = {"kabem", "userj", "lant", "sonota"};

class SettingsPanelTest : public ::testing::Test {
protected:
    fakes::FakeServices fake;
    std::unique_ptr<ui::Form> one = prefs_test::bareScreen(fake.app, ScreenId::One);
    std::unique_ptr<ui::Form> two = prefs_test::bareScreen(fake.app, ScreenId::Two);
    desktop::SettingsPanel panelOne{*one, ScreenId::One, fake.services()};
    desktop::SettingsPanel panelTwo{*two, ScreenId::Two, fake.services()};

    ui::Form& screen(ScreenId id) { return id == ScreenId::One ? *one : *two; }

    void SetUp() override
    {
        one->get("Picture7").show();
        two->get("Picture7").show();
    }

    static std::vector<std::string> pagesInView(const ui::Form& form)
    {
        std::vector<std::string> shown;
        for (const std::string& page : kPages)
            if (form.get(page).isVisible())
                shown.push_back(page);
        return shown;
    }
};

TEST_F(SettingsPanelTest, EachScreenStartsOnItsOwnPage)
{
    EXPECT_EQ(pagesInView(*one), std::vector<std::string>{"lant"});
    EXPECT_EQ(one->get("connam").caption(), "ランチャー設定");
    EXPECT_EQ(pagesInView(*two), std::vector<std::string>{"kabem"});
    EXPECT_EQ(two->get("connam").caption(), "壁紙設定");
}

TEST_F(SettingsPanelTest, SelectorBringsItsPageIntoViewUnderItsHeading)
{
    struct Case {
        const char* selector;
        const char* selectorCaption;
        const char* page;
        const char* heading;
    };
    // The launcher selector has an ASCII hyphen; its heading has the long-vowel mark.
    const Case cases[] = {
        {"milink1", "壁紙設定", "kabem", "壁紙設定"},
        {"milink2", "ユーザー情報", "userj", "ユーザー情報"},
        {"milink3", "ランチャ-設定", "lant", "ランチャー設定"},
        {"milink5", "その他", "sonota", "その他"},
    };
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        ui::Form& form = screen(id);
        ui::Control& panel = form.get("Picture7");
        const ui::Rect panelPlace = panel.rect();
        // From every page to every page, the same selector twice included.
        for (const Case& from : cases) {
            for (const Case& to : cases) {
                SCOPED_TRACE(form.name() + ": " + from.selector + " then " + to.selector);
                ASSERT_TRUE(form.get(from.selector).click());
                ASSERT_TRUE(form.get(to.selector).click());
                EXPECT_EQ(form.get(to.selector).caption(), to.selectorCaption);
                EXPECT_EQ(form.get("connam").caption(), to.heading);
                EXPECT_EQ(pagesInView(form), std::vector<std::string>{to.page});
                EXPECT_EQ(panel.rect(), panelPlace);
            }
        }
    }
}

TEST_F(SettingsPanelTest, SwitchingAPageLeavesTheOtherScreenAndThePagesContentsAlone)
{
    one->get("Text13").type("/usr/bin/gimp");
    one->get("milink5").click();
    one->get("milink3").click();
    EXPECT_EQ(one->get("Text13").text(), "/usr/bin/gimp");
    EXPECT_EQ(pagesInView(*two), std::vector<std::string>{"kabem"});
}

TEST_F(SettingsPanelTest, WindowStateListStartsDisabledWithEachScreensCaptionsAndWidths)
{
    struct Entry {
        const char* name;
        const char* captionTwo;  // where Screen 2 differs
        int top;
    };
    const Entry entries[] = {{"chk1", "shutdown", 480},   {"chk2", "info", 960},
                             {"chk3", "mi-note", 1440},   {"chk4", "launcher", 1920},
                             {"chk5", "Win softs", 2400}, {"chk6", "mi-browser", 2880},
                             {"chk8", "HTML editor", 3360}, {"chk9", "pic viewer", 3840},
                             {"chk10", "sound tester", 4320}};
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        ui::Form& form = screen(id);
        for (const Entry& e : entries) {
            SCOPED_TRACE(form.name() + " " + e.name);
            const ui::Control& entry = form.get(e.name);
            EXPECT_EQ(entry.parent(), &form.get("userj"));
            EXPECT_FALSE(entry.isEnabled());
            EXPECT_EQ(entry.rect(), (ui::Rect{120, e.top, id == ScreenId::One ? 2295 : 2415, 375}));
            const std::string screenOneCaption = e.name == std::string("chk9") ? "picture viewer" : e.captionTwo;
            EXPECT_EQ(entry.caption(), id == ScreenId::One ? screenOneCaption : std::string(e.captionTwo));
        }
        EXPECT_EQ(form.find("chk7"), nullptr);
        EXPECT_EQ(form.get("usrj1").parent(), &form.get("userj"));
        EXPECT_EQ(form.get("usrj2").parent(), &form.get("userj"));
    }
}

TEST_F(SettingsPanelTest, StartUpFilledBoxesSitOnTheirPages)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        ui::Form& form = screen(id);
        for (int n = 2; n <= 6; ++n)
            EXPECT_EQ(form.get("Text" + std::to_string(n)).parent(), &form.get("kabem"));
        for (int n = 7; n <= 18; ++n)
            EXPECT_EQ(form.get("Text" + std::to_string(n)).parent(), &form.get("lant"));
        EXPECT_EQ(form.get("Text2").rect(), (ui::Rect{120, 480, 5535, 270}));
        EXPECT_EQ(form.get("Text12").rect(), (ui::Rect{120, 4320, 1095, 270}));
        EXPECT_EQ(form.get("Text18").rect(), (ui::Rect{1320, 4320, 4335, 270}));
    }
}

// --- other settings: logo and taskbar ---------------------------------------------------

TEST_F(SettingsPanelTest, LogoOptionShowsAndHidesThisScreensLogoOnly)
{
    one->get("milink5").click();
    ASSERT_TRUE(one->get("logon").click());
    EXPECT_TRUE(one->get("logo").isVisible());
    EXPECT_FALSE(two->get("logo").isVisible());
    ASSERT_TRUE(one->get("logoff").click());
    EXPECT_FALSE(one->get("logo").isVisible());
}

TEST_F(SettingsPanelTest, TaskbarOptionMovesTaskbarAndMenuOfThisScreenOnly)
{
    struct Case {
        ScreenId screen;
        const char* button;
        ui::Point taskbar;
        ui::Point menu;
    };
    const Case cases[] = {
        {ScreenId::One, "tasku", {0, 0}, {13080, 1170}},
        {ScreenId::One, "tasks", {0, 10440}, {13080, 7440}},
        {ScreenId::Two, "tasku", {0, 0}, {13080, 1170}},
        {ScreenId::Two, "tasks", {0, 10440}, {13080, 7920}},
    };
    for (const Case& c : cases) {
        fakes::FakeServices fresh;
        auto form = prefs_test::bareScreen(fresh.app, c.screen);
        auto other = prefs_test::bareScreen(fresh.app, c.screen == ScreenId::One ? ScreenId::Two : ScreenId::One);
        desktop::SettingsPanel panel(*form, c.screen, fresh.services());
        desktop::SettingsPanel otherPanel(*other, c.screen == ScreenId::One ? ScreenId::Two : ScreenId::One,
                                          fresh.services());
        form->get("Picture7").show();
        form->get("milink5").click();
        const ui::Size barSize{form->get("Picture1").width(), form->get("Picture1").height()};
        const ui::Size menuSize{form->get("menuber").width(), form->get("menuber").height()};
        const ui::Rect otherBar = other->get("Picture1").rect();
        const ui::Rect otherMenu = other->get("menuber").rect();

        SCOPED_TRACE(form->name() + " " + c.button);
        ASSERT_TRUE(form->get(c.button).click());
        const ui::Control& bar = form->get("Picture1");
        const ui::Control& menu = form->get("menuber");
        EXPECT_EQ(bar.rect(), (ui::Rect{c.taskbar.x, c.taskbar.y, barSize.width, barSize.height}));
        EXPECT_EQ(menu.rect(), (ui::Rect{c.menu.x, c.menu.y, menuSize.width, menuSize.height}));
        EXPECT_FALSE(menu.isVisible()) << "the menu panel is moved, not shown";
        EXPECT_EQ(other->get("Picture1").rect(), otherBar);
        EXPECT_EQ(other->get("menuber").rect(), otherMenu);
    }
}

TEST_F(SettingsPanelTest, MenuPanelMeetsTheTaskbarEdgeOnBothScreens)
{
    // Top: the menu's top edge lies 20 twips above the taskbar's lower edge. Bottom: its lower
    // edge lies 15 twips below the taskbar's top edge, on both screens.
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        ui::Form& form = screen(id);
        form.get("milink5").click();
        form.get("tasku").click();
        EXPECT_EQ(form.get("Picture1").rect().bottom() - form.get("menuber").top(), 20);
        form.get("tasks").click();
        EXPECT_EQ(form.get("menuber").rect().bottom() - form.get("Picture1").top(), 15);
    }
}

// --- other settings: messenger start-up option ------------------------------------------

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SettingsPanelTest, MessengerOptionRewritesTheMessageFileAndErasesTheMessage)
{
    struct Case {
        ScreenId screen;
        const char* button;
        const char* bytes;
    };
    const Case cases[] = {
        {ScreenId::One, "kido", "\"\",1\r\n"},
        {ScreenId::One, "nkido", "\"\",0\r\n"},
        {ScreenId::Two, "kido", "\"\",1\r\n"},
        {ScreenId::Two, "nkido", "\"\",0\r\n"},
    };
    const std::string messageFile = fake.path("\\sys\\mes.misys");
    for (const Case& c : cases) {
        SCOPED_TRACE(screen(c.screen).name() + " " + c.button);
        std::ofstream(messageFile, std::ios::binary) << "\"see you, tomorrow\",0\r\n";
        screen(c.screen).get("milink5").click();
        ASSERT_TRUE(screen(c.screen).get(c.button).click());
        EXPECT_EQ(readBytes(messageFile), c.bytes);
    }
}

TEST_F(SettingsPanelTest, MessengerOptionThatCannotWriteSaysWhereInOneLine)
{
    // A folder where the message file should be: no write can replace it.
    const std::string messageFile = fake.path("\\sys\\mes.misys");
    std::filesystem::create_directory(messageFile);
    one->get("milink5").click();

    testing::internal::CaptureStderr();
    ASSERT_TRUE(one->get("nkido").click());
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(err.rfind("mirel: the messenger start-up choice was not saved: ", 0), 0u) << err;
    EXPECT_NE(err.find(messageFile), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_TRUE(std::filesystem::is_directory(messageFile));
}

// --- other settings: tool links --------------------------------------------------------

TEST_F(SettingsPanelTest, ToolLinksStartTheirHostProgramsAndLeaveThePageOpen)
{
    const std::pair<const char*, const char*> links[] = {
        {"clink1", R"(c:\windows\control.exe)"},   {"clink2", R"(c:\windows\Scandskw.exe)"},
        {"clink3", R"(c:\windows\defrag.exe)"},    {"clink4", R"(c:\windows\Cleanmgr.exe)"},
        {"clink5", R"(c:\windows\drwatson.exe)"},  {"clink7", R"(c:\windows\regedit.exe)"},
        {"clink8", R"(c:\windows\telnet.exe)"},    {"clink9", R"(c:\windows\winfile.exe)"},
        {"clink10", R"(c:\windows\tuneup.exe)"},   {"clink11", R"(c:\windows\dialer.exe)"},
        {"clink12", R"(c:\windows\winpopup.exe)"},
    };
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        ui::Form& form = screen(id);
        form.get("milink5").click();
        std::vector<std::string> expected(fake.programs.started());
        for (const auto& [name, path] : links) {
            EXPECT_TRUE(form.get(name).click()) << name;
            expected.push_back(path);
        }
        EXPECT_EQ(fake.programs.started(), expected);
        EXPECT_TRUE(form.get("sonota").isShowing());
        EXPECT_EQ(form.find("clink6"), nullptr);
    }
}

TEST_F(SettingsPanelTest, ToolLinkThatCannotStartSaysSoInOneLineAndChangesNothing)
{
    fake.programs.setFailure("no program for regedit.exe on this host");
    one->get("milink5").click();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(one->get("clink7").click());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "mirel: cannot start c:\\windows\\regedit.exe: no program for regedit.exe on this host\n");
    EXPECT_TRUE(one->get("sonota").isShowing());
}

} // namespace
