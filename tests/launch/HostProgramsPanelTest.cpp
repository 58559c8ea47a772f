// The twenty fixed host-program entries on both screens: the nine buttons of the host-programs
// panel and the eleven tool links of the other-settings page, on fake services.
#include "shell/desktop/FailureNote.h"
#include "tests/desktop/DesktopFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace desktop::testing {
namespace {

// Says where an entry's control is clicked: Panel for a button on the host-programs panel,
// ToolLink for a link on the other-settings page; reach and both tests branch on it.
enum class Place { Panel, ToolLink };

// One fixed entry: the control to click, the exact text the fake starter must receive for it, and
// where the control lives.
struct Entry {
    const char* name;
    const char* path;
    Place place;
};

// The second test numbers the Panel rows in the order they appear here to work out each button's
// position, so reordering Panel rows changes the expected rectangles.
const Entry kEntries[] = {
    {"ie", R"(c:\Program Files\Internet Explorer\Iexplore.exe)", Place::Panel},
    {"cdplay", R"(c:\windows\cdplayer.exe)", Place::Panel},
    {"calc", R"(c:\windows\calc.exe)", Place::Panel},
    {"meda", R"(c:\windows\mplayer.exe)", Place::Panel},
    {"fpe", R"(c:\Program Files\FrontPage Express\bin\Fpxpress.exe)", Place::Panel},
    {"mspat", R"(\windows\pbrush.exe)", Place::Panel},
    {"mdos", R"(c:\command.com)", Place::Panel},
    {"wordp", R"(c:\windows\write.exe)", Place::Panel},
    {"netm", R"(c:\Program Files\NetMeeting\conf.exe)", Place::Panel},
    {"clink1", R"(c:\windows\control.exe)", Place::ToolLink},
    {"clink2", R"(c:\windows\Scandskw.exe)", Place::ToolLink},
    {"clink3", R"(c:\windows\defrag.exe)", Place::ToolLink},
    {"clink4", R"(c:\windows\Cleanmgr.exe)", Place::ToolLink},
    {"clink5", R"(c:\windows\drwatson.exe)", Place::ToolLink},
    {"clink7", R"(c:\windows\regedit.exe)", Place::ToolLink},
    {"clink8", R"(c:\windows\telnet.exe)", Place::ToolLink},
    {"clink9", R"(c:\windows\winfile.exe)", Place::ToolLink},
    {"clink10", R"(c:\windows\tuneup.exe)", Place::ToolLink},
    {"clink11", R"(c:\windows\dialer.exe)", Place::ToolLink},
    {"clink12", R"(c:\windows\winpopup.exe)", Place::ToolLink},
};

// Builds on the Desktop fixture, which supplies screen, at, fake, one and screenName.
class HostProgramsPanelTest : public Desktop {
protected:
    // Opens the host-programs panel from the menu and leaves the menu open again, or opens the
    // settings panel on its other-settings page.
    void reach(ScreenId id, Place place)
    {
        screen(id).form().show();
        // An ASSERT in this void helper ends only reach, not the test, so a failed step here still
        // lets the caller click on.
        ASSERT_TRUE(at(id, "menubt").click());
        if (place == Place::Panel) {
            ASSERT_TRUE(at(id, "link4").click());
            // The menu is opened again after the panel so the test can check that a panel button
            // click hides it.
            ASSERT_TRUE(at(id, "menubt").click());
            ASSERT_TRUE(at(id, "menuber").isShowing());
        } else {
            // link5 opens the settings panel and milink5 turns it to the other-settings page.
            ASSERT_TRUE(at(id, "link5").click());
            ASSERT_TRUE(at(id, "milink5").click());
        }
    }
};

TEST_F(HostProgramsPanelTest, EachEntryStartsItsExactPathAndHidesWhatItShould)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        for (const Entry& e : kEntries) {
            // Reached anew for every entry, because a Panel click hides the panel and its menu.
            reach(id, e.place);
            // Counting from the size before the click checks exactly one start per click, whatever
            // earlier entries started.
            const std::size_t before = fake.programs.started().size();
            ASSERT_TRUE(at(id, e.name).click()) << e.name;
            // ASSERT rather than EXPECT, so back() is never read when no start was recorded.
            ASSERT_EQ(fake.programs.started().size(), before + 1) << e.name;
            EXPECT_EQ(fake.programs.started().back(), e.path) << screenName(id) << " " << e.name;
            if (e.place == Place::Panel) {
                EXPECT_FALSE(at(id, "menuber").isVisible()) << e.name;
                EXPECT_FALSE(at(id, "Picture6").isVisible()) << e.name;
                EXPECT_TRUE(at(id, "chk5").isEnabled()) << e.name;
            } else {
                EXPECT_TRUE(at(id, "Picture7").isShowing()) << e.name;
                EXPECT_TRUE(at(id, "sonota").isShowing()) << e.name;
            }
        }
    }
}

TEST_F(HostProgramsPanelTest, ButtonsAreStackedInTheirOrderAndAFailureIsReported)
{
    // k counts only Panel entries and steps after each use: ie gets 480, mspat, the sixth, gets
    // 480 + 480 * 5 = 2880, and netm, the ninth, gets 4320.
    int k = 0;
    for (const Entry& e : kEntries) {
        if (e.place != Place::Panel)
            continue;
        const ui::Control& button = at(ScreenId::Two, e.name);
        EXPECT_EQ(button.parent()->name(), "Picture6");
        EXPECT_EQ(button.rect(), (ui::Rect{120, 480 + 480 * k++, 3135, 375})) << e.name;
    }

    reach(ScreenId::One, Place::Panel);
    fake.programs.setFailure("no paint program is installed (tried kolourpaint, drawing)");
    // The fake reports the set reason for the start that mspat's click asks for.
    at(ScreenId::One, "mspat").click();
    // take() empties the report list, so exactly one report is expected; it begins with the
    // caption "MS paint", not the control name.
    EXPECT_EQ(fake.failures.take(),
              std::vector<std::string>{"MS paint: no paint program is installed (tried kolourpaint, drawing)"});
    // Checked before the two dereferences below.
    ASSERT_NE(one().failureNote(), nullptr);
    EXPECT_TRUE(one().failureNote()->isShowing());
    EXPECT_NE(one().failureNote()->message().find("tried kolourpaint, drawing"), std::string::npos);
}

} // namespace
} // namespace desktop::testing
