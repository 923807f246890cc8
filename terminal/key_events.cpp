#include "terminal/key_events.h"

#include "runtime/input/key_codes.h"

namespace terminal {

std::vector<KeyEvent> key_events(const DecodedKey& key) {
    switch (key.action) {
    case KeyAction::press: return {{true, key.code}};
    case KeyAction::release: return {{false, key.code}};
    case KeyAction::tap: break;
    default: return {};
    }
    std::vector<int32_t> held;
    if (key.modifiers.shift) held.push_back(rt::key::left_shift);
    if (key.modifiers.ctrl) held.push_back(rt::key::left_ctrl);
    if (key.modifiers.alt) held.push_back(rt::key::left_alt);
    std::vector<KeyEvent> events;
    for (int32_t modifier : held) events.push_back({true, modifier});
    events.push_back({true, key.code});
    events.push_back({false, key.code});
    for (auto it = held.rbegin(); it != held.rend(); ++it) events.push_back({false, *it});
    return events;
}

}  // namespace terminal
