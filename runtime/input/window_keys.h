#pragma once
// The window system's key reports turned into runtime key codes: the character and special-key
// reports as the window toolkit gives them.
#include <cstdint>

#include "runtime/input/key_modifiers.h"

namespace rt {

// A character key as the window system reports it, with Ctrl already applied (Ctrl+A is 1).
// With Ctrl held, 1 to 26 become the letter again (capital with Shift); control_key marks Enter,
// Tab and Backspace, which report a control character of their own and stay that key with Ctrl
// (Ctrl+Enter is still Enter, where 10 becomes 13). Character 127 is the Delete key.
int32_t character_key_code(uint8_t character, KeyModifiers modifiers, bool control_key);

// The toolkit's special-key numbers: F1-F12 (1-12), Left, Up, Right, Down (100-103), Page Up,
// Page Down, Home, End, Insert (104-108), left/right Shift, Ctrl, Alt (112-117). Any other
// number is no key of the runtime: 0.
int32_t special_key_code(int special);

}  // namespace rt
