#pragma once
// A decoded key as the runtime's key events. Terminals report no releases, so a tap becomes the
// press of each modifier held, the key's press and release, and the modifiers' releases, in the
// order a keyboard would give them (a modifier key's own modifier is not pressed twice). The
// keyboard protocol's presses are recorded against their physical key, and a release releases what
// that key pressed, as the window's are: Shift, A, Shift up, A up releases "A", not "a".
#include <cstdint>
#include <vector>

#include "runtime/input/physical_keys.h"
#include "terminal/key_decoder.h"

namespace terminal {

struct KeyEvent {
    bool press = true;
    int32_t code = 0;
    bool operator==(const KeyEvent&) const = default;
};

// `down` holds the protocol's keys down, in protocol_key_space: a repeat under other modifiers
// releases the code its key went down with first, and a release whose press was not seen (a key
// held when the protocol was switched on) gives nothing.
std::vector<KeyEvent> key_events(const DecodedKey& key, rt::PhysicalKeys& down);

}  // namespace terminal
