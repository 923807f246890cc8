#include "runtime/core/event_traps.h"

#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"

namespace rt {

void init_event_traps() {
    for (KeyTrap& trap : event_traps.keys) {
        trap.key_code = 0;
        trap.on = false;
        trap.pending.store(0);
        trap.handler = nullptr;
    }
    for (int n = 1; n <= 8; ++n) event_traps.keys[n].key_code = 0x3B00 + 256 * (n - 1);  // F1-F8
    event_traps.keys[9].key_code = 0x4300;   // F9
    event_traps.keys[10].key_code = 0x4400;  // F10
    event_traps.keys[11].key_code = 0x4800;  // cursor up
    event_traps.keys[12].key_code = 0x4B00;  // left
    event_traps.keys[13].key_code = 0x4D00;  // right
    event_traps.keys[14].key_code = 0x5000;  // down
    event_traps.keys[30].key_code = 0x8500;  // F11
    event_traps.keys[31].key_code = 0x8600;  // F12
    event_traps.timers.clear();
    event_traps.timers.emplace_back();
    event_traps.timers[0].used = true;
}

void dispatch_event_traps() {
    // No controller device exists in this system, so the controller-button traps that come first
    // in the scan are always empty; the key traps follow, one event at a time, rescanning after each.
    for (bool fired = true; fired;) {
        fired = false;
        for (int n = 1; n <= 31 && !fired; ++n) {
            KeyTrap& trap = event_traps.keys[n];
            if (!trap.on || trap.pending.load() <= 0 || event_traps.key_handler_running || !trap.handler) continue;
            trap.pending.fetch_sub(1);
            event_traps.key_handler_running = true;
            trap.handler();
            event_traps.key_handler_running = false;
            fired = true;
        }
    }
    for (TimerTrap& trap : event_traps.timers) {
        if (!trap.used || !trap.active || !trap.on.load(std::memory_order_relaxed) ||
            !trap.pending.load(std::memory_order_acquire) || !trap.handler || event_traps.timer_handler_running) {
            continue;
        }
        event_traps.timer_handler_running = true;
        trap.handler();
        event_traps.timer_handler_running = false;
        trap.pending.store(false, std::memory_order_release);
    }
}

void scan_timer_traps(double now_s) {
    for (TimerTrap& trap : event_traps.timers) {
        if (!trap.used || !trap.active || !trap.on.load(std::memory_order_relaxed) ||
            trap.pending.load(std::memory_order_acquire)) {
            continue;
        }
        if (trap.last_fired_s < 0) {
            trap.last_fired_s = now_s;
            continue;
        }
        if (!(trap.interval_s < now_s - trap.last_fired_s)) continue;
        trap.last_fired_s += trap.interval_s;
        if (now_s - trap.last_fired_s >= trap.interval_s) trap.last_fired_s = now_s;
        trap.pending.store(true, std::memory_order_release);
        flags.event_pending.store(1, std::memory_order_relaxed);
        // Out of a wait for a key or for _LIMIT's boundary, so that the trap runs when it falls due.
        wakeups.program.wake();
    }
}

}  // namespace rt
