#pragma once
// String descriptors. Every string value of the runtime is an RtString pointing at bytes kept by
// the string storage: a variable, a literal, or a temporary that the end of its statement releases.
#include <cstdint>

namespace rt {

// Aligned to a cache line, so that the fields an assignment reads and writes (all but the last)
// are one line away and never two.
struct alignas(64) RtString {
    uint8_t* data = nullptr;             // first byte; no terminator, any byte value
    int32_t length = 0;
    uint8_t in_low_memory = 0;           // bytes live in the low-memory area inside EmulatedMemory
    uint16_t* low_memory_slot = nullptr; // (length, offset) slot of a low-memory string
    uint16_t low_memory_slot_offset = 0;
    uint32_t list_index = 0;             // position in its area's live list
    uint8_t is_temporary = 0;
    uint32_t temp_index = 0;             // position in the temporary list, 0 when not listed
    uint8_t is_fixed = 0;                // fixed length: assignment pads or cuts
    uint8_t is_read_only = 0;            // bytes not owned here (literals, runtime texts)
    void* record_link = nullptr;         // file record binding; none in this system
};

}  // namespace rt
