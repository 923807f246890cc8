#pragma once
// The passes of the display and timer threads, callable one at a time so that tests can drive
// them on a virtual clock.
#include <cstdint>

namespace rt {

// Work other subsystems hang on the display thread's two phases; empty until they are installed.
struct DisplayHooks {
    void (*produce_frame)() = nullptr;   // phase 1 while automatic display is on
    void (*poll_lock_keys)() = nullptr;  // phase 0
};

inline DisplayHooks display_hooks;

struct DisplayPassState {
    int phase = 0;
};

// BIOS tick count for a moment: 18.2 ticks a second since local midnight, 24 bits as stored.
uint32_t bios_ticks(uint32_t clock_ms, uint32_t start_clock_ms, uint32_t start_day_ms);

// One pass of the display thread (about 16 ms). Returns true when the shutdown must begin.
bool display_pass(DisplayPassState& state);
// Sets exit_requested, waits for the program thread to park and the timer thread to end, exits 0.
[[noreturn]] void shutdown_process();
// One pass of the timer thread. Returns false once the thread must end.
bool timer_pass();

void display_thread_entry();
void timer_thread_entry();

}  // namespace rt
