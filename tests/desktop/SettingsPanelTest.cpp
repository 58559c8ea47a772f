/*
 * Drives each screen's settings panel through clicks and typing, and checks what each page shows
 * and the effects it leaves in the fake setup. The helpers open the panel the way a person does,
 * and pagesInView reports which of the four page containers are visible. Later tests read back the
 * files that options and boxes rewrite, the failures collected by fake.failures, and each screen's
 * failure note. Several tests depend on the order of their cases because state carries over from
 * one case to the next: the menu's position, the message file's contents, and folder permissions.
 */
#include "settings/RecordFile.h"
#include "settings/Settings.h"
#include "shell/desktop/FailureNote.h"
#include "shell/desktop/WindowPanel.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/OrdinaryUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace desktop::testing {
namespace {

// The four page containers of the settings panel. pagesInView reports them in this order.
const std::vector<std::string> kPages = {"kabem", "userj", "lant", "sonota"};
// Tests that must hold on both screens loop over these two ids.
const ScreenId kBothScreens[] = {ScreenId::One, ScreenId::Two};

// Binary mode keeps the "\r\n" line ends intact, so byte-exact comparisons can see them. A missing
// file reads as an empty string, because the iterators start out equal.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SettingsPanelTest : public Desktop {
protected:
    // Shorthand for the form of the given screen.
    ui::Form& form(ScreenId id) { return screen(id).form(); }

    // Opens the settings panel the way a person does: "Menu", then "mi control".
    void openSettings(ScreenId id)
    {
        // The form is shown first so that the menu button can be clicked. Picture7 is the settings
        // panel, so the last check proves the panel opened. A failed ASSERT here returns from this
        // helper only.
        form(id).show();
        ASSERT_TRUE(at(id, "menubt").click());
        ASSERT_TRUE(at(id, "link5").click());
        ASSERT_TRUE(at(id, "Picture7").isShowing());
    }

    // Opens the panel on the other-settings page.
    void openOtherSettings(ScreenId id)
    {
        openSettings(id);
        // milink5 is the selector for the "sonota" page.
        ASSERT_TRUE(at(id, "milink5").click());
    }

    // Checks every page rather than just the expected one. A one-element result therefore also
    // proves the other three pages are hidden.
    std::vector<std::string> pagesInView(ScreenId id)
    {
        std::vector<std::string> shown;
        for (const std::string& page : kPages)
            if (at(id, page).isVisible())
                shown.push_back(page);
        return shown;
    }
};

// Each screen starts on a different page: Screen 1 on "lant", Screen 2 on "kabem". The second half
// shows that a page chosen before closing with clsmicot is the one shown on reopening.
TEST_F(SettingsPanelTest, EachScreenStartsOnItsOwnPageAndKeepsItWhenReopened)
{
    EXPECT_EQ(pagesInView(ScreenId::One), std::vector<std::string>{"lant"});
    EXPECT_EQ(at(ScreenId::One, "connam").caption(), "ランチャー設定");
    EXPECT_EQ(pagesInView(ScreenId::Two), std::vector<std::string>{"kabem"});
    EXPECT_EQ(at(ScreenId::Two, "connam").caption(), "壁紙設定");

    openSettings(ScreenId::One);
    at(ScreenId::One, "milink2").click();
    at(ScreenId::One, "clsmicot").click();
    openSettings(ScreenId::One);
    EXPECT_EQ(pagesInView(ScreenId::One), std::vector<std::string>{"userj"});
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
    // Four cases squared gives 16 from/to pairs per screen, 32 in all.
    for (ScreenId id : kBothScreens) {
        openSettings(id);
        // The panel's place is captured once per screen, so any page switch that moves the panel
        // fails the check at the end of each pair.
        const ui::Rect panelPlace = at(id, "Picture7").rect();
        // From every page to every page, the same selector twice included.
        for (const Case& from : cases) {
            for (const Case& to : cases) {
                // Names the screen and both selectors, so a failing pair can be identified among
                // the 32.
                SCOPED_TRACE(std::string(screenName(id)) + ": " + from.selector + " then " + to.selector);
                ASSERT_TRUE(at(id, from.selector).click());
                ASSERT_TRUE(at(id, to.selector).click());
                EXPECT_EQ(at(id, to.selector).caption(), to.selectorCaption);
                EXPECT_EQ(at(id, "connam").caption(), to.heading);
                EXPECT_EQ(pagesInView(id), std::vector<std::string>{to.page});
                EXPECT_EQ(at(id, "Picture7").rect(), panelPlace);
            }
        }
    }
}

