#include "runtime/core/threads.h"

#include <utility>

#include "runtime/core/emulated_memory.h"
#include "runtime/core/event_traps.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/process_state.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/core/time_source.h"

namespace rt {

namespace {

constexpr uint32_t frame_pass_ms = 32;
// The blink phase is bit 3 of frame_counter.
constexpr uint32_t passes_per_phase = 8;

}  // namespace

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
    // After a rest the frame pass is due at once: the rest took the place of its sleep.
    const bool rested = std::exchange(state.rested, false);
    sleep_ms(state.phase == 0 && !rested ? frame_pass_ms : 0);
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

uint32_t display_rest_ms(bool program_waited, int32_t autodisplay, bool page_blinks, bool blink_drawn,
                         uint32_t frame_counter) {
    const bool automatic = autodisplay != 0;
    if (automatic && !program_waited) return 0;
    // _DISPLAY's frames may show a blinking cursor at any time: their count goes on.
    const bool phase_needed = blink_drawn && (!automatic || page_blinks);
    if (!phase_needed) return Wakeup::no_limit_ms;
    // The rest ends where the frame pass that changes the phase is due; that pass then runs at once.
    return (passes_per_phase - frame_counter % passes_per_phase) % passes_per_phase * frame_pass_ms;
}

bool display_round(DisplayPassState& state) {
    const uint64_t seen = wakeups.display.count();
    // Read before the frame pass: if the program waits now, that frame shows its waiting screen.
    const bool program_waited = wakeups.program_waiting.load();
    if (display_pass(state) || display_pass(state)) return true;
    const int32_t autodisplay = flags.autodisplay.load();
    const bool blink_drawn = display_hooks.page_blinks != nullptr;
    // Asked only where this thread made the newest frame itself (automatic display on) and the
    // program is not about to: it has to wait for this thread's next frame before making its own.
    const bool page_blinks = blink_drawn && autodisplay != 0 && program_waited && display_hooks.page_blinks();
    const uint32_t rest_ms =
        display_rest_ms(program_waited, autodisplay, page_blinks, blink_drawn, flags.frame_counter.load());
    if (rest_ms == 0) return false;
    const uint32_t start_ms = clock_ms();
    time_source().wait_ms(wakeups.display, seen, rest_ms);
    // The passes the rest stood for, so that the blink phase keeps time.
    flags.frame_counter.fetch_add((clock_ms() - start_ms) / frame_pass_ms, std::memory_order_relaxed);
    state.rested = true;
    return false;
}

void shutdown_process() {
    flags.exit_requested.store(1);
    flags.event_pending.store(1);
    // Out of their rests, to park and to end.
    wakeups.program.wake();
    wakeups.timer.wake();
    while (flags.parked_threads.load() != 3) wait_real_ms(16);
    exit_process(0);
}

bool timer_pass() {
    const uint64_t seen = wakeups.timer.count();
    scan_timer_traps(clock_ms() * 0.001);
    // With no trap switched on nothing can fall due: the thread rests until a trap is switched on
    // (its first scan just starts its clock) or the shutdown begins.
    bool any_on = false;
    for (const TimerTrap& trap : event_traps.timers) any_on |= trap.used && trap.active && trap.on.load();
    if (any_on) {
        sleep_ms(1);
    } else if (!flags.exit_requested.load()) {
        time_source().wait_ms(wakeups.timer, seen, Wakeup::no_limit_ms);
    }
    if (flags.exit_requested.load()) {
        flags.parked_threads.fetch_or(2);
        return false;
    }
    return true;
}

void display_thread_entry() {
    rule_out_cancellation();
    DisplayPassState state;
    while (!display_round(state)) {
    }
    shutdown_process();
}

void timer_thread_entry() {
    rule_out_cancellation();
    while (timer_pass()) {
    }
}

}  // namespace rt
