// The clock arithmetic behind TIMER, the wait slices and _LIMIT's steps, as plain tables.
#include "runtime/input/clock_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(DayMs, ProcessClockSinceStartPlusTheStartTimeOfDayModuloADay) {
    const struct {
        uint32_t clock_ms, start_clock_ms, start_day_ms, expected;
    } cases[] = {
        {5000, 5000, 45'296'000, 45'296'000},
        {5789, 5000, 45'296'000, 45'296'789},
        {5999, 5000, 86'399'000, 86'399'999},  // the last millisecond of the day
        {6000, 5000, 86'399'000, 0},           // midnight
        {6001, 5000, 86'399'000, 1},
        {999, 4'294'967'000u, 0, 1295},        // the process clock wrapped since the start
        // Unsigned 32-bit sum first: 2^32 - 1000 + 2000 wraps to 1000 before the modulo.
        {4'294'966'296u, 0, 2000, 1000},
    };
    for (const auto& c : cases) {
        // After the 32-bit sum, the value is reduced modulo 86,400,000. 5789 − 5000 + 45,296,000
        // gives 45,296,789. At 6000 the sum reaches exactly one day and becomes 0. 999 −
        // 4,294,967,000 wraps to 1,295.
        EXPECT_EQ(rt::day_ms(c.clock_ms, c.start_clock_ms, c.start_day_ms), c.expected)
            << c.clock_ms << " " << c.start_clock_ms << " " << c.start_day_ms;
    }
}

TEST(TimerRounded, MultiplesOfTheAccuracyTiesToEven) {
    const struct {
        uint32_t day_ms;
        double accuracy, expected;
    } cases[] = {
        {45'296'789, .001, 45296.789},  // 12:34:56.789
        {45'296'789, .01, 45296.79},
        {45'296'789, .1, 45296.8},
        {45'296'789, 1, 45297},
        {45'296'789, 60, 45300},         // 754.946 minutes
        {86'399'999, .001, 86399.999},
        {0, .001, 0},
        {1, .001, .001},
        {2500, 1, 2},                    // ties go to the even neighbour
        {3500, 1, 4},
        {250, .5, 0},
        {750, .5, 1},
        {45'296'789, 1e6, 0},            // coarser than a day
        {45'296'789, 1e-320, 45296.789}, // finer than anything: the inverse overflows
    };
    for (const auto& c : cases) {
        // Seconds of the day are rounded to the nearest multiple of accuracy, ties to even.
        // 45,296.789 s is 754.946 minutes, so 755 × 60 = 45,300. 250 ms is 0.5 half-seconds, a
        // tie, so 0, while 750 ms is 1.5 halves, so 2 halves, 1 s. A step of 1e6 s turns any time
        // of day into 0.
        EXPECT_EQ(rt::timer_rounded(c.day_ms, c.accuracy), c.expected) << c.day_ms << " " << c.accuracy;
    }
}

TEST(TimerRounded, EveryMillisecondOfTheDayComesBackAsItsNearestDouble) {
    for (uint32_t ms = 0; ms < rt::day_length_ms; ms += 997) {
        // Sampling every 997 ms across the day, each result must equal ms / 1000.0 exactly, so
        // rounding at 0.001 adds no error of its own.
        ASSERT_EQ(rt::timer_rounded(ms, .001), ms / 1000.0) << ms;
    }
}

TEST(TimerTicked, TheNearestTickOfEighteenPointTwoInSinglePrecision) {
    // k ticks of 1/18.2 s each, k the nearest whole number of ticks to the time, taken by hand.
    const struct {
        uint32_t day_ms;
        double ticks;
    } cases[] = {
        {0, 0},
        {1000, 18},               // 18.2
        {1030, 19},               // 18.746
        {43'200'000, 786'240},    // noon: exactly 786,240 ticks
        {45'296'789, 824'402},    // 824,401.56
        {86'399'999, 1'572'480},  // 1,572,479.98: the last millisecond shows as 86400
    };
    for (const auto& c : cases) {
        const double result = rt::timer_ticked(c.day_ms);
        // The expected value is the nearest whole tick count divided by 18.2 and narrowed to
        // float. For example, 1030 ms is 18.746 ticks, so 19 ticks, about 1.04396 s.
        EXPECT_EQ(result, static_cast<double>(static_cast<float>(c.ticks / 18.2))) << c.day_ms;
        // Narrowing the result to float and back must leave it unchanged.
        EXPECT_EQ(result, static_cast<double>(static_cast<float>(result))) << "single precision at " << c.day_ms;
    }
}

TEST(NextSlice, NineMillisecondSlicesThenTheExactRest) {
    const struct {
        double remaining_ms;
        uint32_t sleep_ms;
        bool last;
    } cases[] = {
        {1000, 9, false}, {10, 9, false}, {10.0001, 9, false}, {9.999, 9, true}, {9, 9, true},
        {5.5, 5, true},   {1, 1, true},   {0.4, 1, true},      // at least 1 ms
        {2'147'483'647.0, 9, false},
    };
    // While 10 ms or more remain, the slice sleeps 9 ms and the wait goes on. Below that, it
    // sleeps the remainder truncated, but at least 1 ms, as the last slice: 9.999 gives 9, 5.5
    // gives 5 and 0.4 gives 1.
    for (const auto& c : cases) {
        const rt::WaitSlice slice = rt::next_slice(c.remaining_ms);
        EXPECT_EQ(slice.sleep_ms, c.sleep_ms) << c.remaining_ms;
        EXPECT_EQ(slice.last, c.last) << c.remaining_ms;
    }
}

TEST(LimitStep, FirstCallBoundariesCadenceAndRestart) {
    // 30 frames a second, 33.33 ms each.
    constexpr double period = 1000.0 / 30;
    const struct {
        const char* what;
        double now_ms, last_ms;
        bool done;
        uint32_t wait_ms;  // the rest of the frame, rounded up to whole milliseconds
        double last_after;
    } cases[] = {
        {"first call", 5000, 0, true, 0, 5000},
        {"clock behind the last boundary", 4000, 5000, true, 0, 4000},
        {"10 ms into the frame: 23.33 ms to go", 5010, 5000, false, 24, 5000},
        {"10.5 ms before the boundary", 5000 + period - 10.5, 5000, false, 11, 5000},
        {"9.99 ms before the boundary", 5000 + period - 9.99, 5000, false, 10, 5000},
        {"5.33 ms before", 5028, 5000, false, 6, 5000},
        {"a third of a ms before", 5033, 5000, false, 1, 5000},
        {"just past", 5034, 5000, true, 0, 5000 + period},
        {"32 ms past: cadence kept", 5000 + period + 32, 5000, true, 0, 5000 + period},
        {"more than 32 ms past: restart", 5066, 5000, true, 0, 5066},
        {"a 100 ms frame: restart", 5100, 5000, true, 0, 5100},
    };
    for (const auto& c : cases) {
        double last = c.last_ms;
        // limit_step updates last in place. The first call, with last at 0, and a clock behind
        // last both end the step and restart at now. Inside a frame, the wait is the ceiling of
        // the time left, so 33.33 − 10 = 23.33 gives 24. Up to 32 ms past the boundary, last
        // advances by one period. Further past, as at 5066, 32.67 ms late, it restarts at now.
        const rt::LimitStep step = rt::limit_step(c.now_ms, last, period);
        EXPECT_EQ(step.done, c.done) << c.what;
        EXPECT_DOUBLE_EQ(last, c.last_after) << c.what;
        if (!c.done) {
            EXPECT_EQ(step.wait_ms, c.wait_ms) << c.what;
        }
    }
}

TEST(LimitStep, ABoundaryReachedExactlyKeepsTheCadence) {
    double last = 5000;
    EXPECT_TRUE(rt::limit_step(5025, last, 25).done);
    EXPECT_EQ(last, 5025);
    // At 5049, 24 ms past the new last of 5025, the next frame is not yet due.
    EXPECT_FALSE(rt::limit_step(5049, last, 25).done);
}

TEST(WaitClock, CountsForwardAcrossTheWrapAndNoticesAClockGoingBack) {
    // Readings are counted modulo 2^32: from 4,294,967,290 to 4,294,967,295 is 5 ms, and on to 4
    // is another 5. A reading that goes back, 1 after 4, returns false and adds nothing. Counting
    // then resumes from that reading, so 11 adds 10.
    rt::WaitClock wait(4'294'967'290u);
    EXPECT_TRUE(wait.read(4'294'967'295u));
    EXPECT_TRUE(wait.read(4));  // wrapped: 5 + 5 ms
    EXPECT_EQ(wait.elapsed_ms(), 10);
    EXPECT_FALSE(wait.read(1));
    EXPECT_EQ(wait.elapsed_ms(), 10) << "time going back adds nothing";
    EXPECT_TRUE(wait.read(11));
    EXPECT_EQ(wait.elapsed_ms(), 20) << "and the wait goes on from the new reading";
}

}  // namespace