TEST_F(SettingsPanelTest, SwitchingAPageLeavesTheOtherScreenAndThePagesContentsAlone)
{
    // Text13 lies on the "lant" page. Switching away to "sonota" and back must keep the typed
    // path. Screen 2 must stay on its own starting page.
    two();
    openSettings(ScreenId::One);
    at(ScreenId::One, "Text13").type("/usr/bin/gimp");
    at(ScreenId::One, "milink5").click();
    at(ScreenId::One, "milink3").click();
    EXPECT_EQ(at(ScreenId::One, "Text13").text(), "/usr/bin/gimp");
    EXPECT_EQ(pagesInView(ScreenId::Two), std::vector<std::string>{"kabem"});
}

TEST_F(SettingsPanelTest, WindowStateListStartsDisabledWithEachScreensCaptionsAndWidths)
{
    struct Entry {
        const char* name;
        const char* captionOne;
        const char* captionTwo;
        int top;
    };
    // Tops step by 480 from 480, with no gap where chk7 would be. chk8 takes the seventh slot at
    // 3360 (7 × 480), and chk10 the ninth at 4320.
    const Entry entries[] = {
        {"chk1", "shutdown", "shutdown", 480},        {"chk2", "info", "info", 960},
        {"chk3", "mi-note", "mi-note", 1440},         {"chk4", "launcher", "launcher", 1920},
        {"chk5", "Win softs", "Win softs", 2400},     {"chk6", "mi-browser", "mi-browser", 2880},
        {"chk8", "HTML editor", "HTML editor", 3360}, {"chk9", "picture viewer", "pic viewer", 3840},
        {"chk10", "sound tester", "sound tester", 4320},
    };
    for (ScreenId id : kBothScreens) {
        // Screen 1's entries are 2295 wide and Screen 2's are 2415. Only chk9's caption differs
        // between the two screens.
        const bool one = id == ScreenId::One;
        for (const Entry& e : entries) {
            SCOPED_TRACE(std::string(screenName(id)) + " " + e.name);
            const ui::Control& entry = at(id, e.name);
            EXPECT_EQ(entry.parent(), &at(id, "userj"));
            EXPECT_FALSE(entry.isEnabled());
            EXPECT_EQ(entry.rect(), (ui::Rect{120, e.top, one ? 2295 : 2415, 375}));
            EXPECT_EQ(entry.caption(), one ? e.captionOne : e.captionTwo);
        }
        // There is no chk7 on either screen, which is why the table skips from chk6 to chk8.
        EXPECT_EQ(form(id).find("chk7"), nullptr);
        EXPECT_EQ(at(id, "usrj1").parent(), &at(id, "userj"));
        EXPECT_EQ(at(id, "usrj2").parent(), &at(id, "userj"));
    }
}

TEST_F(SettingsPanelTest, StartUpFilledBoxesSitOnTheirPages)
{
    for (ScreenId id : kBothScreens) {
        // Text2 to Text6 (five boxes) belong to the "kabem" page. Text7 to Text18 (twelve boxes)
        // belong to "lant".
        for (int n = 2; n <= 6; ++n)
            EXPECT_EQ(at(id, "Text" + std::to_string(n)).parent(), &at(id, "kabem"));
        for (int n = 7; n <= 18; ++n)
            EXPECT_EQ(at(id, "Text" + std::to_string(n)).parent(), &at(id, "lant"));
        EXPECT_EQ(at(id, "Text2").rect(), (ui::Rect{120, 480, 5535, 270}));
        // Text12 and Text18 share a row at top 4320. Text18 starts at 1320, which is 105 past
        // Text12's right edge (120 + 1095 = 1215).
        EXPECT_EQ(at(id, "Text12").rect(), (ui::Rect{120, 4320, 1095, 270}));
        EXPECT_EQ(at(id, "Text18").rect(), (ui::Rect{1320, 4320, 4335, 270}));
    }
}

