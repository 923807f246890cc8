#include "window/x11_keyboard_state.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <memory>

#include "window/x11_connection.h"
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
    int xkb_event_type = -1;
    // The server's indicator bits as last reported; kept by its change notices, so that a poll
    // costs no round trip to the server.
    unsigned int indicator_state = 0;
};

int indicator_index(Display* display, const char* name) {
    int index = -1;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, XInternAtom(display, name, False), &index, &on, nullptr, nullptr)) return -1;
    return index;
}

// Opened on first use (start-up, on the main thread), then used by the display thread alone. The
// indicator state is read once and then followed through the server's notices of its changes.
KeyboardConnection* keyboard_connection() {
    static const std::unique_ptr<KeyboardConnection> keyboard = [] {
        auto made = std::make_unique<KeyboardConnection>();
        Display* display = made->connection.display();
        int opcode = 0, event_base = 0, error_base = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        if (display && XkbQueryExtension(display, &opcode, &event_base, &error_base, &major, &minor) &&
            XkbSelectEventDetails(display, XkbUseCoreKbd, XkbIndicatorStateNotify, XkbAllIndicatorsMask,
                                  XkbAllIndicatorsMask) &&
            XkbGetIndicatorState(display, XkbUseCoreKbd, &made->indicator_state) == Success) {
            made->xkb_event_type = event_base;
            made->indicators = {indicator_index(display, "Caps Lock"), indicator_index(display, "Num Lock"),
                                indicator_index(display, "Scroll Lock")};
        }
        return made;
    }();
    return keyboard->xkb_event_type >= 0 ? keyboard.get() : nullptr;
}

bool lit(unsigned int state, int index) { return index >= 0 && (state >> index & 1u) != 0; }

bool read_lock_states(rt::LockStates& states) {
    KeyboardConnection* keyboard = keyboard_connection();
    if (!keyboard) return false;
    Display* display = keyboard->connection.display();
    while (XPending(display) > 0) {
        XkbEvent event;
        XNextEvent(display, &event.core);
        if (event.type == keyboard->xkb_event_type && event.any.xkb_type == XkbIndicatorStateNotify) {
            keyboard->indicator_state = event.indicators.state;
        }
    }
    const unsigned int state = keyboard->indicator_state;
    states = {lit(state, keyboard->indicators.caps_lock), lit(state, keyboard->indicators.num_lock),
              lit(state, keyboard->indicators.scroll_lock)};
    return true;
}

bool read_held_modifier_keys(rt::HeldModifierKeys& keys) {
    KeyboardConnection* keyboard = keyboard_connection();
    if (!keyboard) return false;
    Display* display = keyboard->connection.display();
    char down[32];
    XQueryKeymap(display, down);
    const auto is_down = [&](KeySym keysym) {
        const KeyCode code = XKeysymToKeycode(display, keysym);
        return code != 0 && (down[code / 8] >> (code % 8) & 1) != 0;
    };
    keys = {is_down(XK_Scroll_Lock), is_down(XK_Shift_L),   is_down(XK_Shift_R), is_down(XK_Control_L),
            is_down(XK_Control_R),   is_down(XK_Alt_L),     is_down(XK_Alt_R)};
    return true;
}

}  // namespace

void install_keyboard_state() {
    rt::keyboard_state_source = {read_lock_states, read_held_modifier_keys};
    rt::display_hooks.poll_lock_keys = rt::poll_lock_keys;
}

}  // namespace display
