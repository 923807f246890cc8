/*
 * Maps an X keysym to the key the message box controller acts on. Letters match in either case,
 * keypad keys act like their main counterparts, and anything else is other.
 */
#include "window/dialog_keysyms.h"

#include <X11/keysym.h>

namespace display {

rt::DialogKey dialog_key_for_keysym(unsigned long keysym) {
    using rt::DialogKey;
    switch (keysym) {
    case XK_y: case XK_Y: return DialogKey::yes;
    case XK_n: case XK_N: return DialogKey::no;
    case XK_Return: case XK_KP_Enter: case XK_space: case XK_KP_Space: return DialogKey::activate;
    case XK_Escape: return DialogKey::cancel;
    case XK_Tab: case XK_Right: case XK_KP_Right: return DialogKey::next;
    case XK_ISO_Left_Tab: case XK_Left: case XK_KP_Left: return DialogKey::previous;
    default: return DialogKey::other;
    }
}

}  // namespace display
