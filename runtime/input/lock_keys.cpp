/*
 * Turns the system's lock states and held modifiers into key_press and key_release calls, so lock
 * and modifier keys sit in held_keys like any other key. Start-up reads both once and then empties
 * the queues. Polling afterwards follows only the lock states.
 */
#include "runtime/input/lock_keys.h"

#include "runtime/input/held_keys.h"
#include "runtime/input/key_codes.h"
#include "runtime/input/key_press.h"

namespace rt {

namespace {

void follow_lock_key(int32_t code, bool on) {
    // Only a change becomes an event, so polling the same states again presses nothing.
    if (on == held_keys.contains(code)) return;
    if (on) {
        key_press(code);
    } else {
        key_release(code);
    }
}

}  // namespace

void follow_lock_states(const LockStates& states) {
    follow_lock_key(key::caps_lock, states.caps_lock);
    follow_lock_key(key::num_lock, states.num_lock);
    if (states.scroll_lock != held_keys.contains(key::scroll_lock_state)) set_scroll_lock_state(states.scroll_lock);
}

void take_start_keyboard_state(const LockStates& states, const HeldModifierKeys& keys) {
    if (states.scroll_lock) set_scroll_lock_state(true);
    // The lock states before the keys down, so that a Ctrl held while the program starts turns
    // neither Num Lock into Pause nor the Scroll Lock key into Break.
    if (states.caps_lock) key_press(key::caps_lock);
    if (states.num_lock) key_press(key::num_lock);
    const struct {
        bool down;
        int32_t code;
    } held[] = {
        {keys.scroll_lock, key::scroll_lock}, {keys.left_shift, key::left_shift}, {keys.right_shift, key::right_shift},
        {keys.left_ctrl, key::left_ctrl},     {keys.right_ctrl, key::right_ctrl}, {keys.left_alt, key::left_alt},
        {keys.right_alt, key::right_alt},
    };
    for (const auto& key : held) {
        if (key.down) key_press(key.code);
    }
    // The start-up presses leave their keys held but leave nothing in the KeyHitRing or KeyBuffer
    // for the program to read.
    empty_key_queues();
}

void read_start_keyboard_state() {
    LockStates states;
    HeldModifierKeys keys;
    // A source that fails may have written part of states, so the states are reset to all off.
    if (keyboard_state_source.lock_states && !keyboard_state_source.lock_states(states)) states = {};
    if (keyboard_state_source.held_modifier_keys && !keyboard_state_source.held_modifier_keys(keys)) keys = {};
    take_start_keyboard_state(states, keys);
}

void poll_lock_keys() {
    LockStates states;
    // When the states cannot be read, the lock keys that are held stay as they are.
    if (keyboard_state_source.lock_states && keyboard_state_source.lock_states(states)) follow_lock_states(states);
}

}  // namespace rt
