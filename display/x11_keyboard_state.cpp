/*
 * Gives the runtime the keyboard's lock states and held modifier keys by reading them from the X
 * server over a connection of its own. install_keyboard_state puts the two readers into
 * rt::keyboard_state_source and the lock-key poll into the display hooks. The first reader called
 * opens the connection and looks up the LED indices of Caps, Num and Scroll Lock by name, once.
 * Either reader returns false when no display connection exists, leaving its output untouched.
 */
#include "display/x11_keyboard_state.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <memory>

#include "display/x11_connection.h"
#include "runtime/core/threads.h"
#include "runtime/input/lock_keys.h"

namespace display {

namespace {

// The server's keyboard LEDs by name; a keymap without one of them leaves that lock off.
struct Indicators {
    int caps_lock = -1;
    int num_lock = -1;
    int scroll_lock = -1;
};

struct KeyboardConnection {
    X11Connection connection;
    Indicators indicators;
};

int indicator_index(Display* display, const char* name) {
    int index = -1;
    Bool on = False;
    // On failure -1 is returned explicitly instead of relying on the out value.
    if (!XkbGetNamedIndicator(display, XInternAtom(display, name, False), &index, &on, nullptr, nullptr)) return -1;
    return index;
}

// Opened on first use (start-up, on the main thread), then used by the display thread alone.
KeyboardConnection* keyboard_connection() {
    // A function-local static is built once, on the first call, even when the connection fails;
    // the indices then stay at -1 and later calls do not retry.
    static const std::unique_ptr<KeyboardConnection> keyboard = [] {
        auto made = std::make_unique<KeyboardConnection>();
        if (Display* display = made->connection.display()) {
            made->indicators = {indicator_index(display, "Caps Lock"), indicator_index(display, "Num Lock"),
                                indicator_index(display, "Scroll Lock")};
        }
        return made;
    }();
    // Callers get nullptr, not a struct with an unopened connection, so one check covers both
    // readers.
    return keyboard->connection.display() ? keyboard.get() : nullptr;
}

// Example: state 0x2 with index 1 is lit; with index 0 it is not.
bool lit(unsigned int state, int index) { return index >= 0 && (state >> index & 1u) != 0; }

bool read_lock_states(rt::LockStates& states) {
    KeyboardConnection* keyboard = keyboard_connection();
    unsigned int state = 0;
    // When the query fails, states keeps whatever it held before.
    if (!keyboard || XkbGetIndicatorState(keyboard->connection.display(), XkbUseCoreKbd, &state) != Success) return false;
    states = {lit(state, keyboard->indicators.caps_lock), lit(state, keyboard->indicators.num_lock),
              lit(state, keyboard->indicators.scroll_lock)};
    return true;
}

bool read_held_modifier_keys(rt::HeldModifierKeys& keys) {
    KeyboardConnection* keyboard = keyboard_connection();
    if (!keyboard) return false;
    Display* display = keyboard->connection.display();
    // XQueryKeymap fills 32 bytes, one bit per keycode 0 to 255: keycode k is bit k % 8 of byte k
    // / 8.
    char down[32];
    XQueryKeymap(display, down);
    const auto is_down = [&](KeySym keysym) {
        // A keysym without a keycode in the current keymap gives 0 and counts as not held.
        // Example: keycode 50 is bit 2 of byte 6.
        const KeyCode code = XKeysymToKeycode(display, keysym);
        return code != 0 && (down[code / 8] >> (code % 8) & 1) != 0;
    };
    // Scroll Lock's key is read here as a held key, apart from its LED state in read_lock_states.
    keys = {is_down(XK_Scroll_Lock), is_down(XK_Shift_L),   is_down(XK_Shift_R), is_down(XK_Control_L),
            is_down(XK_Control_R),   is_down(XK_Alt_L),     is_down(XK_Alt_R)};
    return true;
}

}  // namespace

void install_keyboard_state() {
    // Must be in place before the runtime reads keyboard state; GlutWindow's constructor calls it.
    rt::keyboard_state_source = {read_lock_states, read_held_modifier_keys};
    rt::display_hooks.poll_lock_keys = rt::poll_lock_keys;
}

}  // namespace display
