/*
 * Tests of the form model, driven by a virtual clock so that nothing waits on real time. The
 * fixture declares the clock, then the application that takes it, then the form that takes the
 * application; members are built in that order, so the order must stay. SetUp shows the form
 * before each test, because some checks depend on it being shown, such as clicks and desktop
 * requests. Each test builds its controls and then checks return values, handler counts or what an
 * observer hears: names and placement in twips, which events can reach a control, key and text
 * handling, stacking order, change notices and timers.
 */
#include "ui/Application.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"
#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the name of each control the form reports as changed, in order, and ignores which property
// changed.
struct Recorder : ui::FormObserver {
    std::vector<std::string> changes;
    void controlChanged(ui::Control& c, ui::Property) override { changes.push_back(c.name()); }
};

class FormTest : public ::testing::Test {
protected:
    ui::VirtualClock clock;
    ui::Application app{clock};
    ui::Form form{app, "main"};

    void SetUp() override
    {
        // 15360 × 11520 twips is 1024 × 768 pixels at 15 twips to a pixel.
        form.setClientSize({15360, 11520});
        form.show();
    }
};

TEST_F(FormTest, KeepsTwipsExactlyAsSetAndFindsControlArraysByName)
{
    ui::buildControls(form, form.surface(),
                      {ui::container("Picture7", {3000, 1920, 9680, 6615}),
                       ui::label(ui::indexedName("rlabel1", 3), {7, 13, 2297, 371}, "x").in("Picture7")});
    ui::Control& panel = form.get("Picture7");
    // 6715 is not a multiple of 15, so the next check shows that the height is stored exactly as
    // set, and the other three fields stay as they were.
    panel.setHeight(6715);
    EXPECT_EQ(panel.rect(), (ui::Rect{3000, 1920, 9680, 6715}));
    // indexedName("rlabel1", 3) is found again under the plain name "rlabel1(3)".
    ui::Control& item = form.get("rlabel1(3)");
    EXPECT_EQ(item.parent(), &panel);
    // The label's rect is relative to its container, so its origin on the form is 3000 + 7, 1920 +
    // 13.
    EXPECT_EQ(item.originOnForm(), (ui::Point{3007, 1933}));
    // For an unknown name, find returns null and get throws.
    EXPECT_EQ(form.find("rlabel1(4)"), nullptr);
    EXPECT_THROW(form.get("rlabel1(4)"), std::out_of_range);
    // A name already in use on the form cannot be added again.
    EXPECT_THROW(form.add(ui::ControlKind::Label, "Picture7"), std::logic_error);
}

TEST_F(FormTest, EventsReachOnlyControlsAPersonCouldReach)
{
    ui::Control& panel = form.add(ui::ControlKind::Container, "Picture4");
    ui::Control& button = form.add(ui::ControlKind::Label, "opnt", &panel);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };

    // click returns whether the handler could run: not while an ancestor is hidden, the control is
    // disabled, or a modal form of the same application is shown.
    EXPECT_TRUE(button.click());
    panel.hide();
    EXPECT_FALSE(button.click());
    panel.show();
    button.setEnabled(false);
    EXPECT_FALSE(button.click());
    button.setEnabled(true);

    ui::Form box{app, "msgbox"};
    box.setModal(true);
    box.show();
    EXPECT_FALSE(button.click()) << "a modal box blocks the other forms";
    box.hide();
    EXPECT_TRUE(button.click());
    EXPECT_EQ(clicks, 2);
}

// With two modal forms shown, only the one shown last takes input. Hiding it hands input back to
// the earlier one, not to the form behind both.
TEST_F(FormTest, AModalFormShownOverAnotherModalFormTakesTheInput)
{
    ui::Form game{app, "game"};
    ui::Form box{app, "box"};
    ui::Control& key = game.surface();
    ui::Control& ok = box.add(ui::ControlKind::Button, "OK");
    game.setModal(true);
    box.setModal(true);
    game.show();
    EXPECT_FALSE(form.surface().click()) << "the modal game window blocks the form behind it";
    EXPECT_TRUE(key.click());

    box.show();
    EXPECT_TRUE(ok.click());
    EXPECT_FALSE(key.click()) << "the box blocks the game window that showed it";
    EXPECT_FALSE(form.surface().click());

    box.hide();
    EXPECT_TRUE(key.click());
}

TEST_F(FormTest, KeyHandlersCanSwallowKeys)
{
    ui::Control& box = form.add(ui::ControlKind::TextBox, "Text1");
    // A handler swallows a key by setting it to zero; keyPress and keyDown return what is left
    // after the handler.
    box.onKeyPress = [](ui::KeyPressEvent& e) {
        if (e.character == U'\r')
            e.character = 0;
    };
    box.onKeyDown = [](ui::KeyEvent& e) {
        if (e.keyCode == ui::keys::left)
            e.keyCode = 0;
    };
    EXPECT_EQ(box.keyPress(U'\r'), 0u);
    EXPECT_EQ(box.keyPress(U'a'), U'a');
    EXPECT_EQ(box.keyDown(ui::keys::left), 0);
    EXPECT_EQ(box.keyDown(ui::keys::right), ui::keys::right);
}

