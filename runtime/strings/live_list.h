#pragma once
// The live list of a string area: every string owning bytes there, in the order of their
// addresses. Freed positions keep a released mark until the list is compacted.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

// The mark of a freed position in a live list or in the temporary list.
inline RtString* const released_entry = nullptr;

struct LiveList {
    RtString** entries = nullptr;  // capacity + 1 slots
    // Where each listed string's bytes start, as an offset from the area's base (unchanged when
    // the heap moves): a longer copy asks where the next live string starts, and reading it here
    // saves a visit to that string's descriptor.
    size_t* starts = nullptr;
    // One bit per slot, set while the slot holds a live string: between two compactions most
    // slots may be released marks, so skipping 64 of them at a time keeps that question cheap.
    // No bit at or past count is ever set.
    uint64_t* live_bits = nullptr;
    uint32_t count = 0;
    uint32_t capacity = 0;
    int32_t growth_error = 0;  // critical error raised when the list cannot grow

    // An empty list of initial_capacity; growth_error is raised when the slots cannot be had.
    void init(uint32_t initial_capacity, int32_t error);

    // Appends s, whose bytes start at offset start of the area, compacting the list first when
    // every slot is taken; records the position in s->list_index.
    void append(RtString* s, size_t start) {
        if (count > capacity) compact();
        entries[count] = s;
        starts[count] = start;
        live_bits[count / 64] |= uint64_t{1} << (count % 64);
        s->list_index = count++;
    }

    // Puts the released mark at a position.
    void release(uint32_t index) {
        entries[index] = released_entry;
        live_bits[index / 64] &= ~(uint64_t{1} << (index % 64));
    }

    // The position of the first live string after position index, or count when there is none.
    uint32_t next_live_after(uint32_t index) const {
        const uint32_t i = index + 1;
        if (i >= count) return count;
        uint64_t word = live_bits[i / 64] & (~uint64_t{0} << (i % 64));
        const uint32_t last_word = (count - 1) / 64;
        for (uint32_t w = i / 64;;) {
            if (word != 0) return w * 64 + static_cast<uint32_t>(std::countr_zero(word));
            if (++w > last_word) return count;
            word = live_bits[w];
        }
    }

    // Removes the released marks keeping the order and rewriting the moved positions; doubles
    // the capacity when the list is still at least half full.
    void compact();

    void drop_released_tail() {
        while (count > 0 && entries[count - 1] == released_entry) --count;
    }

private:
    void allocate_slots(uint32_t new_capacity);
};

}  // namespace rt
