#pragma once
// TIMER and the timed waits of the program thread: SLEEP, _LIMIT and _DELAY. All read clock_ms
// and sleep through the installed time source. SLEEP and _DELAY sleep in slices of at most 9 ms
// with the statement event check (line 0) between slices; _LIMIT sleeps to its boundary at once
// and runs the check when a key or an event from another thread wakes it. So Pause, stop requests
// and errors are served while they wait. Invalid arguments raise error 5 and change nothing; while an error is pending in the
// statement, each does nothing.
#include <cstdint>

namespace rt {

// Written and read by _LIMIT on the program thread.
struct TimingState {
    // clock_ms of the last frame boundary, shared by every _LIMIT; 0 before the first call.
    double limit_last_ms = 0;
};

inline TimingState timing;

// TIMER [(accuracy)]: seconds since local midnight. With the accuracy (bit 0 of passed) rounded to
// a multiple of it, ties to even; an accuracy that is not a positive finite number raises error 5
// and gives 0. Without it, rounded to the 18.2 Hz tick in single precision.
double timer(double accuracy, uint32_t passed);

// SLEEP [seconds]: waits until a key is pressed, for at most the seconds when they are passed
// (bit 0) and positive; a clock that goes back ends the wait.
void sleep_statement(int32_t seconds, uint32_t passed);

// _LIMIT fps: holds a loop to at most fps passes a second, returning at the next frame boundary.
// Error 5 for a rate that is not positive or whose period exceeds 60 s.
void limit(double fps);

// _DELAY seconds: waits that long. Error 5 outside 0 to 2147483.647 s.
void delay(double seconds);

}  // namespace rt
