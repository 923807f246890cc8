#pragma once
// The lock keys and the modifier keys already down, as the system reports them: read once at
// start-up and, for the lock states, again on every other pass of the display thread, because the
// window system reports no event for a lock state that changed while another window had the keyboard.
namespace rt {

struct LockStates {
    bool caps_lock = false;
    bool num_lock = false;
    bool scroll_lock = false;
};

// Keys physically down.
struct HeldModifierKeys {
    bool scroll_lock = false;
    bool left_shift = false;
    bool right_shift = false;
    bool left_ctrl = false;
    bool right_ctrl = false;
    bool left_alt = false;
    bool right_alt = false;
};

// Where the system's keyboard state comes from: lent by the window layer before start-up. Each
// returns false when it cannot tell; headless both stay empty, so no lock is on and nothing held.
struct KeyboardStateSource {
    bool (*lock_states)(LockStates& states) = nullptr;
    bool (*held_modifier_keys)(HeldModifierKeys& keys) = nullptr;
};

inline KeyboardStateSource keyboard_state_source;

// Caps Lock and Num Lock are held keys exactly while their lock is on: a state that differs is
// reported as a press or release of the lock key (so Num Lock turned on with Ctrl held is Pause).
// The Scroll Lock state is held as its pseudo-key.
void follow_lock_states(const LockStates& states);

// Start-up: the lock states and the keys down become held keys, the key queues start empty.
void take_start_keyboard_state(const LockStates& states, const HeldModifierKeys& keys);

// The same two through keyboard_state_source.
void read_start_keyboard_state();
void poll_lock_keys();

}  // namespace rt
