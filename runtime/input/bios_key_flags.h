#pragma once
// The BIOS keyboard flag bytes in emulated memory, kept in step with the held keys.
#include <cstdint>

#include "runtime/input/held_keys.h"

namespace rt {

struct BiosKeyFlags {
    uint8_t key_flags;        // 0x417
    uint8_t key_flags_held;   // 0x418
    uint8_t keyboard_status;  // 0x496
    bool operator==(const BiosKeyFlags&) const = default;
};

BiosKeyFlags bios_key_flags_for(const HeldKeys& held);

// Recomputes the three bytes from held_keys and stores them (key intake).
void bios_key_flags();

}  // namespace rt