// --- other settings: logo and taskbar ---------------------------------------------------

TEST_F(SettingsPanelTest, LogoOptionShowsAndHidesThisScreensLogoOnly)
{
    // Only Screen 1's logo is expected to change. Screen 2 is included to prove the option does
    // not reach it.
    two();
    openOtherSettings(ScreenId::One);
    ASSERT_TRUE(at(ScreenId::One, "logon").click());
    EXPECT_TRUE(at(ScreenId::One, "logo").isVisible());
    EXPECT_FALSE(at(ScreenId::Two, "logo").isVisible());
    ASSERT_TRUE(at(ScreenId::One, "logoff").click());
    EXPECT_FALSE(at(ScreenId::One, "logo").isVisible());
}

TEST_F(SettingsPanelTest, TaskbarOptionMovesTaskbarAndMenuOfThisScreenOnly)
{
    struct Case {
        ScreenId screen;
        const char* button;
        ui::Point taskbar;
        ui::Point menu;
    };
    // In this order: "下" right after the start leaves Screen 1's taskbar where it is and moves
    // only the menu panel from its first place (left 13200).
    const Case cases[] = {
        {ScreenId::One, "tasks", {0, 10440}, {13080, 7440}},
        {ScreenId::One, "tasku", {0, 0}, {13080, 1170}},
        {ScreenId::Two, "tasku", {0, 0}, {13080, 1170}},
        {ScreenId::Two, "tasks", {0, 10440}, {13080, 7920}},
    };
    // The start position is checked before any click: the menu's left edge is 13200. After the
    // first case it becomes 13080 on Screen 1.
    two();
    EXPECT_EQ(at(ScreenId::One, "menuber").left(), 13200);
    for (const Case& c : cases) {
        const ScreenId other = c.screen == ScreenId::One ? ScreenId::Two : ScreenId::One;
        openOtherSettings(c.screen);
        const ui::Control& bar = at(c.screen, "Picture1");
        const ui::Control& menu = at(c.screen, "menuber");
        // Sizes are captured before the click, so the checks prove that only the position changed.
        // The other screen's rectangles are captured to prove that screen was left untouched.
        const ui::Size barSize{bar.width(), bar.height()};
        const ui::Size menuSize{menu.width(), menu.height()};
        const ui::Rect otherBar = at(other, "Picture1").rect();
        const ui::Rect otherMenu = at(other, "menuber").rect();

        SCOPED_TRACE(std::string(screenName(c.screen)) + " " + c.button);
        ASSERT_TRUE(at(c.screen, c.button).click());
        EXPECT_EQ(bar.rect(), (ui::Rect{c.taskbar.x, c.taskbar.y, barSize.width, barSize.height}));
        EXPECT_EQ(menu.rect(), (ui::Rect{c.menu.x, c.menu.y, menuSize.width, menuSize.height}));
        // Moving the menu panel must not also open it.
        EXPECT_FALSE(menu.isVisible()) << "the menu panel is moved, not shown";
        EXPECT_EQ(at(other, "Picture1").rect(), otherBar);
        EXPECT_EQ(at(other, "menuber").rect(), otherMenu);
    }
}

TEST_F(SettingsPanelTest, MenuPanelMeetsTheTaskbarEdgeOnBothScreens)
{
    // Top: the menu's top edge lies 20 twips above the taskbar's lower edge. Bottom: its lower
    // edge lies 15 twips below the taskbar's top edge, on both screens.
    for (ScreenId id : kBothScreens) {
        openOtherSettings(id);
        at(id, "tasku").click();
        // Worked example from the cases: the bar spans 0 to 1190 and the menu top is 1170, so 1190
        // − 1170 = 20.
        EXPECT_EQ(at(id, "Picture1").rect().bottom() - at(id, "menuber").top(), 20);
        at(id, "tasks").click();
        // With the bar at 10440, Screen 1's menu top is 7440, so its height is 10440 + 15 − 7440 =
        // 3015. Screen 2's menu top is 7920, which gives a height of 2535.
        EXPECT_EQ(at(id, "menuber").rect().bottom() - at(id, "Picture1").top(), 15);
    }
}

