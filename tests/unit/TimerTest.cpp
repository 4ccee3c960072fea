#include "ui/Timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fake/FakeTimers.h"

namespace tav {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct Step {
    enum Op { SetInterval, Enable, Disable };
    std::uint64_t at;  // virtual ms
    Op op;
    unsigned value = 0;
};

struct TimerCase {
    const char* name;
    unsigned interval;
    bool enabled;
    std::vector<Step> steps;
    std::uint64_t runUntil;
    std::vector<std::uint64_t> ticks;
};

// Names the case in test listings (and so in CTest's names).
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class TimerScriptTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerScriptTest, TicksWhereExpected) {
    const TimerCase& c = GetParam();
    fake::FakeTimers timers;
    Timer timer(timers, c.interval, c.enabled);
    std::vector<std::uint64_t> ticks;
    timer.OnTick = [&] { ticks.push_back(timers.Now()); };
    for (const Step& step : c.steps) {
        timers.Advance(step.at - timers.Now());
        switch (step.op) {
            case Step::SetInterval: timer.SetInterval(step.value); break;
            case Step::Enable: timer.SetEnabled(true); break;
            case Step::Disable: timer.SetEnabled(false); break;
        }
    }
    timers.Advance(c.runUntil - timers.Now());
    EXPECT_THAT(ticks, ElementsAreArray(c.ticks));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, TimerScriptTest,
    ::testing::Values(
        TimerCase{"FiresEveryInterval", 100, true, {}, 350, {100, 200, 300}},
        TimerCase{"SameIntervalKeepsTheCountdown", 100, true, {{60, Step::SetInterval, 100}}, 250, {100, 200}},
        TimerCase{"EnablingARunningTimerKeepsTheCountdown", 100, true, {{60, Step::Enable}}, 250, {100, 200}},
        TimerCase{"NewIntervalRestartsTheCountdown", 100, true, {{60, Step::SetInterval, 50}}, 250, {110, 160, 210}},
        TimerCase{"IntervalZeroNeverFires", 0, true, {}, 1000, {}},
        TimerCase{"IntervalZeroStopsARunningTimer", 100, true, {{150, Step::SetInterval, 0}}, 1000, {100}},
        TimerCase{"IntervalFromZeroStarts", 0, true, {{30, Step::SetInterval, 100}}, 250, {130, 230}},
        TimerCase{"DisableStops", 100, true, {{150, Step::Disable}}, 1000, {100}},
        TimerCase{"EnableAfterDisableStartsAfresh", 100, true, {{150, Step::Disable}, {170, Step::Enable}}, 400,
                  {100, 270, 370}},
        TimerCase{"CreatedDisabledWaitsForEnable", 100, false, {{30, Step::Enable}}, 250, {130, 230}},
        TimerCase{"IntervalSetWhileDisabledAppliesOnEnable", 100, false,
                  {{10, Step::SetInterval, 40}, {20, Step::Enable}}, 150, {60, 100, 140}}));

// The edge watcher sets its own interval and enables itself again on every tick.
TEST(TimerTest, RepeatingTheSettingsInsideTheTickKeepsTheRhythm) {
    fake::FakeTimers timers;
    Timer timer(timers, 100, true);
    std::vector<std::uint64_t> ticks;
    timer.OnTick = [&] {
        ticks.push_back(timers.Now());
        timer.SetInterval(100);
        timer.SetEnabled(true);
    };
    timers.Advance(350);
    EXPECT_THAT(ticks, ElementsAre(100, 200, 300));
}

TEST(TimerTest, ATickCanStopItsOwnTimer) {
    fake::FakeTimers timers;
    Timer timer(timers, 10, true);
    int ticks = 0;
    timer.OnTick = [&] {
        if (++ticks == 2) timer.SetEnabled(false);
    };
    timers.Advance(100);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timers.RunningCount(), 0);
}

TEST(TimerTest, DestroyingTheTimerStopsIt) {
    fake::FakeTimers timers;
    {
        Timer timer(timers, 10, true);
        EXPECT_EQ(timers.RunningWithInterval(10), 1);
    }
    EXPECT_EQ(timers.RunningCount(), 0);
}

TEST(TimerTest, ReportsWhatWasSetEvenWhenItCannotRun) {
    fake::FakeTimers timers;
    Timer timer(timers, 0, true);
    EXPECT_EQ(timer.Interval(), 0u);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timers.RunningCount(), 0);
    timer.SetEnabled(false);
    timer.SetInterval(500);
    EXPECT_EQ(timer.Interval(), 500u);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timers.RunningCount(), 0);
}

}  // namespace
}  // namespace tav
