#pragma once
// The emulated real-mode address space: BIOS data area, low-memory strings, text pages (whose
// place the console keeps with its geometry).
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rt {

class EmulatedMemory {
public:
    static constexpr size_t size = 1'114'099;

    // BIOS data area offsets the runtime keeps current.
    static constexpr uint32_t key_flags = 0x417;           // Shift, Ctrl, Alt, lock states, Insert state
    static constexpr uint32_t key_flags_held = 0x418;      // left Ctrl and Alt, lock and Insert keys down
    static constexpr uint32_t keyboard_status = 0x496;     // right Ctrl and Alt, enhanced keyboard
    static constexpr uint32_t key_buffer_head = 0x41A;
    static constexpr uint32_t key_buffer_tail = 0x41C;
    static constexpr uint32_t tick_count = 0x46C;
    static constexpr uint32_t low_memory_strings = 0x500;

    uint8_t* at(uint32_t offset) { return bytes_ + offset; }
    uint8_t byte(uint32_t offset) const { return bytes_[offset]; }
    uint16_t word(uint32_t offset) const {
        return static_cast<uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
    }
    void set_word(uint32_t offset, uint16_t value) {
        bytes_[offset] = static_cast<uint8_t>(value);
        bytes_[offset + 1] = static_cast<uint8_t>(value >> 8);
    }
    void clear() { std::memset(bytes_, 0, size); }

private:
    alignas(64) uint8_t bytes_[size] = {};
};

// The one address space of the process; it lives for the whole run, so it is static storage.
inline EmulatedMemory emulated_memory;

}  // namespace rt
