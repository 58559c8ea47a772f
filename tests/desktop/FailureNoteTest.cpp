// Where the failure note lies: in the middle of the screen, unless that covers a panel the
// person works with (the one whose button failed); then where it covers least of them.
#include "shell/desktop/FailureNote.h"
#include "shell/desktop/WindowPanel.h"
#include "tests/desktop/DesktopFixture.h"

#include <gtest/gtest.h>

namespace desktop::testing {
namespace {

bool intersects(const ui::Rect& a, const ui::Rect& b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
        && b.top < a.top + a.height;
}

// The controls of a panel that a person may need next, on the screen: all but its title bar,
// which only moves it.
std::vector<ui::Rect> controlsOf(Screen& screen, const std::string& panelName)
{
    const ui::Control& panel = screen.control(panelName);
    std::vector<ui::Rect> rects;
    for (const auto& child : panel.children()) {
        if (child->name() == screen.panel(panelName).spec().titleName || !child->isVisible())
            continue;
        const ui::Rect r = child->rect();
        rects.push_back({panel.left() + r.left, panel.top() + r.top, r.width, r.height});
    }
    return rects;
}

class FailureNoteTest : public Desktop {};

TEST_F(FailureNoteTest, TheNoteCoversNoControlOfThePanelsOnTheScreen)
{
    struct Case {
        std::vector<std::string> open;  // in the order they are opened
        std::string clearOf;            // "" for none: the note lies in the middle
    };
    const Case cases[] = {
        {{}, ""},
        {{"Picture2"}, "Picture2"},             // the shutdown panel, "Reboot Mirel" in its middle
        {{"Picture5"}, "Picture5"},             // the launcher
        {{"Picture8"}, ""},                     // the browser: over its page, clear of its address box and buttons
        {{"Picture8", "Picture5"}, "Picture5"}, // the browser fills the screen; the launcher lies on it
        {{"Picture7"}, "Picture7"},             // the settings panel, too large to keep clear of whole
        {{"Picture13"}, "Picture13"},           // the sound tester
        {{"Picture11"}, "Picture11"},           // the messenger, open at start
    };
    Screen& s = one();
    s.form().show();
    for (const Case& c : cases) {
        at(ScreenId::One, "Picture11").hide();
        for (const std::string& name : c.open)
            s.panel(name).open();
        s.reportFailure("something did not happen");
        ASSERT_NE(s.failureNote(), nullptr);
        const ui::Rect note = at(ScreenId::One, "failnote").rect();
        EXPECT_TRUE(s.failureNote()->isShowing());
        EXPECT_LE(note.top + note.height, 10440) << "above the taskbar";
        if (c.clearOf.empty()) {
            EXPECT_EQ(note, (ui::Rect{4200, 4680, 6960, 2160}));
        }
        for (const ui::Rect& control : c.clearOf.empty() ? std::vector<ui::Rect>{} : controlsOf(s, c.clearOf))
            EXPECT_FALSE(intersects(note, control)) << c.clearOf << " at " << control.left << ", " << control.top;
        s.failureNote()->hide();
        for (const std::string& name : c.open)
            at(ScreenId::One, name).hide();
    }
}

} // namespace
} // namespace desktop::testing
