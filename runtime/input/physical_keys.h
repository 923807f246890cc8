#pragma once
// The runtime code each physical key went down with, so that its release releases that very code
// even when the modifiers changed in between (Shift+A released after Shift reports "a"). The
// window numbers its keys by X keycode, the terminal by the keyboard protocol's key numbers.
#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

// Used by the one thread that reads the key events.
class PhysicalKeys {
public:
    // X keycodes: 8 to 255.
    static constexpr uint32_t window_key_space = 256;

    // Keys from 0 up to key_space are tracked; others are not, as if their presses were not seen.
    // Only the keys down are stored, a handful at a time, so any key space costs the same.
    explicit PhysicalKeys(uint32_t key_space = window_key_space);

    // Records the code a key went down with. Returns a code to release first when the key was
    // already down with another code (its auto-repeat after a modifier changed).
    std::optional<int32_t> press(uint32_t key, int32_t code);
    // The code the key went down with, now forgotten; nothing when its press was not seen.
    std::optional<int32_t> release(uint32_t key);
    // Forgets every key that is down and returns their codes: the keyboard went elsewhere and
    // their releases will not come.
    std::vector<int32_t> release_all();

private:
    struct Down {
        uint32_t key;
        int32_t code;
    };
    // The entry of a key that is down, or the end.
    std::vector<Down>::iterator find(uint32_t key);

    uint32_t key_space_;
    std::vector<Down> down_;
};

}  // namespace rt
