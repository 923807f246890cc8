#pragma once
// A decoded key as the runtime's key events. Terminals report no releases, so a tap becomes the
// press of each modifier held, the key's press and release, and the modifiers' releases, in the
// order a keyboard would give them (a modifier key's own modifier is not pressed twice); the
// keyboard protocol's presses and releases pass as they are.
#include <cstdint>
#include <vector>

#include "terminal/key_decoder.h"

namespace terminal {

struct KeyEvent {
    bool press = true;
    int32_t code = 0;
    bool operator==(const KeyEvent&) const = default;
};

std::vector<KeyEvent> key_events(const DecodedKey& key);

}  // namespace terminal
