#pragma once
// The event-trap tables: key traps 1 to 31 and timer traps. The game installs no handler, but the
// tables exist from start-up and line_event scans them in their fixed order.
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>

namespace rt {

struct KeyTrap {
    int32_t key_code = 0;            // the code that fires the trap
    // KEY(n) ON: written by the program thread, read by key intake when a press arrives.
    std::atomic<bool> on{false};
    std::atomic<int32_t> pending{0};  // presses not yet handled: the key-press handler adds, line_event takes
    void (*handler)() = nullptr;
};

struct TimerTrap {
    bool used = false;
    bool active = false;
    // Written by the program thread, which wakes the resting timer thread (wakeups.timer) when it
    // switches a trap on; read by the timer thread.
    std::atomic<bool> on{false};
    std::atomic<bool> pending{false};  // set by the timer thread, cleared by line_event
    double interval_s = 0;
    double last_fired_s = -1;          // -1: never fired; only the timer thread touches it
    void (*handler)() = nullptr;
};

struct EventTraps {
    std::array<KeyTrap, 32> keys{};  // index 0 unused
    std::deque<TimerTrap> timers;  // a deque: traps hold atomics and never move
    bool key_handler_running = false;
    bool timer_handler_running = false;
};

inline EventTraps event_traps;

// Fills the key codes of the predefined key traps and marks timer slot 0 used and inactive.
void init_event_traps();
// Runs the handler of every switched-on trap with a pending event, key traps first.
void dispatch_event_traps();
// One pass of the timer thread's trap scan at the given time in seconds; sets event_pending for
// every trap that falls due.
void scan_timer_traps(double now_s);

}  // namespace rt