// --- other settings: messenger start-up option ------------------------------------------

TEST_F(SettingsPanelTest, MessengerOptionRewritesTheMessageFileAndErasesTheMessage)
{
    struct Case {
        ScreenId screen;
        const char* button;
        const char* bytes;
    };
    // kido writes flag 1 and nkido writes flag 0. Either way the message text becomes empty "" and
    // the CRLF line end is kept.
    const Case cases[] = {
        {ScreenId::One, "kido", "\"\",1\r\n"},
        {ScreenId::One, "nkido", "\"\",0\r\n"},
        {ScreenId::Two, "kido", "\"\",1\r\n"},
        {ScreenId::Two, "nkido", "\"\",0\r\n"},
    };
    const std::string messageFile = fake.path("\\sys\\mes.misys");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(screenName(c.screen)) + " " + c.button);
        // The file is refilled with a message before every case. Otherwise a case could pass on
        // bytes left by the previous one.
        std::ofstream(messageFile, std::ios::binary) << "\"see you, tomorrow\",1\r\n";
        openOtherSettings(c.screen);
        ASSERT_TRUE(at(c.screen, c.button).click());
        EXPECT_EQ(readBytes(messageFile), c.bytes);
    }
    // The running messenger keeps what it shows; the choice counts from the next start.
    EXPECT_TRUE(at(ScreenId::One, "Picture11").isVisible());
}

TEST_F(SettingsPanelTest, MessengerOptionThatCannotWriteSaysWhereOnScreenAndKeepsTheFile)
{
    const std::string sysFolder = fake.path("\\sys");
    const std::string messageFile = fake.path("\\sys\\mes.misys");
    const std::string oldBytes = "\"see you, tomorrow\",1\r\n";
    struct Case {
        const char* what;
        ScreenId screen;
        const char* button;
        std::function<void()> breakIt;
        const char* reason;
    };
    // The second case's remove_all also removes the folder created by the first case. The cases
    // only work in this order.
    const Case cases[] = {
        {"a folder in the file's place", ScreenId::One, "nkido",
         [&] {
             std::filesystem::remove(messageFile);
             std::filesystem::create_directory(messageFile);
         },
         "folder"},
        {"a read-only sys folder", ScreenId::Two, "kido",
         [&] {
             std::filesystem::remove_all(messageFile);
             std::ofstream(messageFile, std::ios::binary) << oldBytes;
             // The file itself stays owner-writable (0644) while the sys folder becomes
             // read-and-execute only (0555). The case expects the reason text "Permission denied".
             std::filesystem::permissions(messageFile, std::filesystem::perms(0644));
             std::filesystem::permissions(sysFolder, std::filesystem::perms(0555));
         },
         "Permission denied"},
    };
    fakes::openToOthers(fake.programFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        // Recorded before the click, this picks which "unchanged" check applies further down.
        const bool wasFolder = std::filesystem::is_directory(messageFile);
        openOtherSettings(c.screen);

        {
            // The braces confine this object's lifetime to the click alone, so the checks after it
            // run without it.
            fakes::OrdinaryUser user;
            ASSERT_TRUE(at(c.screen, c.button).click());
        }
        const std::vector<std::string> reported = fake.failures.take();

        const std::string said = "the messenger start-up choice was not saved: ";
        ASSERT_EQ(reported.size(), 1u);
        // rfind with position 0 can only match at the start, so this is a prefix check.
        EXPECT_EQ(reported[0].rfind(said, 0), 0u) << reported[0];
        // The same words on the screen the person used, naming the file and the reason.
        ASSERT_NE(screen(c.screen).failureNote(), nullptr);
        FailureNote& note = *screen(c.screen).failureNote();
        ASSERT_TRUE(note.isShowing());
        EXPECT_EQ(note.message().rfind(said, 0), 0u) << note.message();
        EXPECT_NE(note.message().find(messageFile), std::string::npos) << note.message();
        EXPECT_NE(note.message().find(c.reason), std::string::npos) << note.message();
        // The console line and the on-screen note must carry the same text.
        EXPECT_EQ(reported[0], note.message());
        if (wasFolder)
            EXPECT_TRUE(std::filesystem::is_directory(messageFile));
        else
            EXPECT_EQ(readBytes(messageFile), oldBytes);

        // failok dismisses the note. The next case then starts with no note showing.
        ASSERT_TRUE(at(c.screen, "failok").click());
        EXPECT_FALSE(note.isShowing());
    }
    // Puts back write permission on the sys folder, which the second case took away.
    std::filesystem::permissions(sysFolder, std::filesystem::perms(0755));
}

