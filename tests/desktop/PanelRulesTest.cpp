// The rules every window panel follows (open, close, roll up, drag), the background press, the
// screen switch and Screen 2's "shutdown" entries.
#include "DesktopFixture.h"

#include "shell/desktop/WindowPanel.h"

namespace desktop::testing {
namespace {

using PanelRules = Desktop;

// Which pop-up must be showing before an entry can be clicked: None for entries that sit on the
// screen itself, Menu for those in the panel the menu button shows, and EasyLink for those in the
// panel a right press shows.
enum class Popup { None, Menu, EasyLink };

// One entry point on one screen. It names the panel the entry opens, the size that panel must
// take, and the check box that must turn from disabled to enabled once the panel opens.
struct EntryCase {
    ScreenId screen;
    Popup popup;
    const char* entry;
    const char* panel;
    ui::Size openSize;
    const char* stateEntry;  // empty: the panel has none
};

// Crosses both screens with the rows below and drops, on Screen 2, the rows marked screenOneOnly,
// whose panels Screen 2 lacks. Of the 14 rows, 3 are so marked, giving 14 + 11 = 25 cases.
std::vector<EntryCase> entryCases()
{
    // chk is empty for the settings panel, which has no check box. screenOneOnly marks the
    // information and shutdown entries.
    struct Row {
        Popup popup;
        const char* entry;
        const char* panel;
        ui::Size size;
        const char* chk;
        bool screenOneOnly;
    };
    const std::vector<Row> rows = {
        {Popup::Menu, "link2", "Picture5", {2720, 4815}, "chk4", false},
        {Popup::Menu, "link4", "Picture6", {3435, 4815}, "chk5", false},
        {Popup::Menu, "link5", "Picture7", {9680, 6615}, "", false},
        {Popup::Menu, "link7", "Picture3", {5715, 2655}, "chk2", true},
        {Popup::Menu, "link8", "Picture2", {4140, 2655}, "chk1", true},
        {Popup::EasyLink, "elink3", "Picture6", {3435, 4815}, "chk5", false},
        {Popup::EasyLink, "elink6", "Picture5", {2720, 4815}, "chk4", false},
        {Popup::EasyLink, "elink2", "Picture7", {9680, 6615}, "", false},
        {Popup::EasyLink, "elink5", "Picture2", {4140, 2655}, "chk1", true},
        {Popup::None, "glink1", "Picture4", {8475, 6015}, "chk3", false},
        {Popup::None, "glink2", "Picture8", {14475, 10335}, "chk6", false},
        {Popup::None, "glink3", "Picture10", {10035, 9615}, "chk8", false},
        {Popup::None, "glink4", "Picture12", {9080, 6855}, "chk9", false},
        {Popup::None, "glink5", "Picture13", {5950, 2175}, "chk10", false},
    };
    std::vector<EntryCase> cases;
    for (ScreenId id : {ScreenId::One, ScreenId::Two})
        for (const Row& r : rows)
            if (id == ScreenId::One || !r.screenOneOnly)
                cases.push_back({id, r.popup, r.entry, r.panel, r.size, r.chk});
    return cases;
}

// Brings up the pop-up that holds an entry; for None it does nothing.
void showPopup(Screen& screen, Popup popup, fakes::FakeCursor& cursor)
{
    if (popup == Popup::Menu) {
        ASSERT_TRUE(screen.control("menubt").click());
    }
    if (popup == Popup::EasyLink) {
        // The Easy link panel is placed from the cursor, which is read in pixels, and not from the
        // press's own coordinates. At the 15 twips per pixel the right-press test below shows,
        // (40, 40) pixels is 600, 600 twips, so the two agree.
        cursor.setPos(40, 40);
        ASSERT_TRUE(screen.form().surface().mouseDown({ui::buttons::right, 0, 600, 600}));
    }
}

TEST_F(PanelRules, EveryEntryPointOpensItsPanelAtItsOpenSizeWhereItWasAndEnablesItsEntry)
{
    for (const EntryCase& c : entryCases()) {
        SCOPED_TRACE(std::string(screenName(c.screen)) + " " + c.entry);
        Screen& s = screen(c.screen);
        s.form().show();
        ui::Control& panel = s.control(c.panel);
        // 420 is the rolled-up height. The entry must restore the open size while keeping left and
        // top, so 1230, 2340, 5000 × 420 must become 1230, 2340 with the row's open width and
        // height.
        panel.setRect({1230, 2340, 5000, 420});  // left elsewhere, rolled up
        // Taskbar buttons hide nothing: an open menu stays open.
        showPopup(s, c.popup == Popup::None ? Popup::Menu : c.popup, fake.cursor);
        // An empty stateEntry gives no check box to test.
        ui::Control* chk = *c.stateEntry ? &s.control(c.stateEntry) : nullptr;
        if (chk) {
            EXPECT_FALSE(chk->isEnabled());
        }

        ASSERT_TRUE(s.control(c.entry).click());

        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(panel.rect(), (ui::Rect{1230, 2340, c.openSize.width, c.openSize.height}));
        if (chk) {
            EXPECT_TRUE(chk->isEnabled());
        }
        // For Easy link, the right press in showPopup has already hidden the menu. The entry must
        // also hide the Easy link panel itself.
        EXPECT_EQ(s.control("menuber").isVisible(), c.popup == Popup::None);
        if (c.popup == Popup::EasyLink) {
            EXPECT_FALSE(s.control("Picture9").isVisible());
        }
        // Closing the panel and hiding the menu return the screen to its start, so no case depends
        // on the one before.
        s.panel(c.panel).close();
        s.control("menuber").hide();
    }
}

TEST_F(PanelRules, TheTitleTogglesBetweenTheRestoreHeightAndRolledUp)
{
    struct Case {
        const char* opener;
        const char* panel;
        const char* title;
        bool singleClick;
        // When the open height differs from the restore height, the first toggle goes to the
        // restore height and only the next rolls up to 420. For settings that runs 6615, 6715,
        // 420, 6715. Where the two heights match, the first toggle rolls up.
        std::vector<ui::Twips> heights;  // after opening, then after each toggle
    };
    const std::vector<Case> cases = {
        {"link5", "Picture7", "mlabel6", false, {6615, 6715, 420, 6715}},
        {"glink4", "Picture12", "mlabel11", false, {6855, 6815, 420, 6815}},
        {"glink1", "Picture4", "mlabel3", false, {6015, 420, 6015}},
        {"glink2", "Picture8", "mlabel7", true, {10335, 420, 10335}},
    };
    one().form().show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        ui::Control& panel = one().control(c.panel);
        ui::Control& title = one().control(c.title);
        // The menu button is pressed for every case because link5 lives in the menu. The other
        // openers are taskbar entries, which work with the menu open.
        ASSERT_TRUE(one().control("menubt").click());
        ASSERT_TRUE(one().control(c.opener).click());
        // Rolling up and restoring change only the height, so the width from opening must hold at
        // every step.
        const ui::Twips width = panel.width();
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            if (i > 0) {
                ASSERT_TRUE(c.singleClick ? title.click() : title.doubleClick());
            }
            EXPECT_EQ(panel.height(), c.heights[i]) << "step " << i;
            EXPECT_EQ(panel.width(), width);
        }
    }
    // The browser's title rolls up on a click, not on a double-click.
    ui::Control& browser = one().control("Picture8");
    const ui::Twips before = browser.height();
    one().control("mlabel7").doubleClick();
    EXPECT_EQ(browser.height(), before);
}

