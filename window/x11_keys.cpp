#include "window/x11_keys.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include "runtime/input/key_codes.h"
#include "runtime/input/window_keys.h"

namespace display {

namespace {

// Keys that type a control character of their own, unlike Ctrl+letter.
bool control_character_key(unsigned long keysym) {
    switch (keysym) {
    case XK_Return: case XK_KP_Enter: case XK_Linefeed:
    case XK_Tab: case XK_ISO_Left_Tab: case XK_KP_Tab:
    case XK_BackSpace:
        return true;
    default:
        return false;
    }
}

// With Ctrl, X turns the printable keys into control characters: letters into 1-26, but also
// 2 into 0, 3-7 into 27-31 and 8 into 127, which would read as Escape or Delete. The keysym names
// the key, and the key table's Ctrl column decides what it types.
bool typed_by_ctrl(unsigned long keysym, uint8_t character) {
    return keysym >= XK_space && keysym <= XK_asciitilde && (character < 32 || character == 127);
}

}  // namespace

int glut_special_for_keysym(unsigned long keysym) {
    if (keysym >= XK_F1 && keysym <= XK_F12) return static_cast<int>(keysym - XK_F1) + 1;
    switch (keysym) {
    case XK_Left: case XK_KP_Left: return 100;
    case XK_Up: case XK_KP_Up: return 101;
    case XK_Right: case XK_KP_Right: return 102;
    case XK_Down: case XK_KP_Down: return 103;
    case XK_Prior: case XK_KP_Prior: return 104;
    case XK_Next: case XK_KP_Next: return 105;
    case XK_Home: case XK_KP_Home: return 106;
    case XK_End: case XK_KP_End: return 107;
    case XK_Insert: case XK_KP_Insert: return 108;
    case XK_Num_Lock: return 109;
    case XK_KP_Begin: return 110;
    case XK_KP_Delete: return 111;
    case XK_Shift_L: return 112;
    case XK_Shift_R: return 113;
    case XK_Control_L: return 114;
    case XK_Control_R: return 115;
    // With Shift held, X's standard keymap names the Alt keys Meta.
    case XK_Alt_L: case XK_Meta_L: return 116;
    case XK_Alt_R: case XK_Meta_R: return 117;
    default: return 0;
    }
}

std::optional<int32_t> runtime_key_code(unsigned long keysym, std::string_view text, unsigned int state) {
    if (keysym == XK_Break) return rt::key::break_key;
    if (keysym == XK_Pause) return (state & ControlMask) ? rt::key::break_key : rt::key::pause;
    // The lock states come from polling, but with Ctrl the Scroll Lock key is Break.
    if (keysym == XK_Scroll_Lock) return (state & ControlMask) ? std::optional<int32_t>(rt::key::scroll_lock) : std::nullopt;
    const rt::KeyModifiers modifiers{(state & ShiftMask) != 0, (state & ControlMask) != 0, (state & Mod1Mask) != 0};
    if (!text.empty() && modifiers.ctrl && typed_by_ctrl(keysym, static_cast<uint8_t>(text.front()))) {
        return static_cast<int32_t>(keysym);
    }
    if (!text.empty()) {
        return rt::character_key_code(static_cast<uint8_t>(text.front()), modifiers, control_character_key(keysym));
    }
    // Shift+Tab: X names it ISO_Left_Tab and gives it no text, but it is the Tab key.
    if (keysym == XK_ISO_Left_Tab) return rt::character_key_code('\t', modifiers, true);
    const int32_t code = rt::special_key_code(glut_special_for_keysym(keysym));
    if (code == 0) return std::nullopt;
    return code;
}

}  // namespace display