TEST_F(SettingsPanelTest, FailureNoteLiesOnTopLeavesTheScreenUsableAndTakesTheLatestMessage)
{
    openOtherSettings(ScreenId::One);
    ui::Control& surface = form(ScreenId::One).surface();
    // A part that adds a control to the screen later does not cover the note.
    ui::buildControl(form(ScreenId::One), surface, ui::container("lateComer", {0, 0, 15360, 11520}));
    Screen& one = screen(ScreenId::One);
    one.reportFailure("cannot write /x/sys/sys1.misys: first");
    // Two reports in a row leave one note holding only the second message.
    one.reportFailure("cannot write /x/sys/sys2.misys: second");

    ASSERT_NE(one.failureNote(), nullptr);
    EXPECT_EQ(one.failureNote()->message(), "cannot write /x/sys/sys2.misys: second");
    // The note is the last child of the surface, ahead of the lateComer container.
    EXPECT_EQ(surface.children().back()->name(), "failnote");
    EXPECT_EQ(form(ScreenId::Two).find("failnote"), nullptr);
    // Not modal: the page under it still takes clicks, and the note stays until closed.
    EXPECT_TRUE(at(ScreenId::One, "tasks").click());
    EXPECT_TRUE(one.failureNote()->isShowing());
    EXPECT_TRUE(at(ScreenId::One, "clsfail").click());
    EXPECT_FALSE(one.failureNote()->isShowing());
    // The next failure brings it back on top.
    ui::buildControl(form(ScreenId::One), surface, ui::container("laterStill", {0, 0, 15360, 11520}));
    // A fresh failure after closing reshows the note and moves it back to the end, past
    // laterStill.
    one.reportFailure("cannot write /x/sys/sys3.misys: third");
    EXPECT_TRUE(one.failureNote()->isShowing());
    EXPECT_EQ(surface.children().back()->name(), "failnote");
}

// --- boxes that feed settings files ----------------------------------------------------------

TEST_F(SettingsPanelTest, BoxesThatFeedSettingsFilesTakeOnlyWhatTheFileCanHoldAndItIsWrittenWhole)
{
    // The costliest text: "ソ" is two bytes in CP932 and a double quote is written doubled.
    std::string costly;
    // Alternates 20000 quotes with 20000 "ソ" characters. That is far more text than any box
    // accepts.
    for (int i = 0; i < 40000; ++i)
        costly += i % 2 ? "ソ" : "\"";
    struct Case {
        ScreenId screen;
        const char* selector;  // the settings page, or null for the messenger
        std::vector<const char*> boxes;  // the record's text fields, in order (a flag may lead)
        const char* button;
        const char* file;
        int limit;
    };
    // Each case names the boxes in record order, the button that saves them, and the file and
    // character limit it uses. The messenger case has no selector because its box lives in the
    // Picture11 panel.
    const Case cases[] = {
        {ScreenId::One, "milink3", {"Text7", "Text13"}, "rtou1", "\\sys\\sys1.misys", settings::maxSlotTextLength},
        {ScreenId::Two, "milink3", {"Text12", "Text18"}, "rtou6", "\\sys\\sys6.misys", settings::maxSlotTextLength},
        {ScreenId::One, "milink1", {"Text2"}, "ptou1", "\\sys\\sysbgf1.misys", settings::maxLoneTextLength},
        {ScreenId::Two, "milink1", {"Text6"}, "ptou5", "\\sys\\sysbgp.misys", settings::maxLoneTextLength},
        {ScreenId::One, nullptr, {"mesb"}, "mesw", "\\sys\\mes.misys", settings::maxLoneTextLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.selector) {
            openSettings(c.screen);
            ASSERT_TRUE(at(c.screen, c.selector).click());
        } else {
            screen(c.screen).panel("Picture11").open();
        }
        for (const char* box : c.boxes) {
            ASSERT_TRUE(at(c.screen, box).type(costly));
            const std::string& kept = at(c.screen, box).text();
            // The kept text must be a leading slice of what was typed, cut at a character
            // boundary.
            EXPECT_EQ(kept, costly.substr(0, kept.size()));
            // Counts characters rather than bytes: only bytes whose top two bits are not 10 (the
            // lead bytes) are counted. A quote counts one and a "ソ" counts one, even though it
            // spans several bytes.
            EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](char ch) { return (ch & 0xC0) != 0x80; }), c.limit);
        }
        // Clears earlier reports so that the next check sees only what the save itself reported.
        fake.failures.take();
        ASSERT_TRUE(at(c.screen, c.button).click());
        EXPECT_EQ(fake.failures.take(), std::vector<std::string>{});

        const auto record = settings::readRecordFile(fake.path(c.file));
        ASSERT_TRUE(record.ok()) << record.error().message;
        // Takes the second field when it is quoted and the first otherwise. A two-box slot record
        // yields its second box. A text followed by an unquoted flag, as in mes.misys, yields the
        // first field.
        const std::string& last = record.value().second.quoted ? record.value().second.text : record.value().first.text;
        EXPECT_EQ(last, at(c.screen, c.boxes.back()).text());
        if (c.boxes.size() == 2) {
            EXPECT_EQ(record.value().first.text, at(c.screen, c.boxes.front()).text());
        }
    }
}

