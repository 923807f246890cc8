// The display and timer thread passes, driven one at a time on a virtual clock.
#include "runtime/core/threads.h"

#include <gtest/gtest.h>

#include <thread>

#include "runtime/core/emulated_memory.h"
#include "runtime/core/event_traps.h"
#include "runtime/core/time_source.h"
#include "runtime/program/startup.h"
#include "support/runtime_reset.h"

namespace {

TEST(BiosTicks, EighteenPointTwoTicksASecondSinceMidnight) {
    const struct {
        uint32_t now_ms, start_clock_ms, start_day_ms, ticks;
    } cases[] = {
        {1000, 1000, 0, 0},
        {2000, 1000, 0, 18},                  // 1 s: 18.2 truncated
        {11'000, 1000, 0, 182},               // 10 s
        {1000, 1000, 43'200'000, 786'240},    // noon
        {1000, 1000, 86'399'000, 1'572'461},  // one second before midnight
        {2000, 1000, 86'399'000, 0},          // midnight wraps to 0
        {500, 4'294'967'000u, 0, 14},         // the process clock wrapped: 796 ms later
    };
    for (const auto& c : cases) {
        // Milliseconds since start, wrapping in 32 bits, are added to the start time of day, taken
        // modulo a day, multiplied by 18.2 and truncated. Noon is 43,200 s × 18.2 = 786,240.
        // 86,399 s gives 1,572,461.8, so 1,572,461. 500 after 4,294,967,000 is 796 ms later, 14.49
        // ticks, so 14.
        EXPECT_EQ(rt::bios_ticks(c.now_ms, c.start_clock_ms, c.start_day_ms), c.ticks)
            << c.now_ms << " " << c.start_clock_ms << " " << c.start_day_ms;
    }
}

// Counted by the display hooks installed in SetUp, which also zeroes them.
int frames_produced = 0;
int lock_polls = 0;

class DisplayPass : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        rt::set_time_source(&clock_);
        rt::process.start_clock_ms = 0;
        // The process clock starts at 0 with the day at noon, so the tick count begins at 786,240.
        rt::process.start_day_ms = 43'200'000;
        frames_produced = lock_polls = 0;
        // The first hook is counted as a frame and the second as a lock poll.
        rt::display_hooks = {[] { ++frames_produced; }, [] { ++lock_polls; }};
    }
    void TearDown() override {
        rt::display_hooks = {};
        rt::set_time_source(nullptr);
        test_support::reset_core_state();
    }
    rt::VirtualTime clock_{0};
    rt::DisplayPassState state_;
};

TEST_F(DisplayPass, KeepsTheTickCountAndAlternatesFramesWithLockPolling) {
    // Passes alternate between a frame and a lock poll, so four passes give two of each;
    // frame_counter counts the frame passes, and nothing asks for a shutdown.
    for (int pass = 0; pass < 4; ++pass) ASSERT_FALSE(rt::display_pass(state_));
    EXPECT_EQ(clock_.clock_ms(), 64u);  // 32 ms before each frame pass, the lock poll right after it
    EXPECT_EQ(frames_produced, 2);
    EXPECT_EQ(lock_polls, 2);
    EXPECT_EQ(rt::flags.frame_counter.load(), 2u);

    // The fourth pass stored the count for 64 ms after noon: 786,240 + 1 tick (1.16 truncated).
    const uint32_t stored = rt::emulated_memory.byte(0x46C) | rt::emulated_memory.byte(0x46D) << 8 |
                            rt::emulated_memory.byte(0x46E) << 16;
    EXPECT_EQ(stored, 786'241u);
}

TEST_F(DisplayPass, NoFramesWhileAutomaticDisplayIsOff) {
    // With automatic display off, no frame is produced, but lock polls and frame_counter go on as
    // before.
    rt::flags.autodisplay = 0;
    for (int pass = 0; pass < 4; ++pass) rt::display_pass(state_);
    EXPECT_EQ(frames_produced, 0);
    EXPECT_EQ(lock_polls, 2);
    EXPECT_EQ(rt::flags.frame_counter.load(), 2u) << "the blink count goes on for the frames of _DISPLAY";
}

TEST_F(DisplayPass, CloseAndStopRequestsBeginTheShutdown) {
    rt::flags.close_request = 1;
    rt::flags.exit_trap = 1;
    EXPECT_FALSE(rt::display_pass(state_)) << "a trapped close belongs to the program";
    rt::flags.exit_trap = 0;
    // Once the close is no longer trapped, the same request makes the pass return true.
    EXPECT_TRUE(rt::display_pass(state_));

    // Reset so the close request above cannot be what ends the next pass.
    test_support::reset_core_state();
    rt::flags.stop_request = 1;
    EXPECT_TRUE(rt::display_pass(state_));
    // A stop also leaves screen_change_pause at 2, the value that marks a granted pause in the
    // next test.
    EXPECT_EQ(rt::flags.screen_change_pause.load(), 2);
}

TEST_F(DisplayPass, GrantsAScreenChangePauseAndWaitsUntilItIsOver) {
    rt::set_time_source(nullptr);  // the grant is a handshake between two real threads
    rt::flags.screen_change_pause = 1;
    // Plays the program thread: it waits for the grant, 2, then ends the pause by writing 0, and
    // display_pass returns false after the handshake.
    std::thread program([] {
        while (rt::flags.screen_change_pause.load() != 2) std::this_thread::yield();
        rt::flags.screen_change_pause = 0;
    });
    EXPECT_FALSE(rt::display_pass(state_));
    program.join();
    EXPECT_EQ(rt::flags.screen_change_pause.load(), 0);
}

class TimerTraps : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        rt::init_event_traps();
        rt::event_traps.timers.emplace_back();
        rt::TimerTrap& trap = rt::event_traps.timers[1];
        trap.used = trap.active = true;
        trap.on = true;
        trap.interval_s = 1.0;
    }
    void TearDown() override { rt::init_event_traps(); }
};

TEST_F(TimerTraps, FireOnceAnIntervalHasPassedAndCatchUpWhenFarBehind) {
    rt::TimerTrap& trap = rt::event_traps.timers[1];
    rt::scan_timer_traps(10.0);
    EXPECT_FALSE(trap.pending.load()) << "the first scan only records the time";
    EXPECT_DOUBLE_EQ(trap.last_fired_s, 10.0);

    rt::scan_timer_traps(10.5);
    EXPECT_FALSE(trap.pending.load());
    // At 1.25 s after 10.0, one interval has passed. The trap fires and raises event_pending, and
    // last_fired_s moves by one interval to 11.0 instead of to now, which keeps the cadence.
    rt::scan_timer_traps(11.25);
    EXPECT_TRUE(trap.pending.load());
    EXPECT_EQ(rt::flags.event_pending.load(), 1);
    EXPECT_DOUBLE_EQ(trap.last_fired_s, 11.0);

    trap.pending = false;
    // 15.0 is 4 s after 11.0. That far behind, the trap fires once and restarts its clock at now
    // instead of stepping through each missed interval.
    rt::scan_timer_traps(15.0);
    EXPECT_TRUE(trap.pending.load());
    EXPECT_DOUBLE_EQ(trap.last_fired_s, 15.0) << "three intervals behind: starts afresh";
}

// Shared by the dispatch tests and zeroed at the start of each one.
int handled = 0;

TEST_F(TimerTraps, DispatchRunsPendingSwitchedOnTrapsAndClearsTheirMark) {
    handled = 0;
    rt::TimerTrap& trap = rt::event_traps.timers[1];
    trap.handler = [] { ++handled; };
    trap.pending = true;
    rt::dispatch_event_traps();
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(trap.pending.load());

    trap.pending = true;
    // A trap that is switched off is not run, even with its pending mark set.
    trap.on = false;
    rt::dispatch_event_traps();
    EXPECT_EQ(handled, 1);
}

TEST_F(TimerTraps, KeyTrapsTakeOneCountAtATime) {
    handled = 0;
    rt::KeyTrap& trap = rt::event_traps.keys[3];
    trap.on = true;
    trap.handler = [] { ++handled; };
    // Here pending is a count: dispatch runs the handler once per count until the count reaches 0.
    trap.pending = 2;
    rt::dispatch_event_traps();
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(trap.pending.load(), 0);
}

}  // namespace
