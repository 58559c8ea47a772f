/*
 * Opens Screen 1's shutdown panel (Picture2) in SetUp and clicks its four choices, Label14 to
 * Label17, watching the fake sound player, program starter, power service and end hook. Label14
 * asks for the exit sound and then ends. Label15 starts the restart program and then ends, and if
 * the start fails it keeps running and reports why. Label16 and Label17 send power requests 1 and
 * 2 and never end the shell. Callbacks set with fake.end.setOnEnd capture counts at the moment of
 * ending, which checks the order of steps.
 */
#include "tests/desktop/DesktopFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop::testing {
namespace {

class ShutdownPanelTest : public Desktop {
protected:
    void SetUp() override
    {
        // Through Screen 1's menu, as a person opens it.
        one().form().show();
        ASSERT_TRUE(at(ScreenId::One, "menubt").click());
        ASSERT_TRUE(at(ScreenId::One, "link8").click());
        ASSERT_TRUE(at(ScreenId::One, "Picture2").isShowing());
    }

    ui::Control& choice(const char* name) { return at(ScreenId::One, name); }
    // The restart program path sits inside the program folder, enclosed in double quotes.
    std::string restartCommand() { return "\"" + fake.programFolder() + "/mireboot.exe\""; }
};

TEST_F(ShutdownPanelTest, EndingTheShellStartsTheExitSoundThenEndsAtOnce)
{
    std::size_t soundsWhenEnded = 0;
    // Records how many sounds had been asked for at the moment the shell ended. A value of 1
    // proves the sound request came first.
    fake.end.setOnEnd([&] { soundsWhenEnded = fake.sound.played().size(); });

    ASSERT_TRUE(choice("Label14").click());

    const fakes::PlayedSound exitSound{fake.programFolder() + "/usr/exit.wav", 3};
    EXPECT_EQ(fake.sound.played(), std::vector<fakes::PlayedSound>{exitSound});
    EXPECT_EQ(soundsWhenEnded, 1u) << "the sound is asked for before the end";
    EXPECT_EQ(fake.end.count(), 1);
    EXPECT_TRUE(fake.programs.started().empty());
    EXPECT_TRUE(fake.power.requests().empty());
}

TEST_F(ShutdownPanelTest, EndingTheShellDoesNotDependOnTheSound)
{
    // Even when playing the sound fails, the shell must still end exactly once.
    fake.sound.setResult(false);
    choice("Label14").click();
    EXPECT_EQ(fake.end.count(), 1);
}

TEST_F(ShutdownPanelTest, RestartingStartsTheRestartProgramThenEndsWithoutASound)
{
    std::size_t startsWhenEnded = 0;
    // Counts starts at end time, so the restart program must be started before the shell ends.
    fake.end.setOnEnd([&] { startsWhenEnded = fake.programs.started().size(); });

    ASSERT_TRUE(choice("Label15").click());

    EXPECT_EQ(fake.programs.started(), std::vector<std::string>{restartCommand()});
    EXPECT_EQ(startsWhenEnded, 1u);
    EXPECT_EQ(fake.end.count(), 1);
    EXPECT_TRUE(fake.sound.played().empty());
}

TEST_F(ShutdownPanelTest, RestartThatCannotStartKeepsTheShellRunningAndSaysWhy)
{
    fake.programs.setFailure("\"" + restartCommand() + "\" does not exist");
    ASSERT_TRUE(choice("Label15").click());

    EXPECT_FALSE(fake.end.ended());
    EXPECT_EQ(fake.failures.take(), std::vector<std::string>{"\"" + restartCommand() + "\" does not exist"});
    EXPECT_TRUE(at(ScreenId::One, "Picture2").isShowing());
}

TEST_F(ShutdownPanelTest, ComputerChoicesAskTheHostAndKeepTheShellRunningWhateverItAnswers)
{
    struct Case {
        const char* label;
        int flags;
        bool hostAccepts;
    };
    // Each label is tried once with the host accepting and once with it refusing. The panel and
    // its place must stay the same in every case.
    const Case cases[] = {
        {"Label16", 1, true}, {"Label17", 2, true}, {"Label16", 1, false}, {"Label17", 2, false}};
    ui::Control& panel = at(ScreenId::One, "Picture2");
    const ui::Rect place = panel.rect();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.hostAccepts ? " accepted" : " refused"));
        fake.power.setAnswer(c.hostAccepts);
        const std::size_t before = fake.power.requests().size();

        fake.failures.take();
        ASSERT_TRUE(choice(c.label).click());
        EXPECT_EQ(fake.failures.take(), std::vector<std::string>{});

        // Exactly one new request per click, carrying that label's flags value.
        ASSERT_EQ(fake.power.requests().size(), before + 1);
        EXPECT_EQ(fake.power.requests().back(), c.flags);
        EXPECT_TRUE(panel.isShowing());
        EXPECT_EQ(panel.rect(), place);
        EXPECT_TRUE(at(ScreenId::One, "chk1").isEnabled());
    }
    EXPECT_FALSE(fake.end.ended());
    EXPECT_TRUE(fake.sound.played().empty());
    EXPECT_TRUE(fake.programs.started().empty());
}

TEST_F(ShutdownPanelTest, ChoicesLieInThePanelInOrder)
{
    const char* captions[] = {"shutdown Mirel", "Reboot Mirel", "shutdown Windows", "Reboot Windows"};
    for (int i = 0; i < 4; ++i) {
        const ui::Control& c = at(ScreenId::One, "Label" + std::to_string(14 + i));
        EXPECT_EQ(c.parent(), &at(ScreenId::One, "Picture2"));
        EXPECT_EQ(c.caption(), captions[i]);
        // Tops run 600, 1080, 1560, 2040, stepping by 480 down the panel.
        EXPECT_EQ(c.rect(), (ui::Rect{120, 600 + 480 * i, 3855, 375}));
    }
}

TEST_F(ShutdownPanelTest, OnlyScreenOneHasTheChoices)
{
    EXPECT_EQ(two().form().find("Label14"), nullptr);
}

} // namespace
} // namespace desktop::testing
