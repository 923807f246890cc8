#include "terminal/key_events.h"

#include <optional>
#include <utility>

#include "runtime/input/key_codes.h"

namespace terminal {

std::vector<KeyEvent> key_events(const DecodedKey& key, rt::PhysicalKeys& down) {
    switch (key.action) {
    case KeyAction::press: {
        const std::optional<int32_t> replaced = down.press(key.key, key.code);
        if (replaced) return {{false, *replaced}, {true, key.code}};
        return {{true, key.code}};
    }
    case KeyAction::release: {
        if (const std::optional<int32_t> pressed = down.release(key.key)) return {{false, *pressed}};
        return {};
    }
    case KeyAction::tap: break;
    default: return {};
    }
    // A modifier key tapped with its own modifier (a terminal still reporting every key) is
    // pressed once: a second press and release would release a key no longer held.
    std::vector<int32_t> held;
    for (const auto& [on, modifier] : {std::pair{key.modifiers.shift, rt::key::left_shift},
                                       std::pair{key.modifiers.ctrl, rt::key::left_ctrl},
                                       std::pair{key.modifiers.alt, rt::key::left_alt}}) {
        if (on && modifier != key.code) held.push_back(modifier);
    }
    std::vector<KeyEvent> events;
    for (int32_t modifier : held) events.push_back({true, modifier});
    events.push_back({true, key.code});
    events.push_back({false, key.code});
    for (auto it = held.rbegin(); it != held.rend(); ++it) events.push_back({false, *it});
    return events;
}

}  // namespace terminal
