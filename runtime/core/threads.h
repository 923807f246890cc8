#pragma once
// The passes of the display and timer threads, callable one at a time so that tests can drive
// them on a virtual clock.
#include <cstdint>

namespace rt {

// Work other subsystems hang on the display thread's two phases; empty until they are installed.
struct DisplayHooks {
    void (*produce_frame)() = nullptr;   // phase 1 while automatic display is on
    void (*poll_lock_keys)() = nullptr;  // phase 0
    // Whether the frames of the visible page change with the blink phase now (blinking cells or a
    // shown cursor); empty when the front end's frames never follow the phase.
    bool (*page_blinks)() = nullptr;
};

inline DisplayHooks display_hooks;

struct DisplayPassState {
    int phase = 0;
    bool rested = false;  // a rest took the place of the next frame pass's sleep
};

// BIOS tick count for a moment: 18.2 ticks a second since local midnight, 24 bits as stored.
uint32_t bios_ticks(uint32_t clock_ms, uint32_t start_clock_ms, uint32_t start_day_ms);

// One pass of the display thread (about 16 ms). Returns true when the shutdown must begin.
bool display_pass(DisplayPassState& state);

// How long the display thread may rest after a frame pass, in milliseconds (0: not at all,
// Wakeup::no_limit_ms: until woken). It rests while nothing it would show can change: when the
// program was waiting for a key since before the frame pass (that frame holds the waiting
// screen), or when automatic display is off (the program makes its own frames). Frames that
// follow the blink phase (or _DISPLAY's, which may) need the next phase change: the rest then ends
// when the frame pass that changes it is due. frame_counter is the count after the frame pass.
uint32_t display_rest_ms(bool program_waited, int32_t autodisplay, bool page_blinks, bool blink_drawn,
                         uint32_t frame_counter);

// Two passes (a frame pass and a lock-key pass) and the rest after them, woken early by
// wakeups.display; the frame passes the rest stood for are counted. True when the shutdown must
// begin.
bool display_round(DisplayPassState& state);
// Sets exit_requested, waits for the program thread to park and the timer thread to end, exits 0.
[[noreturn]] void shutdown_process();
// One pass of the timer thread. Returns false once the thread must end.
bool timer_pass();

void display_thread_entry();
void timer_thread_entry();

}  // namespace rt