// --- other settings: tool links --------------------------------------------------------

TEST_F(SettingsPanelTest, ToolLinksStartTheirHostProgramsAndLeaveThePageOpen)
{
    // Eleven links from clink1 to clink12; clink6 does not exist, as the check at the end
    // confirms.
    const std::pair<const char*, const char*> links[] = {
        {"clink1", R"(c:\windows\control.exe)"},  {"clink2", R"(c:\windows\Scandskw.exe)"},
        {"clink3", R"(c:\windows\defrag.exe)"},   {"clink4", R"(c:\windows\Cleanmgr.exe)"},
        {"clink5", R"(c:\windows\drwatson.exe)"}, {"clink7", R"(c:\windows\regedit.exe)"},
        {"clink8", R"(c:\windows\telnet.exe)"},   {"clink9", R"(c:\windows\winfile.exe)"},
        {"clink10", R"(c:\windows\tuneup.exe)"},  {"clink11", R"(c:\windows\dialer.exe)"},
        {"clink12", R"(c:\windows\winpopup.exe)"},
    };
    for (ScreenId id : kBothScreens) {
        openOtherSettings(id);
        // Starts from programs already started, so only the appended paths in link order are
        // checked.
        std::vector<std::string> expected(fake.programs.started());
        for (const auto& [name, path] : links) {
            EXPECT_TRUE(at(id, name).click()) << name;
            expected.push_back(path);
        }
        EXPECT_EQ(fake.programs.started(), expected);
        EXPECT_TRUE(at(id, "sonota").isShowing());
        EXPECT_EQ(form(id).find("clink6"), nullptr);
    }
}

TEST_F(SettingsPanelTest, ToolLinkThatCannotStartSaysSoInOneLineAndChangesNothing)
{
    // Every program start fails with this text. It must reach both the report list and Screen 1's
    // note unchanged, while the "sonota" page stays open.
    fake.programs.setFailure("no settings database editor is installed (tried dconf-editor)");
    openOtherSettings(ScreenId::One);
    EXPECT_TRUE(at(ScreenId::One, "clink7").click());
    EXPECT_EQ(fake.failures.take(),
              std::vector<std::string>{"no settings database editor is installed (tried dconf-editor)"});
    ASSERT_NE(screen(ScreenId::One).failureNote(), nullptr);
    EXPECT_EQ(screen(ScreenId::One).failureNote()->message(),
              "no settings database editor is installed (tried dconf-editor)");
    EXPECT_TRUE(at(ScreenId::One, "sonota").isShowing());
}

} // namespace
} // namespace desktop::testing
