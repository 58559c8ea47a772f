// The screens by keyboard and for assistive technology: the keys of the desktop table run
// what the matching clicks run, and every control a click reaches has a name to be read.
#include "DesktopFixture.h"

#include "shell/desktop/DesktopKeys.h"
#include "shell/desktop/FailureNote.h"
#include "shell/desktop/WindowPanel.h"
#include "base/FileByPath.h"
#include "ui/Events.h"
#include "ui/KeyboardFocus.h"

#include <string>

namespace desktop::testing {
namespace {

using ui::shiftkeys::alt;
using ui::shiftkeys::ctrl;

class DesktopKeys : public Desktop {
protected:
    // Presses a key in the screen's window as the renderer hands it over; returns the key
    // left for the focused control (0: the screen took it).
    int press(Screen& s, int keyCode, int shift = 0) { return s.form().previewKey(keyCode, shift); }
    bool showing(ScreenId id, const std::string& name) { return at(id, name).isShowing(); }
};

TEST_F(DesktopKeys, EveryControlThatAClickReachesHasANameToBeRead)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        SCOPED_TRACE(screenName(id));
        int clickable = 0;
        for (const ui::Control* c : screen(id).form().allControls()) {
            // Every text box and list a person can meet (the hidden stores never show).
            const bool input = c->kind() == ui::ControlKind::TextBox || c->kind() == ui::ControlKind::FileList
                || c->kind() == ui::ControlKind::FolderList || c->kind() == ui::ControlKind::DriveList;
            if (input && c->isVisible()) {
                EXPECT_FALSE(c->accessibleName().empty()) << c->name();
            }
            if (!c->reactsToClick())
                continue;
            ++clickable;
            EXPECT_FALSE(c->accessibleName().empty()) << c->name();
        }
        EXPECT_GT(clickable, 100);
        EXPECT_EQ(screen(id).form().surface().accessibleName(), screenName(id));
    }
    struct Case {
        const char* control;
        const char* name;
    };
    const Case cases[] = {
        {"menubt", "Menu"},
        {"link2", "launcher"},
        {"Picture5", "launcher"},
        {"clslaunc", "閉じる launcher"},
        // A title's trailing space is no part of the name.
        {"Picture7", "mi control"},
        {"clsmicot", "閉じる mi control"},
        {"scr2", "Screen2に切り替えます。"},
        // A text box is read by the caption that stands for it.
        {"Text7", "soft 1"},
        {"Text13", "soft 1"},
        {"Text18", "soft 6"},
        {"mesb", "Messenger"},
        {"Text1", "mi-notepad"},
        {"Text2", "Screen 1 壁紙"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(ScreenId::One, c.control).accessibleName(), c.name) << c.control;
}

TEST_F(DesktopKeys, F10AndTheMenuKeyOpenTheMenuOnItsFirstEntryAndCloseIt)
{
    for (int key : {keycodes::f10, keycodes::apps}) {
        SCOPED_TRACE(key);
        one().form().show();
        EXPECT_EQ(press(one(), key), 0);
        EXPECT_TRUE(showing(ScreenId::One, "menuber"));
        EXPECT_EQ(one().form().focusedControl(), &at(ScreenId::One, "link1"));
        EXPECT_EQ(press(one(), key), 0);
        EXPECT_FALSE(showing(ScreenId::One, "menuber"));
    }
    // With Ctrl held it is another key, which goes on to the focused control.
    EXPECT_EQ(press(one(), keycodes::f10, ctrl), keycodes::f10);
    EXPECT_FALSE(showing(ScreenId::One, "menuber"));
}

TEST_F(DesktopKeys, UpAndDownWalkTheMenuRoundItsEndsAndLeaveATextBoxItsArrows)
{
    one().form().show();
    press(one(), keycodes::f10);
    auto focused = [this] { return one().form().focusedControl()->name(); };
    // Screen 1's menu, top to bottom: Explorer, launcher, Win softs, mi control, info, shutdown.
    press(one(), ui::keys::up);
    EXPECT_EQ(focused(), "link8");
    press(one(), ui::keys::down);
    EXPECT_EQ(focused(), "link1");
    press(one(), ui::keys::down);
    press(one(), ui::keys::down);
    EXPECT_EQ(focused(), "link4");

    // Return on the entry is its click (the renderer's rule for a focused control): "Win softs".
    ASSERT_TRUE(one().form().focusedControl()->click());
    EXPECT_TRUE(showing(ScreenId::One, "Picture6"));
    EXPECT_FALSE(showing(ScreenId::One, "menuber"));
    EXPECT_EQ(press(one(), ui::keys::down), ui::keys::down);  // no menu: the key goes on

    ASSERT_TRUE(at(ScreenId::One, "menubt").click());
    one().form().setFocus(at(ScreenId::One, "mesb"));
    EXPECT_EQ(press(one(), ui::keys::down), ui::keys::down);
    EXPECT_EQ(one().form().focusedControl()->name(), "mesb");
}

TEST_F(DesktopKeys, EscapeClosesThePopupsAndTheNoteFirstThenTheTopPanel)
{
    one().form().show();
    ASSERT_TRUE(at(ScreenId::One, "menubt").click());
    one().reportFailure("soft 1: could not start");
    EXPECT_EQ(press(one(), ui::keys::escape), 0);
    EXPECT_FALSE(showing(ScreenId::One, "menuber"));
    EXPECT_FALSE(one().failureNote()->isShowing());

    one().backgroundPressed({ui::buttons::right, 0, 0, 0});
    ASSERT_TRUE(showing(ScreenId::One, "Picture9"));
    press(one(), ui::keys::escape);
    EXPECT_FALSE(showing(ScreenId::One, "Picture9"));

    // Panels close top first, each by its close picture (the launcher lies below the Messenger).
    one().panel("Picture5").open();
    ASSERT_TRUE(showing(ScreenId::One, "Picture11"));
    press(one(), ui::keys::escape);
    EXPECT_FALSE(showing(ScreenId::One, "Picture11"));
    EXPECT_TRUE(showing(ScreenId::One, "Picture5"));
    EXPECT_EQ(press(one(), ui::keys::escape), 0);
    EXPECT_FALSE(showing(ScreenId::One, "Picture5"));
    EXPECT_FALSE(at(ScreenId::One, "chk4").isEnabled()) << "closed as its close picture closes it";
    // Nothing left to close: the key goes on.
    EXPECT_EQ(press(one(), ui::keys::escape), ui::keys::escape);

    // A control with keys of its own keeps Escape: in the browser's address box it stops the
    // page loading, and the browser stays open.
    at(ScreenId::One, "Picture11").hide();
    one().panel("Picture8").open();
    one().form().setFocus(at(ScreenId::One, "int1"));
    EXPECT_EQ(press(one(), ui::keys::escape), ui::keys::escape);
    EXPECT_TRUE(showing(ScreenId::One, "Picture8"));
}

TEST_F(DesktopKeys, CtrlF1AndCtrlF2SwitchScreensAsTheSwitchBoxesDo)
{
    one().form().show();
    EXPECT_EQ(press(one(), keycodes::f1, ctrl), 0);
    EXPECT_TRUE(one().form().isVisible());
    EXPECT_EQ(press(one(), keycodes::f2, ctrl), 0);
    EXPECT_TRUE(two().form().isVisible());
    EXPECT_EQ(press(two(), keycodes::f2, ctrl), 0);
    EXPECT_TRUE(two().form().isVisible());
    EXPECT_EQ(press(two(), keycodes::f1, ctrl), 0);
    EXPECT_FALSE(two().form().isVisible());
    EXPECT_TRUE(one().form().isVisible());
}

TEST_F(DesktopKeys, AltF4OpensTheShutdownPanelOnScreenOneFromEitherScreen)
{
    one().form().show();
    EXPECT_EQ(press(one(), keycodes::f4, alt), 0);
    EXPECT_TRUE(showing(ScreenId::One, "Picture2"));
    EXPECT_TRUE(at(ScreenId::One, "chk1").isEnabled());
    one().panel("Picture2").close();

    two().form().show();
    EXPECT_EQ(press(two(), keycodes::f4, alt), 0);
    EXPECT_FALSE(two().form().isVisible());
    EXPECT_TRUE(showing(ScreenId::One, "Picture2"));
    // Alt+F4's own choice: "Reboot Mirel" is then a click away.
    EXPECT_TRUE(at(ScreenId::One, "Label15").isShowing());
}

TEST_F(DesktopKeys, AKeyDoesNothingWhereTheClickWouldDoNothing)
{
    one().form().show();
    // A modal box above the screen keeps its keys, as it keeps its clicks.
    ui::Form box(fake.app, "box");
    box.setModal(true);
    box.show();
    EXPECT_EQ(press(one(), keycodes::f10), keycodes::f10);
    EXPECT_FALSE(showing(ScreenId::One, "menuber"));
    box.hide();

    // A taskbar that cannot be reached switches no screen.
    at(ScreenId::One, "Picture1").setEnabled(false);
    press(one(), keycodes::f2, ctrl);
    EXPECT_FALSE(two().form().isVisible());
    press(one(), keycodes::f10);
    EXPECT_FALSE(showing(ScreenId::One, "menuber"));
}

TEST_F(DesktopKeys, TabWalksThePanelInTableOrderAndAKeyClickLeavesTheFocusInWhatItOpened)
{
    one().form().show();
    ui::Form& form = one().form();
    auto focused = [&] { return form.focusedControl() ? form.focusedControl()->name() : ""; };
    press(one(), keycodes::f10);
    press(one(), ui::keys::down);
    ui::keyClick(*form.focusedControl());  // Return on "launcher"
    EXPECT_TRUE(showing(ScreenId::One, "Picture5"));
    EXPECT_EQ(focused(), "clslaunc") << "the panel just opened, first in its table";
    const char* const order[] = {"laun1", "laun2", "laun3", "laun4", "laun5", "laun6", "clslaunc"};
    for (const char* name : order) {
        ASSERT_TRUE(ui::moveFocus(*form.focusedControl(), true));
        EXPECT_EQ(focused(), name);
    }
    ui::moveFocus(*form.focusedControl(), false);
    EXPECT_EQ(focused(), "laun6");

    // A key click that hides its own panel leaves the focus in the topmost panel left.
    form.setFocus(at(ScreenId::One, "clslaunc"));
    ui::keyClick(at(ScreenId::One, "clslaunc"));
    EXPECT_EQ(focused(), "mscls");
    // F6 goes from panel to panel, bottom first: the taskbar, then the Messenger.
    ASSERT_TRUE(ui::moveFocusToPanel(form, true));
    EXPECT_EQ(focused(), "smalmber");
    ASSERT_TRUE(ui::moveFocusToPanel(form, true));
    EXPECT_EQ(focused(), "mscls");
    // A disabled control is passed over.
    at(ScreenId::One, "Image1").setEnabled(false);
    form.setFocus(at(ScreenId::One, "smalmber"));
    ui::moveFocus(at(ScreenId::One, "smalmber"), true);
    EXPECT_EQ(focused(), "scr1");
}

// The man page and the README list the keys a person can use; they list every row.
TEST_F(DesktopKeys, TheManPageAndTheReadmeListEveryKeyOfTheTable)
{
    for (const char* doc : {"debian/mirel.1", "README.md"}) {
        SCOPED_TRACE(doc);
        const auto text = base::readRegularFile(std::string(MIREL_SOURCE_DIR) + "/" + doc, 1 << 20);
        ASSERT_TRUE(text.ok());
        for (const DesktopKey& key : desktopKeys())
            EXPECT_NE(text.value().find(key.keys), std::string::npos) << key.keys;
    }
}

} // namespace
} // namespace desktop::testing
