#include "runtime/input/key_press.h"

#include <algorithm>

#include "runtime/core/event_traps.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/window_hooks.h"
#include "runtime/input/bios_key_flags.h"
#include "runtime/input/held_keys.h"
#include "runtime/input/key_buffer.h"
#include "runtime/input/key_codes.h"
#include "runtime/input/key_queues.h"
#include "runtime/input/key_stores.h"
#include "runtime/input/type_ahead.h"

namespace rt {

namespace {

constexpr size_t consumed_keys_limit = 256;

int32_t carried_code(int32_t code) { return code == 0 ? key::zero_character : code; }

// Two's complement as the event's 32 bits hold it: the most negative code is its own negation.
int32_t negated(int32_t code) { return static_cast<int32_t>(0u - static_cast<uint32_t>(code)); }

KeyModifiers held_modifiers() {
    return {held_keys.contains_any({key::right_shift, key::left_shift}),
            held_keys.contains_any({key::right_ctrl, key::left_ctrl}),
            held_keys.contains_any({key::right_alt, key::left_alt})};
}

void toggle_held(int32_t code) {
    if (!held_keys.add(code)) held_keys.remove(code);
}

// A switched-on key trap for the key counts the press as its event instead of queueing it. Only
// the predefined traps (function and cursor keys) have a key; no soft-key text is ever defined.
bool key_trap_takes(KeyEvent event, int32_t code) {
    for (size_t n = 1; n < event_traps.keys.size(); ++n) {
        KeyTrap& trap = event_traps.keys[n];
        if (trap.key_code == 0 || !trap.on.load(std::memory_order_relaxed)) continue;
        if (trap.key_code != event.code && trap.key_code != code) continue;
        trap.pending.fetch_add(1);
        if (key_queues.consumed_keys.size() < consumed_keys_limit) key_queues.consumed_keys.push_back(event.code);
        flags.event_pending.store(1);
        return true;
    }
    return false;
}

bool release_consumed(int32_t event_code) {
    std::vector<int32_t>& consumed = key_queues.consumed_keys;
    const auto found = std::find(consumed.begin(), consumed.end(), event_code);
    if (found == consumed.end()) return false;
    consumed.erase(found);
    return true;
}

// With the intake lock held. True when the press is Alt+Enter.
bool press(int32_t code) {
    code = carried_code(code);
    // Auto-repeat of these two must not toggle their states again.
    const bool insert_was_held = held_keys.contains(key::insert);
    const bool scroll_lock_was_held = held_keys.contains(key::scroll_lock);
    held_keys.add(code);
    const KeyModifiers held = held_modifiers();
    switch (press_intercept(code, held.ctrl, (flags.suspend_state.load() & 1) != 0)) {
    case PressIntercept::stop:
        if (flags.exit_trap.load() != 0) {
            flags.close_request.fetch_or(2);
        } else {
            flags.stop_request.store(1);
        }
        return false;
    case PressIntercept::pause:
        // suspend_state before event_pending: the statement check that the flag triggers must
        // find the program suspended.
        flags.suspend_state.fetch_or(1);
        flags.event_pending.store(1);
        return false;
    case PressIntercept::resume:
        flags.suspend_state.fetch_and(static_cast<uint8_t>(~1u));
        // The picture held back by the pause is shown now, whether or not a new frame comes.
        if (window_hooks.wake_window) window_hooks.wake_window();
        return false;
    case PressIntercept::none:
        break;
    }
    if (held.alt && code == 13) return true;
    const KeyEvent event = key_event(code);
    if (key_trap_takes(event, code)) return false;
    key_queues.hit_ring.push(event);
    if (const uint8_t scan = key_scan_code(code)) key_queues.port60_queue.push(scan);
    if (code == key::insert && !insert_was_held && !held.shift && !held.ctrl && !held.alt) {
        toggle_held(key::insert_state);
    }
    if (code == key::scroll_lock && !scroll_lock_was_held && !held.ctrl) toggle_held(key::scroll_lock_state);
    if (const auto typed = typed_key(code, held)) key_buffer_put(typed->character, typed->scan);
    return false;
}

// With the intake lock held.
void release(int32_t code) {
    code = carried_code(code);
    held_keys.remove(code);
    const KeyEvent event = key_event(code);
    if (release_consumed(event.code)) return;
    key_queues.hit_ring.push({negated(event.code), event.keypad});
    if (const uint8_t scan = key_scan_code(code)) key_queues.port60_queue.push(static_cast<uint8_t>(scan + 128));
}

}  // namespace

PressIntercept press_intercept(int32_t code, bool ctrl_held, bool suspended) {
    if (code == key::break_key ||
        (ctrl_held && (code == key::scroll_lock || code == key::ctrl_break_alternative))) {
        return PressIntercept::stop;
    }
    if (code == key::pause || (ctrl_held && code == key::num_lock)) return PressIntercept::pause;
    return suspended ? PressIntercept::resume : PressIntercept::none;
}

void key_press(int32_t code) {
    if (const KeyInterceptHook hook = key_intercept_hook.load(); hook && hook(code, true)) return;
    bool alt_enter = false;
    {
        std::lock_guard lock(key_queues.intake);
        alt_enter = press(code);
        // After every key, not only modifiers: the bytes also show Pause and Insert held.
        bios_key_flags();
    }
    if (alt_enter && window_hooks.toggle_fullscreen_key) window_hooks.toggle_fullscreen_key();
    // Written here (intake threads), polled by the program thread's waits.
    key_woke.store(1);
    note_key_press();
}

void key_release(int32_t code) {
    if (const KeyInterceptHook hook = key_intercept_hook.load(); hook && hook(code, false)) return;
    {
        std::lock_guard lock(key_queues.intake);
        release(code);
        bios_key_flags();
    }
    note_key_release();
}

void set_scroll_lock_state(bool on) {
    std::lock_guard lock(key_queues.intake);
    if (on) {
        held_keys.add(key::scroll_lock_state);
    } else {
        held_keys.remove(key::scroll_lock_state);
    }
    bios_key_flags();
}

void empty_key_queues() {
    std::lock_guard lock(key_queues.intake);
    bios_key_flags();
    key_queues.hit_ring.clear();
    key_buffer_reset();
}

}  // namespace rt
