#pragma once
// The sleeps of the runtime's threads in one place: what each waits for and who wakes it. A
// waiting screen keeps no thread awake: each sleeps until an event that changes what it does.
#include <atomic>

#include "runtime/core/wakeup.h"

namespace rt {

struct ThreadWakeups {
    // The program thread's waits for a key and for the next frame boundary of _LIMIT. Woken by
    // every key press (key intake) and by every event handed to line_event from another thread
    // (the shutdown; a timer trap falling due).
    Wakeup program;
    // The display thread's rest. Woken when the program thread ends a wait for a key, turns
    // automatic display on or asks for a _DISPLAY hand-over, a screen change or the window's
    // position; by stop and close requests; by every key press and every change of the keyboard's
    // lock lights.
    Wakeup display;
    // The timer thread's rest while no timer trap is switched on. Woken by the shutdown.
    Wakeup timer;
    // Set by the program thread while it sleeps in a wait for a key, when nothing it shows can
    // change; read by the display thread, which rests once it has made the frame of that screen.
    std::atomic<bool> program_waiting{false};
};

inline ThreadWakeups wakeups;

// A flag the display thread watches has changed: it looks at once.
inline void wake_display() { wakeups.display.wake(); }

}  // namespace rt
