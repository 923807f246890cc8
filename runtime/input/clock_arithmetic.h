#pragma once
// Pure arithmetic of the runtime's clocks and waits: time of day from the process clock, TIMER's
// rounding, the slices a wait sleeps in and the steps of frame pacing. No clock is read here.
#include <cstdint>

namespace rt {

inline constexpr uint32_t day_length_ms = 86'400'000;

// Milliseconds since local midnight at a process-clock reading: the difference and the sum in
// unsigned 32-bit arithmetic (so a wrapped process clock still counts forward), then modulo a day.
constexpr uint32_t day_ms(uint32_t clock_ms, uint32_t start_clock_ms, uint32_t start_day_ms) {
    return (clock_ms - start_clock_ms + start_day_ms) % day_length_ms;
}

// TIMER(accuracy) for a time of day, accuracy a positive finite number: the seconds rounded to the
// nearest multiple of the accuracy, ties to even.
double timer_rounded(uint32_t day_ms, double accuracy);

// TIMER without accuracy: the seconds rounded to the 18.2 Hz BIOS tick, in single precision.
double timer_ticked(uint32_t day_ms);

// One sleep of a wait that still has remaining_ms to go: the whole rest when under 10 ms (at
// least 1), otherwise a 9 ms slice after which the wait serves events and looks at the clock again.
struct WaitSlice {
    uint32_t sleep_ms;
    bool last;  // the short sleep that ends the wait
};
WaitSlice next_slice(double remaining_ms);

// What _LIMIT does at one reading of the clock.
struct LimitStep {
    bool done;         // the frame boundary is reached: return
    uint32_t wait_ms;  // otherwise the wait before the clock is read again: the rest of the frame
                       // in whole milliseconds rounded up, so that one wait reaches the boundary
};

// One pass of _LIMIT's loop at now_ms for a period_ms, moving last_ms (the last frame boundary,
// 0 before the first call) when the pass ends the wait. The cadence is kept while a frame
// overruns its boundary by at most 32 ms; beyond that it restarts from now.
LimitStep limit_step(double now_ms, double& last_ms, double period_ms);

// A wait's elapsed time from successive readings of the wrapping 32-bit process clock. A reading
// that lies behind the previous one (a difference that is negative as a signed 32-bit number)
// means the clock went back: the elapsed time then stays what it was.
class WaitClock {
public:
    explicit WaitClock(uint32_t start_ms) : last_ms_(start_ms) {}
    // Takes a reading; false when the clock went back since the previous one.
    bool read(uint32_t now_ms);
    int64_t elapsed_ms() const { return elapsed_ms_; }

private:
    uint32_t last_ms_;
    int64_t elapsed_ms_ = 0;
};

}  // namespace rt
