/*
 * Turns one X key event into runtime key presses and releases, with physical_keys pairing each
 * release to the code its keycode pressed.
 */
#include "window/x11_key_events.h"

#include "window/x11_keys.h"
#include "runtime/input/key_press.h"

namespace display {

void take_key_event(rt::PhysicalKeys& physical_keys, bool press, unsigned int keycode, unsigned long keysym,
                    std::string_view text, unsigned int state) {
    const auto code = runtime_key_code(keysym, text, state);
    if (press) {
        if (!code) return;
        // A keycode already holding a code has that code released first.
        if (const auto replaced = physical_keys.press(keycode, *code)) rt::key_release(*replaced);
        rt::key_press(*code);
    } else if (const auto pressed = physical_keys.release(keycode)) {
        rt::key_release(*pressed);
    } else if (code) {
        rt::key_release(*code);
    }
}

}  // namespace display
