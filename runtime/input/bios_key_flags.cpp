#include "runtime/input/bios_key_flags.h"

#include <atomic>

#include "runtime/core/emulated_memory.h"
#include "runtime/core/std_fill_ins.h"
#include "runtime/input/key_codes.h"

namespace rt {

namespace {

struct FlagBit {
    int32_t code;
    uint8_t bit;
};

constexpr FlagBit key_flags_bits[] = {
    {key::right_shift, 0x01},       {key::left_shift, 0x02},
    {key::right_ctrl, 0x04},        {key::left_ctrl, 0x04},
    {key::right_alt, 0x08},         {key::left_alt, 0x08},
    {key::scroll_lock_state, 0x10}, {key::num_lock, 0x20},
    {key::caps_lock, 0x40},         {key::insert_state, 0x80},
};

constexpr FlagBit key_flags_held_bits[] = {
    {key::left_ctrl, 0x01},   {key::left_alt, 0x02},    {key::flag_key_100317, 0x04},
    {key::pause, 0x08},       {key::scroll_lock, 0x10}, {key::insert, 0x80},
};

// Bit 4 says the keyboard is an enhanced one.
constexpr uint8_t enhanced_keyboard = 0x10;
constexpr FlagBit keyboard_status_bits[] = {{key::right_ctrl, 0x01}, {key::right_alt, 0x02}};

template <size_t N>
uint8_t flag_byte(const HeldKeys& held, const FlagBit (&bits)[N]) {
    uint8_t byte = 0;
    for (const FlagBit& flag : bits) {
        if (held.contains(flag.code)) byte |= flag.bit;
    }
    return byte;
}

// Nothing in the runtime reads these bytes on another thread yet, but emulated memory is open to
// every thread, so they are stored as single atomic bytes.
void store_byte(uint32_t offset, uint8_t value) {
    AtomicRef<uint8_t>(*emulated_memory.at(offset)).store(value, std::memory_order_relaxed);
}

}  // namespace

BiosKeyFlags bios_key_flags_for(const HeldKeys& held) {
    return {flag_byte(held, key_flags_bits), flag_byte(held, key_flags_held_bits),
            static_cast<uint8_t>(flag_byte(held, keyboard_status_bits) | enhanced_keyboard)};
}

void bios_key_flags() {
    const BiosKeyFlags flags = bios_key_flags_for(held_keys);
    store_byte(EmulatedMemory::key_flags, flags.key_flags);
    store_byte(EmulatedMemory::key_flags_held, flags.key_flags_held);
    store_byte(EmulatedMemory::keyboard_status, flags.keyboard_status);
}

}  // namespace rt
