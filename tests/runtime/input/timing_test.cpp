// TIMER, SLEEP, _LIMIT and _DELAY on a scripted clock: what they return, how long they wait, in
// which slices, and that the statement event check runs between the slices.
#include "runtime/input/timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/core/event_traps.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/input/key_press.h"
#include "runtime/input/key_stores.h"
#include "runtime/program/startup.h"
#include "scripted_clock.h"
#include "support/key_stores_reset.h"
#include "support/lost_wakeup.h"
#include "support/runtime_reset.h"

namespace {

using input_test::ScriptedClock;

// Used as accuracies, rates and delays that the functions must refuse or ignore.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

class Timing : public ::testing::Test {
protected:
    // The process start clock matches the scripted clock's start, so TIMER reads start_day_ms plus
    // whatever the test moves the clock.
    void SetUp() override {
        test_support::reset_core_state();
        rt::timing = {};
        rt::key_woke = 0;
        rt::process.start_clock_ms = 1000;
        rt::process.start_day_ms = 45'296'000;  // 12:34:56
    }
    void TearDown() override {
        test_support::reset_core_state();
        rt::timing = {};
        rt::key_woke = 0;
    }
    // Every sleep of the wait at most 9 ms, and the event check between every two.
    void expect_served_slices() const {
        for (size_t i = 0; i < clock.sleeps.size(); ++i) {
            EXPECT_LE(clock.sleeps[i].ms, 9u) << "sleep " << i;
            EXPECT_TRUE(clock.sleeps[i].events_served_before) << "sleep " << i;
        }
    }
    // Reads and clears the pending error so each check sees only the error of the call before it.
    uint32_t take_error() {
        const uint32_t error = rt::errors.new_error;
        rt::errors.new_error = 0;
        return error;
    }
    // Constructing the clock makes it the time source and destroying it removes it again, so each
    // test gets a fresh clock at 1000 ms.
    ScriptedClock clock{1000};
};

TEST_F(Timing, TimerWithAccuracyAtTwelveThirtyFourFiftySixPointSevenEightNine) {
    clock.now = 1789;
    // 45,296,000 + 789 ms is 45296.789 s; at accuracy 1 it rounds to the nearest second, 45297.
    EXPECT_EQ(rt::timer(.001, 1), 45296.789);
    EXPECT_EQ(rt::timer(1, 1), 45297);
    EXPECT_EQ(take_error(), 0u);
}

TEST_F(Timing, TimerPassesFromTheLastMillisecondToZeroAtMidnight) {
    rt::process.start_day_ms = 86'399'000;
    clock.now = 1999;
    EXPECT_EQ(rt::timer(.001, 1), 86399.999);
    clock.now = 2000;
    // 86,399,000 + 1000 ms reaches 86,400,000, a full day, which TIMER wraps to 0.
    EXPECT_EQ(rt::timer(.001, 1), 0);
    clock.now = 2001;
    EXPECT_EQ(rt::timer(.001, 1), .001);
}

TEST_F(Timing, TimerWithoutAccuracyIgnoresTheArgumentAndTicks) {
    clock.now = 1789;  // 45296.789 s: 824,401.56 ticks
    // 824,401.56 ticks round to 824,402, divided by 18.2 ticks per second and narrowed to float
    // precision.
    const double expected = static_cast<double>(static_cast<float>(824'402 / 18.2));
    EXPECT_EQ(rt::timer(0, 0), expected);
    EXPECT_EQ(rt::timer(nan, 0), expected);
    EXPECT_EQ(take_error(), 0u);
}

TEST_F(Timing, TimerRefusesAccuraciesThatAreNotPositiveFiniteNumbers) {
    for (double accuracy : {0.0, -0.0, -1.0, -inf, nan, inf}) {
        EXPECT_EQ(rt::timer(accuracy, 1), 0) << accuracy;
        EXPECT_EQ(take_error(), 5u) << accuracy;
    }
}

// With error 9 pending, TIMER returns 0 and the other calls do nothing: no sleep, no frame
// boundary, and the error is left as it was.
TEST_F(Timing, NothingRunsWhileAnErrorIsPending) {
    rt::errors.new_error = 9;
    clock.now = 1789;
    EXPECT_EQ(rt::timer(.001, 1), 0);
    rt::limit(30);
    rt::delay(1);
    rt::sleep_statement(1, 1);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(rt::timing.limit_last_ms, 0);
    EXPECT_EQ(rt::errors.new_error, 9u);
}

TEST_F(Timing, LimitFirstCallReturnsAtOnce) {
    rt::limit(30);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(rt::timing.limit_last_ms, 1000);
}

// The first call sets the boundary at 1000; at 1010 the next boundary 1033.33 is 23.33 ms away,
// slept as 24 ms, but limit_last_ms keeps the exact 1033.33 rather than the clock.
TEST_F(Timing, LimitWithATenMillisecondBodyWaitsForTheRestOfTheFrame) {
    rt::limit(30);
    clock.now += 10;
    rt::limit(30);
    // 33.33 ms after the first boundary, in whole milliseconds: one wait of the 23.33 ms rounded up.
    EXPECT_EQ(clock.now, 1034u);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0].ms, 24u);
    EXPECT_EQ(rt::flags.event_pending.load(), 0) << "the event raised during the wait was served";
    EXPECT_DOUBLE_EQ(rt::timing.limit_last_ms, 1000 + 1000.0 / 30);
}

TEST_F(Timing, LimitKeepsTheCadenceOverManyFrames) {
    rt::limit(30);
    for (int frame = 1; frame <= 300; ++frame) {
        // Bodies of 50 ms overrun the period by 16.7 ms; the 10 ms bodies after them catch up.
        clock.now += frame % 2 ? 50 : 10;
        rt::limit(30);
        const double boundary = 1000 + frame * (1000.0 / 30);
        ASSERT_GE(clock.now + 1e-6, boundary) << "frame " << frame;
        // Never more than one period plus the 32 ms allowed for lateness past the boundary.
        ASSERT_LT(clock.now, boundary + 1000.0 / 30 + 32) << "frame " << frame;
        ASSERT_NEAR(rt::timing.limit_last_ms, boundary, 1e-6) << "frame " << frame;
    }
    // A frame that waits at all waits once: the 10 ms bodies, which start before their boundary.
    EXPECT_EQ(clock.sleeps.size(), 150u);
}

TEST_F(Timing, LimitAfterASlowFrameReturnsAtOnceAndRestartsTheCadence) {
    rt::limit(30);
    // 100 ms is more than 32 ms past the boundary at 1033.33, so the cadence restarts at 1100 and
    // the next boundary is 1133.33.
    clock.now += 100;
    rt::limit(30);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(rt::timing.limit_last_ms, 1100);
    clock.now += 10;
    rt::limit(30);
    EXPECT_EQ(clock.now, 1134u) << "the next frame counts from the restart";
}

TEST_F(Timing, LimitAfterAFrameLateByLessThanThirtyTwoMillisecondsCatchesUp) {
    rt::limit(30);
    // 50 ms ends 16.67 ms past 1033.33, within the 32 ms allowance, so the boundary advances
    // without a wait.
    clock.now += 50;
    rt::limit(30);
    EXPECT_TRUE(clock.sleeps.empty());
    rt::limit(30);  // the next boundary is 66.67 ms after the first, 16.67 ms away
    EXPECT_EQ(clock.now, 1067u);
}

TEST_F(Timing, LimitWithTheClockBehindTheLastBoundaryRestartsFromNow) {
    // A boundary ahead of the clock means the clock went back; limit restarts from now instead of
    // waiting 4 s.
    rt::timing.limit_last_ms = 5000;
    rt::limit(30);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(rt::timing.limit_last_ms, 1000);
}

TEST_F(Timing, LimitRefusesRatesWithoutAPeriodOfAtMostSixtySeconds) {
    // Each of these has a period over 60 s or none: 0.01 fps is 100 s and 1/60.01 fps is 60.01 s.
    // A refused rate leaves limit_last_ms at 0.
    for (double fps : {0.0, -0.0, -30.0, -inf, nan, 0.01, 1.0 / 60.01, std::numeric_limits<double>::denorm_min()}) {
        rt::limit(fps);
        EXPECT_EQ(take_error(), 5u) << fps;
        EXPECT_EQ(rt::timing.limit_last_ms, 0) << fps;
    }
    rt::limit(1.0 / 59.99);
    EXPECT_EQ(take_error(), 0u) << "a period just under 60 s";
}

TEST_F(Timing, LimitAtAnInfiniteRateNeverWaits) {
    // An infinite rate has a period of zero, so every boundary is already past.
    rt::limit(inf);
    clock.now += 1;
    rt::limit(inf);
    rt::limit(inf);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(take_error(), 0u);
}

TEST_F(Timing, DelayWaitsInServedSlicesAndEndsWithTheExactRest) {
    // 50 ms is five 9 ms slices, 45 ms, then the 5 ms left.
    rt::delay(.05);
    EXPECT_EQ(clock.slept_ms(), 50u);
    ASSERT_EQ(clock.sleeps.size(), 6u);
    EXPECT_EQ(clock.sleeps.back().ms, 5u);
    expect_served_slices();
}

TEST_F(Timing, DelayOfZeroReturnsAtOnce) {
    rt::delay(0);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(take_error(), 0u);
}

// A wait shorter than a millisecond is rounded up to one rather than skipped.
TEST_F(Timing, DelayAFractionOfAMillisecondSleepsOneMillisecond) {
    rt::delay(.0004);
    EXPECT_EQ(clock.slept_ms(), 1u);
}

TEST_F(Timing, DelayOutsideZeroToTheLongestWaitIsRefused) {
    // 2,147,483.648 s is 2^31 ms, one more than INT32_MAX ms.
    for (double seconds : {-0.001, -inf, 2'147'483.648, inf, nan}) {
        rt::delay(seconds);
        EXPECT_EQ(take_error(), 5u) << seconds;
    }
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(Timing, DelayKeepsItsElapsedTimeWhenTheClockGoesBack) {
    clock.after_sleep = [](ScriptedClock& c) {
        // After the third 9 ms slice the clock drops 500 ms; that slice adds nothing, so the 100
        // ms wait takes 109 ms of sleep.
        if (c.sleeps.size() == 3) c.now -= 500;
    };
    rt::delay(.1);
    // The slice in which the clock went back counts for nothing: the wait is one slice longer.
    EXPECT_EQ(clock.slept_ms(), 109u);
    expect_served_slices();
}

TEST_F(Timing, SleepWithSecondsEndsAfterThemInServedSlices) {
    rt::sleep_statement(2, 1);
    EXPECT_EQ(clock.slept_ms(), 2000u);
    // 222 slices of 9 ms make 1998 ms, and a last slice of 2 ms reaches 2000.
    EXPECT_EQ(clock.sleeps.back().ms, 2u);  // 222 slices of 9 ms, then 2
    expect_served_slices();
}

TEST_F(Timing, SleepEndsWhenTheClockGoesBack) {
    clock.after_sleep = [](ScriptedClock& c) {
        // The clock drops after the fifth sleep, and sleep_statement stops there instead of
        // waiting out the 10 s.
        if (c.sleeps.size() == 5) c.now -= 100;
    };
    rt::sleep_statement(10, 1);
    EXPECT_EQ(clock.sleeps.size(), 5u);
}

TEST_F(Timing, SleepEndsWhenAKeyWakesIt) {
    clock.after_sleep = [](ScriptedClock& c) {
        if (c.sleeps.size() == 20) rt::key_woke = 1;
    };
    // The second argument 0 means no seconds were given, so only key_woke ends the wait, here
    // after 20 slices.
    rt::sleep_statement(0, 0);
    EXPECT_EQ(clock.sleeps.size(), 20u);
    expect_served_slices();
}

TEST_F(Timing, SleepWithoutSecondsReturnsAtTheNextPressNotAtARelease) {
    for (int32_t press : {int32_t{'a'}, 100304, 100306}) {  // a, left Shift alone, left Ctrl alone
        test_support::reset_key_stores();
        clock.sleeps.clear();
        clock.after_sleep = [press](ScriptedClock& c) {
            // A release at slice 10 must not end the wait; the press at 20 must, even for Shift or
            // Ctrl alone.
            if (c.sleeps.size() == 10) rt::key_release('q');
            if (c.sleeps.size() == 20) rt::key_press(press);
        };
        rt::sleep_statement(0, 0);
        EXPECT_EQ(clock.sleeps.size(), 20u) << press;
    }
    test_support::reset_key_stores();
}

TEST_F(Timing, SleepForgetsAKeyFromBeforeItStarted) {
    // A key_woke left over from before the call is cleared at the start, so the full second
    // passes.
    rt::key_woke = 1;
    rt::sleep_statement(1, 1);
    EXPECT_EQ(clock.slept_ms(), 1000u);
}

TEST_F(Timing, SleepWithZeroOrNegativeSecondsHasNoLimit) {
    // Each of these, INT32_MIN included, waits without limit until key_woke stops it at 100 s.
    for (int32_t seconds : {0, -5, INT32_MIN}) {
        clock.sleeps.clear();
        clock.after_sleep = [](ScriptedClock& c) {
            if (c.slept_ms() >= 100'000) rt::key_woke = 1;
        };
        rt::sleep_statement(seconds, 1);
        EXPECT_GE(clock.slept_ms(), 100'000u) << seconds;
    }
}

TEST_F(Timing, SleepForTheLongestSecondsCountsInSixtyFourBits) {
    clock.after_sleep = [](ScriptedClock& c) {
        if (c.sleeps.size() == 1000) rt::key_woke = 1;
    };
    // INT32_MAX seconds in milliseconds needs more than 32 bits; wrapped it would be negative or
    // short and end early instead of at the 1000th slice.
    rt::sleep_statement(INT32_MAX, 1);
    EXPECT_EQ(clock.sleeps.size(), 1000u) << "INT32_MAX seconds is not a negative or short wait";
}

// On the real clock: _LIMIT's wait is one sleep to the boundary, and an event from another thread
// (here a timer trap falling due) must end it and be served at once.
TEST(LimitWakeUps, AnEventHandedOverJustAsTheWaitGoesToSleepIsServedBeforeTheBoundary) {
    // Not a fixture test, so it resets and at the end restores the shared state itself.
    test_support::reset_core_state();
    rt::timing = {};
    rt::init_event_traps();
    // Static so the handler, which captures nothing, can record when it ran.
    static uint32_t served_ms = 0;
    rt::TimerTrap& trap = rt::event_traps.timers.emplace_back();
    trap.used = trap.active = true;
    trap.on = true;
    trap.handler = [] { served_ms = rt::clock_ms(); };
    // The first call only sets the boundary; the next one has a whole second to wait.
    rt::limit(1);
    // What the timer thread does when a trap falls due.
    test_support::land_before_next_sleep([&trap] {
        trap.pending = true;
        rt::flags.event_pending = 1;
        rt::wakeups.program.wake();
    });
    rt::limit(1);  // a whole second to the boundary
    EXPECT_FALSE(trap.pending.load()) << "the trap was served";
    // limit_last_ms is the boundary, so the trap must have run more than half a second before it.
    EXPECT_LT(served_ms + 500.0, rt::timing.limit_last_ms) << "served on the wake-up, not at the boundary";
    rt::init_event_traps();
    rt::timing = {};
    test_support::reset_core_state();
}

}  // namespace
