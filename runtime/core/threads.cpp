#include "runtime/core/threads.h"

#include "runtime/core/emulated_memory.h"
#include "runtime/core/event_traps.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/process_state.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/time_source.h"

namespace rt {

uint32_t bios_ticks(uint32_t now_ms, uint32_t start_clock_ms, uint32_t start_day_ms) {
    const uint64_t day_ms = (static_cast<uint64_t>(static_cast<uint32_t>(now_ms - start_clock_ms)) + start_day_ms) % 86'400'000u;
    return static_cast<uint32_t>(static_cast<double>(day_ms) * 0.0182);
}

bool display_pass(DisplayPassState& state) {
    if (flags.screen_change_pause.load() == 1) {
        flags.screen_change_pause.store(2);
        while (flags.screen_change_pause.load() == 2) sleep_ms(1);
    }
    if (flags.close_request.load(std::memory_order_relaxed) != 0 && flags.exit_trap.load(std::memory_order_relaxed) == 0) {
        return true;
    }
    const uint32_t ticks = bios_ticks(clock_ms(), process.start_clock_ms, process.start_day_ms);
    uint8_t* tick_bytes = emulated_memory.at(EmulatedMemory::tick_count);
    tick_bytes[0] = static_cast<uint8_t>(ticks);
    tick_bytes[1] = static_cast<uint8_t>(ticks >> 8);
    tick_bytes[2] = static_cast<uint8_t>(ticks >> 16);
    // 15 ms, the two retrace flags, 1 ms: nothing reads the retrace flags (the emulated video port
    // is not built), so the two sleeps are one. And a pass's two phases run back to back, the
    // frame's pass sleeping for both: each wake-up of an idle process costs more than the work of
    // a pass, and the frames and lock polls keep their rate of one every 32 ms.
    sleep_ms(state.phase == 0 ? 32 : 0);
    if (flags.stop_request.load(std::memory_order_relaxed)) {
        flags.screen_change_pause.store(2);
        return true;
    }
    state.phase ^= 1;
    if (state.phase == 1) {
        if (flags.autodisplay.load() && display_hooks.produce_frame) display_hooks.produce_frame();
        // Counted whether or not a frame was attempted: frames made by _DISPLAY blink on this count.
        flags.frame_counter.fetch_add(1, std::memory_order_relaxed);
    } else if (display_hooks.poll_lock_keys) {
        display_hooks.poll_lock_keys();
    }
    return false;
}

void shutdown_process() {
    flags.exit_requested.store(1);
    flags.event_pending.store(1);
    while (flags.parked_threads.load() != 3) wait_real_ms(16);
    exit_process(0);
}

bool timer_pass() {
    scan_timer_traps(clock_ms() * 0.001);
    // With no trap switched on nothing can fall due: the thread looks 100 times less often, which
    // only delays noticing a trap switched on (its first scan just starts its clock) or the shutdown.
    bool any_on = false;
    for (const TimerTrap& trap : event_traps.timers) any_on |= trap.used && trap.active && trap.on.load();
    sleep_ms(any_on ? 1 : 100);
    if (flags.exit_requested.load()) {
        flags.parked_threads.fetch_or(2);
        return false;
    }
    return true;
}

void display_thread_entry() {
    DisplayPassState state;
    while (!display_pass(state)) {
    }
    shutdown_process();
}

void timer_thread_entry() {
    while (timer_pass()) {
    }
}

}  // namespace rt
