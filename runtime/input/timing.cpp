/*
 * Implements TIMER and the program thread's waits on top of clock_ms, day_ms and the WaitClock and
 * slice helpers. key_woke and the program wake-up count are the two ways key intake cuts a wait
 * short.
 */
#include "runtime/input/timing.h"

#include <cmath>

#include "runtime/core/errors.h"
#include "runtime/core/line_event.h"
#include "runtime/core/process_state.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/core/time_source.h"
#include "runtime/input/clock_arithmetic.h"
#include "runtime/input/key_stores.h"

namespace rt {

namespace {

uint32_t day_ms_now() { return day_ms(clock_ms(), process.start_clock_ms, process.start_day_ms); }

}  // namespace

double timer(double accuracy, uint32_t passed) {
    if (error_pending()) return 0;
    const uint32_t now_day_ms = day_ms_now();
    if ((passed & 1) == 0) return timer_ticked(now_day_ms);
    // The negated test also rejects NaN, which fails every comparison.
    if (!(accuracy > 0) || std::isinf(accuracy)) {
        raise_error(5);
        return 0;
    }
    return timer_rounded(now_day_ms, accuracy);
}

void sleep_statement(int32_t seconds, uint32_t passed) {
    if (error_pending()) return;
    // Cleared first, so only a press during this SLEEP ends it.
    key_woke.store(0, std::memory_order_relaxed);
    // When no seconds are passed, or they are 0 or less, SLEEP waits for a key alone, checking
    // every 9 ms.
    const bool limited = (passed & 1) != 0 && seconds > 0;
    const int64_t target_ms = static_cast<int64_t>(seconds) * 1000;
    WaitClock wait(clock_ms());
    for (;;) {
        line_event(0);
        if (key_woke.load(std::memory_order_relaxed) || flags.exit_requested.load(std::memory_order_relaxed)) return;
        if (!limited) {
            sleep_ms(9);
            continue;
        }
        // read returns false when the clock went back, and that ends the SLEEP.
        if (!wait.read(clock_ms()) || wait.elapsed_ms() >= target_ms) return;
        const WaitSlice slice = next_slice(static_cast<double>(target_ms - wait.elapsed_ms()));
        sleep_ms(slice.sleep_ms);
        if (slice.last) return;
    }
}

void limit(double fps) {
    if (error_pending()) return;
    if (!(fps > 0)) return raise_error(5);
    const double period_ms = 1000.0 / fps;
    // Rates below 1/60 fps fail here: fps 0.01 gives a period of 100000 ms.
    if (!(period_ms <= 60'000.0)) return raise_error(5);
    for (;;) {
        // The count is read before the clock check, so a wake-up that lands between the two makes
        // the wait return at once.
        const uint64_t seen = wakeups.program.count();
        const LimitStep step = limit_step(clock_ms(), timing.limit_last_ms, period_ms);
        if (step.done) return;
        // One wait to the boundary, cut short by a key press or an event from another thread: the
        // event check then runs on the wake-up (Pause, a stop, a timer trap are served at once).
        time_source().wait_ms(wakeups.program, seen, step.wait_ms);
        if (flags.event_pending.load(std::memory_order_relaxed)) line_event(0);
    }
}

void delay(double seconds) {
    // The start time is taken on entry, before the argument checks.
    WaitClock wait(clock_ms());
    if (error_pending()) return;
    if (!(seconds >= 0 && seconds <= 2'147'483.647)) return raise_error(5);
    const double target_ms = seconds * 1000.0;
    for (;;) {
        // A clock that went back leaves the elapsed time as the previous pass found it.
        wait.read(clock_ms());
        const double elapsed_ms = static_cast<double>(wait.elapsed_ms());
        if (elapsed_ms >= target_ms) return;
        const WaitSlice slice = next_slice(target_ms - elapsed_ms);
        sleep_ms(slice.sleep_ms);
        if (slice.last) return;
        // The event check runs after each slice, but not before the first sleep.
        line_event(0);
    }
}

}  // namespace rt