TEST_F(PanelRules, ClosingHidesAndDisablesTheEntryAndReopeningShowsThePanelWhereItWas)
{
    one().form().show();
    ASSERT_TRUE(one().control("glink1").click());
    ui::Control& notepad = one().control("Picture4");
    // The notepad is moved, then rolled up by the double-click. Closing it must keep the rolled-up
    // 420 height at 700, 800, and reopening must restore 6015 there.
    notepad.move(700, 800);
    ASSERT_TRUE(one().control("mlabel3").doubleClick());

    ASSERT_TRUE(one().control("clsmint").click());
    EXPECT_FALSE(notepad.isVisible());
    EXPECT_FALSE(one().control("chk3").isEnabled());
    EXPECT_EQ(notepad.rect(), (ui::Rect{700, 800, 8475, 420}));

    ASSERT_TRUE(one().control("glink1").click());
    EXPECT_EQ(notepad.rect(), (ui::Rect{700, 800, 8475, 6015}));

    // Closing the settings panel also hides the menu panel; other close boxes leave it.
    ASSERT_TRUE(one().control("menubt").click());
    // Closing the notepad leaves the menu open.
    ASSERT_TRUE(one().control("clsmint").click());
    EXPECT_TRUE(one().control("menuber").isVisible());
    // link5 hides the menu as it opens settings, so the menu button is pressed again before
    // settings is closed.
    ASSERT_TRUE(one().control("link5").click());
    ASSERT_TRUE(one().control("menubt").click());
    ASSERT_TRUE(one().control("clsmicot").click());
    EXPECT_FALSE(one().control("Picture7").isVisible());
    EXPECT_FALSE(one().control("menuber").isVisible());

    // A panel that the messenger's close hides never comes back by itself.
    ASSERT_TRUE(one().control("mscls").click());
    EXPECT_FALSE(one().control("Picture11").isVisible());
}