TEST_F(FormTest, ChangeFollowsRealTextChangesOnly)
{
    ui::Control& box = form.add(ui::ControlKind::TextBox, "Text1");
    int changes = 0;
    box.onChange = [&] { ++changes; };
    // Setting the same text again raises no Change, so the count ends at 2: one for the first "a"
    // and one for the typed "ab". The typing while locked is refused and leaves the text as it
    // was.
    box.setText("a");
    box.setText("a");
    EXPECT_TRUE(box.type("ab"));
    box.setLocked(true);
    EXPECT_FALSE(box.type("abc"));
    EXPECT_EQ(box.text(), "ab");
    EXPECT_EQ(changes, 2);
}

TEST_F(FormTest, MaxLengthCutsWhatIsTypedByCharactersButNotWhatTheProgramSets)
{
    ui::Control& box = form.add(ui::ControlKind::TextBox, "Text1");
    // The limit counts characters, not bytes, and zero means no limit. CR LF counts as two, so a
    // limit of 4 on "a\r\nbc" keeps "a\r\nb".
    const struct {
        int limit;
        std::string typed;
        std::string kept;
    } cases[] = {
        {0, "no limit at all", "no limit at all"},
        {3, "abcdef", "abc"},
        {3, "ソフト名", "ソフト"},  // three characters, six bytes
        {4, "a\r\nbc", "a\r\nb"}, // a line break is two
        {5, "short", "short"},
    };
    for (const auto& c : cases) {
        box.setMaxLength(c.limit);
        EXPECT_TRUE(box.type(c.typed));
        EXPECT_EQ(box.text(), c.kept) << c.typed;
    }
    // The limit applies only to typing. Text the program sets is kept whole.
    box.setMaxLength(2);
    box.setText("longer than two");
    EXPECT_EQ(box.text(), "longer than two");
}

TEST_F(FormTest, StackingFollowsTheDeclaredTopToBottomList)
{
    for (const char* name : {"Picture1", "Picture2", "Picture3", "logo"})
        form.add(ui::ControlKind::Container, name);
    // The list names the top first, and children() runs bottom to top. The three listed containers
    // come out reversed, and "logo", which is not listed, ends up below them all.
    form.surface().stackTopToBottom({"Picture3", "Picture1", "Picture2"});
    std::vector<std::string> bottomToTop;
    for (const auto& c : form.surface().children())
        bottomToTop.push_back(c->name());
    EXPECT_EQ(bottomToTop, (std::vector<std::string>{"logo", "Picture2", "Picture1", "Picture3"}));
}

TEST_F(FormTest, OnlyAShownDesktopAsksToUncoverItsControlsOrForTheProgramsBack)
{
    struct Asked : ui::FormObserver {
        int uncover = 0;
        int programs = 0;
        void uncoverRequested(ui::Control&) override { ++uncover; }
        void programsRequested(ui::Form&) override { ++programs; }
    } asked;
    form.addObserver(&asked);
    ui::Control& panel = form.add(ui::ControlKind::Container, "menuber");
    const struct {
        ui::WindowPlacement placement;
        bool shown;
        int asks;
    } cases[] = {
        {ui::WindowPlacement::Desktop, true, 1},
        {ui::WindowPlacement::Desktop, false, 0},
        {ui::WindowPlacement::FullScreen, true, 0},
        {ui::WindowPlacement::Manual, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "placement " << static_cast<int>(c.placement) << ", shown " << c.shown);
        form.setPlacement(c.placement);
        c.shown ? form.show() : form.hide();
        // The counters are reset after show or hide, so each case counts only its own uncover and
        // showPrograms calls.
        asked.uncover = asked.programs = 0;
        form.uncover(panel);
        form.showPrograms();
        EXPECT_EQ(asked.uncover, c.asks);
        EXPECT_EQ(asked.programs, c.asks);
    }
    // Removed before the local observer goes out of scope, so the form is not left holding its
    // address.
    form.removeObserver(&asked);
}

TEST_F(FormTest, ObserversHearEachRealChangeOnce)
{
    Recorder recorder;
    form.addObserver(&recorder);
    ui::Control& label = form.add(ui::ControlKind::Label, "usrj1");
    label.setCaption("root");
    label.setCaption("root");
    label.setRect({120, 480, 2295, 375});
    label.setRect({120, 480, 2295, 375});
    // One entry for the caption and one for the rect. Repeating a call with an equal value is not
    // reported.
    EXPECT_EQ(recorder.changes, (std::vector<std::string>{"usrj1", "usrj1"}));
    form.removeObserver(&recorder);
}

TEST_F(FormTest, TimersTickOnTheClockAndStopWhenTheFormUnloads)
{
    ui::Control& timer = ui::buildControl(form, form.surface(), ui::timer("Timer1", 2000));
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    // Nothing fires at 1999 ms; the first tick comes at exactly 2000 ms.
    clock.advance(1999);
    EXPECT_EQ(ticks, 0);
    clock.advance(1);
    EXPECT_EQ(ticks, 1);
    timer.setEnabled(false);
    // While the timer is disabled, 10000 ms pass with no tick, and none are made up when it is
    // enabled again.
    clock.advance(10000);
    EXPECT_EQ(ticks, 1);
    timer.setEnabled(true);
    clock.advance(2000);
    EXPECT_EQ(ticks, 2);
    // Unloading the form removes its timer from the clock as well as silencing it.
    form.unload();
    clock.advance(10000);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(clock.activeTimers(), 0u);
}

} // namespace
