#include "saver/ScreenSaver.h"

#include "ui/Application.h"
#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

namespace {

struct CaptionChanges : ui::FormObserver {
    std::string watched;
    int count = 0;
    void controlChanged(ui::Control& c, ui::Property p) override
    {
        if (c.name() == watched && p == ui::Property::Caption)
            ++count;
    }
};

class ScreenSaverTest : public ::testing::Test {
protected:
    ui::VirtualClock clock{ui::LocalTime{2026, 12, 31, 23, 59, 30}};
    ui::Application app{clock};
    int ends = 0;
    saver::ScreenSaver saver{app, [this] { ++ends; }};

    void SetUp() override { saver.show(); }
    ui::Control& control(const char* name) { return saver.form().get(name); }
};

TEST_F(ScreenSaverTest, CountsTwentyASecondAndShowsTheTimeEverySecond)
{
    CaptionChanges clockChanges;
    clockChanges.watched = "Label2";
    saver.form().addObserver(&clockChanges);

    EXPECT_EQ(control("Label3").caption(), "0");
    clock.advance(999);
    EXPECT_EQ(control("Label2").caption(), "") << "the clock is empty for the first second";
    clock.advance(1);
    EXPECT_EQ(control("Label2").caption(), "23:59:31");

    clock.advance(59000);
    EXPECT_EQ(control("Label3").caption(), "1200");
    EXPECT_EQ(clockChanges.count, 60);
    EXPECT_EQ(control("Label2").caption(), "00:00:30") << "past midnight the hours start again";
    EXPECT_EQ(ends, 0);
    saver.form().removeObserver(&clockChanges);
}

TEST_F(ScreenSaverTest, OnlyAPressOnTheWindowItselfEndsIt)
{
    ui::Control& surface = saver.form().surface();
    surface.keyDown(ui::keys::escape);
    surface.keyPress(U'a');
    surface.mouseMove({ui::buttons::left, 0, 7000, 3000});
    for (const char* label : {"Label1", "Label2", "Label3"})
        EXPECT_TRUE(control(label).mouseDown({ui::buttons::left, 0, 10, 10})) << label;
    EXPECT_EQ(ends, 0);

    for (int button : {ui::buttons::left, ui::buttons::right, ui::buttons::middle}) {
        surface.mouseDown({button, 0, 7000, 3000});
        EXPECT_EQ(ends, 1) << "button " << button;
        ends = 0;
    }
}

TEST(ScreenSaverText, CounterAndClockFormats)
{
    EXPECT_EQ(saver::ScreenSaver::nextCount("0"), "1");
    EXPECT_EQ(saver::ScreenSaver::nextCount("99999"), "100000");
    EXPECT_EQ(saver::ScreenSaver::nextCount("4294967296"), "4294967297") << "no 32-bit wrap";
    EXPECT_EQ(saver::ScreenSaver::nextCount(""), "1");
    EXPECT_EQ(saver::ScreenSaver::clockText({2000, 1, 1, 7, 5, 9}), "07:05:09");
}

} // namespace