TEST_F(PanelRules, OnlyTheLeftButtonAloneDragsATitle)
{
    struct Case {
        int buttons;
        bool drags;
    };
    // Only the left button alone drags. Left together with right or middle does not drag, and no
    // button does not drag.
    const std::vector<Case> cases = {
        {ui::buttons::left, true},
        {ui::buttons::right, false},
        {ui::buttons::middle, false},
        {ui::buttons::left | ui::buttons::right, false},
        {ui::buttons::left | ui::buttons::middle, false},
        {0, false},
    };
    one().form().show();
    for (const auto& [panel, title] : {std::pair{"Picture5", "mlabel4"},
                                       std::pair{"Picture9", "mlabel8"},
                                       std::pair{"Picture11", "mlabel10"}}) {
        // Each panel is shown first, because the launcher and Easy link panels start hidden.
        one().control(panel).show();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(title) + " buttons " + std::to_string(c.buttons));
            // A drag shows as one more entry in the fake window host's list, and the last control
            // there must be the panel, not its title. A move that does not drag adds nothing.
            const std::size_t before = fake.windowHost.names().size();
            ASSERT_TRUE(one().control(title).mouseMove({c.buttons, 0, 200, 100}));
            ASSERT_EQ(fake.windowHost.names().size(), before + (c.drags ? 1 : 0));
            if (c.drags) {
                EXPECT_EQ(fake.windowHost.controls().back(), &one().control(panel));
            }
        }
    }
}

TEST_F(PanelRules, ALeftOrMiddlePressOnTheBackgroundOnlyHidesThePopups)
{
    for (int button : {ui::buttons::left, ui::buttons::middle}) {
        SCOPED_TRACE(button);
        one().form().show();
        one().control("menuber").show();
        one().control("Picture9").show();
        ASSERT_TRUE(one().form().surface().mouseDown({button, 0, 3000, 3000}));
        EXPECT_FALSE(one().control("menuber").isVisible());
        EXPECT_FALSE(one().control("Picture9").isVisible());
        // The cursor must be read zero times, since only a right press, which places the Easy link
        // panel, needs the mouse position.
        EXPECT_EQ(fake.cursor.reads(), 0);
    }
}

