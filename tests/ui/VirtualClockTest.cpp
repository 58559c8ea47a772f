/*
 * Tests of the virtual clock: timers fire only as advance moves time, handlers see the clock's
 * elapsed time at their due moment, a handler may stop its own timer, and addSeconds carries
 * seconds over into minutes, days, months and years, both forward and backward.
 */
#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(VirtualClock, FiresDueTicksInOrderOfDueTimeThenStartOrder)
{
    ui::VirtualClock clock;
    std::vector<std::string> log;
    clock.startTimer(500, [&] { log.push_back("a@" + std::to_string(clock.elapsedMs())); });
    clock.startTimer(1000, [&] { log.push_back("b@" + std::to_string(clock.elapsedMs())); });
    clock.advance(1000);
    // Within one advance of 1000 ms, timer a is due at 500 and 1000 and timer b at 1000; at the
    // tie, a fires first because it was started first.
    EXPECT_EQ(log, (std::vector<std::string>{"a@500", "a@1000", "b@1000"}));
}

TEST(VirtualClock, AHandlerMayStopItsOwnTimer)
{
    ui::VirtualClock clock;
    int ticks = 0;
    ui::TimerId id = 0;
    id = clock.startTimer(100, [&] {
        ++ticks;
        // id is captured by reference, so it already holds the value startTimer returned when the
        // first tick runs. Ten ticks would be due, but only one happens.
        clock.stopTimer(id);
    });
    clock.advance(1000);
    EXPECT_EQ(ticks, 1);
}

TEST(VirtualClock, WallTimeCrossesDaysMonthsAndLeapYears)
{
    struct Case {
        ui::LocalTime start;
        std::int64_t seconds;
        ui::LocalTime expected;
    };
    const Case cases[] = {
        {{2001, 2, 1, 9, 5, 3}, 0, {2001, 2, 1, 9, 5, 3}},
        {{2001, 2, 28, 23, 59, 59}, 1, {2001, 3, 1, 0, 0, 0}},
        {{2000, 2, 28, 23, 59, 59}, 1, {2000, 2, 29, 0, 0, 0}},
        {{1999, 12, 31, 23, 59, 30}, 45, {2000, 1, 1, 0, 0, 15}},
        {{2000, 1, 1, 0, 0, 0}, -1, {1999, 12, 31, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        ui::LocalTime t = ui::addSeconds(c.start, c.seconds);
        EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
                  std::vector<int>({c.expected.year, c.expected.month, c.expected.day,
                                    c.expected.hour, c.expected.minute, c.expected.second}));
    }
}

} // namespace
