// The rests of the display and timer threads: when the display thread may rest and for how long,
// and that the wake-ups that end the rests are never lost, even when they land exactly between
// the thread's last look and its sleep.
#include <gtest/gtest.h>

#include "runtime/core/event_traps.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/core/threads.h"
#include "runtime/core/time_source.h"
#include "support/lost_wakeup.h"
#include "support/runtime_reset.h"

namespace {

// The rest that lasts until a wake-up comes, however long that is.
constexpr uint32_t until_woken = rt::Wakeup::no_limit_ms;

TEST(DisplayRest, OnlyWhileNothingShownCanChangeAndUntilTheNextBlinkPhase) {
    // The blink phase is bit 3 of the count: it changes when the count reaches a multiple of 8,
    // and a frame pass is 32 ms.
    const struct {
        const char* what;
        bool program_waited;
        int32_t autodisplay;
        bool page_blinks, blink_drawn;
        uint32_t frame_counter, rest_ms;
    } cases[] = {
        {"the program runs: frames every pass", false, 1, false, true, 5, 0},
        {"the program runs, _DISPLAY asked for the hand-over", false, -1, false, true, 5, 0},
        {"a waiting screen without blinking", true, 1, false, true, 5, until_woken},
        {"a waiting screen in a terminal, whose cursor blinks by itself", true, 1, true, false, 5, until_woken},
        {"a blinking waiting screen, 3 passes to the phase change", true, 1, true, true, 5, 96},
        {"a blinking waiting screen, the change one pass away", true, 1, true, true, 15, 32},
        {"a blinking waiting screen, the change due now", true, 1, true, true, 16, 0},
        {"a blinking waiting screen, just after the change", true, 1, true, true, 17, 224},
        {"_DISPLAY's frames may blink: their count goes on", false, 0, false, true, 9, 224},
        {"_DISPLAY's frames waiting for a key", true, 0, false, true, 12, 128},
        {"_DISPLAY's frames in a terminal", false, 0, false, false, 9, until_woken},
        {"the count wrapping", true, 1, true, true, 0xFFFFFFFFu, 32},
    };
    for (const auto& c : cases) {
        // The rest counts frame passes to the next multiple of 8, at 32 ms each. Count 5 waits 3
        // passes, 96 ms; 17 waits 7, 224 ms; 16 is due now, 0; 0xFFFFFFFF wraps to 0 one pass
        // away, 32 ms. A running program with automatic display on never rests, and when blinking
        // is not drawn the rest lasts until woken.
        EXPECT_EQ(rt::display_rest_ms(c.program_waited, c.autodisplay, c.page_blinks, c.blink_drawn, c.frame_counter),
                  c.rest_ms)
            << c.what;
    }
}

class ThreadRests : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        rt::init_event_traps();
        // Cleared so that no frame or lock-poll callback runs during these rounds.
        rt::display_hooks = {};
    }
    void TearDown() override {
        test_support::reset_core_state();
        rt::init_event_traps();
    }
};

TEST_F(ThreadRests, TheDisplayRestEndsWhenTheProgramStopsWaitingJustAsTheRestBegins) {
    // With the program waiting, the display round goes to rest, and the program's exit from its
    // wait is made to land just as that rest begins.
    rt::wakeups.program_waiting = true;
    // What the program thread does on leaving a wait for a key.
    test_support::land_before_next_sleep([] {
        rt::wakeups.program_waiting = false;
        rt::wake_display();
    });
    rt::DisplayPassState state;
    // The round has to end without help and return false, since nothing asks for a shutdown.
    EXPECT_TRUE(test_support::ends_by_itself([&] { EXPECT_FALSE(rt::display_round(state)); }, rt::wake_display));
    EXPECT_TRUE(state.rested) << "the next frame pass comes at once";
}

TEST_F(ThreadRests, TheDisplayRestEndsForACloseRequestMadeJustAsTheRestBegins) {
    rt::wakeups.program_waiting = true;
    test_support::land_before_next_sleep([] {
        rt::flags.close_request.fetch_or(1);
        rt::wake_display();
    });
    rt::DisplayPassState state;
    EXPECT_TRUE(test_support::ends_by_itself([&] { EXPECT_FALSE(rt::display_round(state)); }, rt::wake_display));
    // The round that rested only ends its sleep; the following round acts on the close request and
    // returns true.
    EXPECT_TRUE(rt::display_round(state)) << "the next round begins the shutdown";
}

TEST_F(ThreadRests, TheTimerRestEndsWhenATrapIsSwitchedOnJustAsTheRestBegins) {
    // The trap is used and active but not yet on, so the pass finds nothing to time and goes to
    // rest; it is switched on only inside the landing window.
    rt::TimerTrap& trap = rt::event_traps.timers.emplace_back();
    trap.used = trap.active = true;
    trap.interval_s = 1.0;
    test_support::land_before_next_sleep([&trap] {
        trap.on = true;
        rt::wakeups.timer.wake();
    });
    EXPECT_TRUE(test_support::ends_by_itself([] { EXPECT_TRUE(rt::timer_pass()); }, [] { rt::wakeups.timer.wake(); }));
    rt::timer_pass();
    // A last-fired time of 0 or more shows the trap was scanned, since a trap's first scan only
    // records the time.
    EXPECT_GE(trap.last_fired_s, 0) << "the next pass scans the trap, starting its clock";
}

TEST_F(ThreadRests, TheTimerRestEndsWhenTheShutdownBeginsJustAsTheRestBegins) {
    test_support::land_before_next_sleep([] {
        rt::flags.exit_requested = 1;
        rt::wakeups.timer.wake();
    });
    EXPECT_TRUE(test_support::ends_by_itself([] { EXPECT_FALSE(rt::timer_pass()); }, [] { rt::wakeups.timer.wake(); }));
    // timer_pass returns false once exit is requested, and the thread sets the bit of value 2 in
    // parked_threads as it ends.
    EXPECT_EQ(rt::flags.parked_threads.load() & 2, 2) << "the timer thread has ended";
}

TEST(Wakeup, AWaitWithAStaleCountEndsAtOnceAndATimedWaitWithoutAWakeUpTimesOut) {
    rt::Wakeup wakeup;
    const uint64_t seen = wakeup.count();
    wakeup.wake();
    // A wake after the count was read makes that count stale, so the wait returns true at once
    // even with no limit. With the current count and a 1 ms limit, the wait times out and returns
    // false. This is what lets a wake landing between a last check and the sleep end that sleep.
    EXPECT_TRUE(wakeup.wait_ms(seen, rt::Wakeup::no_limit_ms));
    EXPECT_FALSE(wakeup.wait_ms(wakeup.count(), 1));
}

}  // namespace
