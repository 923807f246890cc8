/*
 * Converts the window system's character and special-key reports into runtime key codes. It undoes
 * Ctrl's control-character mapping and maps special numbers through fixed tables.
 */
#include "runtime/input/window_keys.h"

#include "runtime/input/key_codes.h"

namespace rt {

int32_t character_key_code(uint8_t character, KeyModifiers modifiers, bool control_key) {
    int32_t code = character;
    if (modifiers.ctrl) {
        if (control_key) {
            if (code == 10) code = 13;
        } else if (code >= 1 && code <= 26) {
            // Ctrl+A reported as 1 becomes 97 ('a'), or 65 ('A') with Shift.
            code += modifiers.shift ? 64 : 96;
        }
    }
    return code == 127 ? key::del : code;
}

int32_t special_key_code(int special) {
    static constexpr int32_t cursor_keys[] = {key::left, key::up,   key::right, key::down,  key::page_up,
                                              key::page_down, key::home, key::end, key::insert};
    static constexpr int32_t modifier_keys[] = {key::left_shift, key::right_shift, key::left_ctrl,
                                                key::right_ctrl, key::left_alt,    key::right_alt};
    // F1 to F10 are spaced 256 apart from key::f1, so 3 gives key::f1 + 512. F11 and F12 are
    // separate codes.
    if (special >= 1 && special <= 10) return key::f1 + 256 * (special - 1);
    if (special == 11) return key::f11;
    if (special == 12) return key::f12;
    if (special >= 100 && special <= 108) return cursor_keys[special - 100];
    if (special >= 112 && special <= 117) return modifier_keys[special - 112];
    return 0;
}

}  // namespace rt
