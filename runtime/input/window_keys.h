#pragma once
// The window system's key reports turned into runtime key codes: the character and special-key
// reports as the window toolkit gives them, and the physical keys behind them.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

// The runtime code each physical key went down with, so that its release releases that very code
// even when the modifiers changed in between (Shift+A released after Shift reports "a").
// Used by the one thread that reads the key events.
class PhysicalKeys {
public:
    static constexpr uint32_t key_count = 256;

    // Records the code a key went down with. Returns a code to release first when the key was
    // already down with another code (its auto-repeat after a modifier changed).
    std::optional<int32_t> press(uint32_t key, int32_t code);
    // The code the key went down with, now forgotten; nothing when its press was not seen.
    std::optional<int32_t> release(uint32_t key);
    // Forgets every key that is down and returns their codes: the window lost the keyboard and
    // their releases will go elsewhere.
    std::vector<int32_t> release_all();

private:
    std::array<std::optional<int32_t>, key_count> down_{};
};

}  // namespace rt