TEST_F(PanelRules, ARightPressShowsTheEasyLinkPanelWithItsCornerAtTheMouseEvenNearTheEdge)
{
    // 1000, 760 pixels is 15000, 11400 twips. The panel's right edge at 15000 + 2340 = 17340
    // passes the 15360 screen width, yet the panel must not be moved in.
    fake.cursor.setPos(1000, 760);
    // Screen 2's Easy link panel is taller because it holds one more entry.
    for (auto [id, height] : {std::pair{ScreenId::One, 3495}, std::pair{ScreenId::Two, 3615}}) {
        SCOPED_TRACE(screenName(id));
        Screen& s = screen(id);
        s.form().show();
        s.control("menuber").show();
        ASSERT_TRUE(s.form().surface().mouseDown({ui::buttons::right, 0, 0, 0}));
        EXPECT_FALSE(s.control("menuber").isVisible());
        EXPECT_TRUE(s.control("Picture9").isVisible());
        EXPECT_EQ(s.control("Picture9").rect(), (ui::Rect{15000, 11400, 2340, height}));
    }
}

TEST_F(PanelRules, TheScreenSwitchShowsAndHidesScreenTwoAndTheShowingBoxDoesNothing)
{
    one().form().show();
    ASSERT_TRUE(one().control("glink1").click());
    const ui::Rect notepad = one().control("Picture4").rect();

    // Pressing the box of the screen already showing is ignored. On Screen 1 it must not even
    // create Screen 2's window, so the app holds one form.
    ASSERT_TRUE(one().control("scr1").click());
    EXPECT_EQ(fake.app.forms().size(), 1u) << "Screen 2 was created by the box of Screen 1";

    ASSERT_TRUE(one().control("scr2").click());
    EXPECT_TRUE(two().form().isVisible());
    ASSERT_TRUE(two().control("scr2").click());
    EXPECT_TRUE(two().form().isVisible());

    // The menu opened on Screen 2 must still be showing when Screen 2 returns after the switch.
    // Screen 1's notepad must keep its place across the switch.
    ASSERT_TRUE(two().control("menubt").click());
    ASSERT_TRUE(two().control("scr1").click());
    EXPECT_FALSE(two().form().isVisible());
    EXPECT_TRUE(one().form().isVisible());
    EXPECT_TRUE(one().control("Picture4").isVisible());
    EXPECT_EQ(one().control("Picture4").rect(), notepad);

    ASSERT_TRUE(one().control("scr2").click());
    EXPECT_TRUE(two().control("menuber").isVisible());
}

TEST_F(PanelRules, ScreenTwosShutdownEntriesShowScreenOnesShutdownPanel)
{
    for (const auto& [popup, entry] : {std::pair{Popup::Menu, "link6"},
                                       std::pair{Popup::EasyLink, "elink9"}}) {
        SCOPED_TRACE(entry);
        one().form().show();
        // The shutdown panel is left rolled up at its first place, so the entry must restore its
        // 2655 open height there.
        one().control("Picture2").setRect({6120, 4320, 4140, 420});
        ASSERT_TRUE(one().control("scr2").click());
        showPopup(two(), popup, fake.cursor);

        ASSERT_TRUE(two().control(entry).click());

        EXPECT_FALSE(two().form().isVisible());
        EXPECT_TRUE(one().control("Picture2").isVisible());
        EXPECT_EQ(one().control("Picture2").rect(), (ui::Rect{6120, 4320, 4140, 2655}));
        EXPECT_TRUE(one().control("chk1").isEnabled());
        // The check box that turns on is Screen 1's, where the panel lives, not Screen 2's.
        EXPECT_FALSE(two().control("chk1").isEnabled());

        // The pop-up that held the entry is still there at the next switch.
        ASSERT_TRUE(one().control("scr2").click());
        EXPECT_TRUE(two().control(popup == Popup::Menu ? "menuber" : "Picture9").isVisible());

        // These steps hide Screen 2's pop-ups, close the shutdown panel and switch back, so the
        // second entry starts as the first did.
        two().hidePopups();
        ASSERT_TRUE(one().control("clssh").click());
        ASSERT_TRUE(two().control("scr1").click());
    }
}

} // namespace
} // namespace desktop::testing
