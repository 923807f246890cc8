#pragma once
// What a key press becomes for the key queues: the key-event code that _KEYHIT reports, the
// (character, scan code) pair that the type-ahead buffer receives through the key table, and the
// scan code that keyboard port 0x60 sees.
#include <cstdint>
#include <optional>

#include "runtime/input/key_hit_ring.h"
#include "runtime/input/key_modifiers.h"

namespace rt {

struct TypedKey {
    uint8_t character;
    uint8_t scan;
    bool operator==(const TypedKey&) const = default;
};

// Keypad codes become the character or extended code they stand for, marked as keypad keys;
// every other code passes unchanged.
KeyEvent key_event(int32_t code);

// The pair a press queues with the modifiers held, or nothing (modifier, lock and unknown keys,
// and combinations that type nothing). Character 0 may come as 0 or as the code that carries it.
std::optional<TypedKey> typed_key(int32_t code, KeyModifiers held);

// The key's BIOS scan code (its key table row's, or that of the modifier or lock key), 0 for none.
uint8_t key_scan_code(int32_t code);

}  // namespace rt
