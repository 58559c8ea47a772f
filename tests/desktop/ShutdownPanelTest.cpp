#include "shell/desktop/ShutdownPanel.h"
#include "tests/desktop/BareScreen.h"
#include "tests/support/FakeServices.h"

#include <gtest/gtest.h>

namespace {

using desktop::ScreenId;

class ShutdownPanelTest : public ::testing::Test {
protected:
    fakes::FakeServices fake;
    std::unique_ptr<ui::Form> one = prefs_test::bareScreen(fake.app, ScreenId::One);
    desktop::ShutdownPanel panel{*one, fake.services()};

    void SetUp() override { one->get("Picture2").show(); }
};

TEST_F(ShutdownPanelTest, EndingTheShellStartsTheExitSoundThenEndsAtOnce)
{
    std::size_t soundsWhenEnded = 0;
    fake.end.setOnEnd([&] { soundsWhenEnded = fake.sound.played().size(); });

    ASSERT_TRUE(one->get("Label14").click());

    const fakes::PlayedSound exitSound{fake.programFolder() + "/usr/exit.wav", 3};
    EXPECT_EQ(fake.sound.played(), std::vector<fakes::PlayedSound>{exitSound});
    EXPECT_EQ(soundsWhenEnded, 1u) << "the sound is asked for before the end";
    EXPECT_EQ(fake.end.count(), 1);
    EXPECT_TRUE(fake.programs.started().empty());
    EXPECT_TRUE(fake.power.requests().empty());
}

TEST_F(ShutdownPanelTest, EndingTheShellDoesNotDependOnTheSound)
{
    fake.sound.setResult(false);
    one->get("Label14").click();
    EXPECT_EQ(fake.end.count(), 1);
}

TEST_F(ShutdownPanelTest, RestartingStartsTheRestartProgramThenEndsWithoutASound)
{
    std::size_t startsWhenEnded = 0;
    fake.end.setOnEnd([&] { startsWhenEnded = fake.programs.started().size(); });

    ASSERT_TRUE(one->get("Label15").click());

    EXPECT_EQ(fake.programs.started(), std::vector<std::string>{"\"" + fake.programFolder() + "/mireboot.exe\""});
    EXPECT_EQ(startsWhenEnded, 1u);
    EXPECT_EQ(fake.end.count(), 1);
    EXPECT_TRUE(fake.sound.played().empty());
}

TEST_F(ShutdownPanelTest, RestartThatCannotStartKeepsTheShellRunningAndSaysWhy)
{
    fake.programs.setFailure("no such file");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(one->get("Label15").click());
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(fake.end.ended());
    EXPECT_EQ(err, "mirel: cannot start \"" + fake.programFolder() + "/mireboot.exe\": no such file\n");
    EXPECT_TRUE(one->get("Picture2").isVisible());
}

TEST_F(ShutdownPanelTest, ComputerChoicesAskTheHostAndKeepTheShellRunningWhateverItAnswers)
{
    struct Case {
        const char* label;
        int flags;
        bool hostAccepts;
    };
    const Case cases[] = {
        {"Label16", 1, true}, {"Label17", 2, true}, {"Label16", 1, false}, {"Label17", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.hostAccepts ? " accepted" : " refused"));
        fakes::FakeServices fresh;
        auto form = prefs_test::bareScreen(fresh.app, ScreenId::One);
        desktop::ShutdownPanel shutdown(*form, fresh.services());
        ui::Control& frame = form->get("Picture2");
        frame.show();
        const ui::Rect place = frame.rect();
        fresh.power.setAnswer(c.hostAccepts);

        testing::internal::CaptureStderr();
        ASSERT_TRUE(form->get(c.label).click());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

        EXPECT_EQ(fresh.power.requests(), std::vector<int>{c.flags});
        EXPECT_FALSE(fresh.end.ended());
        EXPECT_TRUE(frame.isVisible());
        EXPECT_EQ(frame.rect(), place);
        EXPECT_TRUE(fresh.sound.played().empty());
        EXPECT_TRUE(fresh.programs.started().empty());
    }
}

TEST_F(ShutdownPanelTest, ChoicesLieInThePanelInOrder)
{
    const char* captions[] = {"shutdown Mirel", "Reboot Mirel", "shutdown Windows", "Reboot Windows"};
    for (int i = 0; i < 4; ++i) {
        const ui::Control& choice = one->get("Label" + std::to_string(14 + i));
        EXPECT_EQ(choice.parent(), &one->get("Picture2"));
        EXPECT_EQ(choice.caption(), captions[i]);
        EXPECT_EQ(choice.rect(), (ui::Rect{120, 600 + 480 * i, 3855, 375}));
    }
}

} // namespace
