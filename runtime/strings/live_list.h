#pragma once
// The live list of a string area: every string owning bytes there, in the order of their
// addresses. Freed positions keep a released mark until the list is compacted.
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

// The mark of a freed position in a live list or in the temporary list.
inline RtString* const released_entry = nullptr;

struct LiveList {
    RtString** entries = nullptr;  // capacity + 1 slots
    uint32_t count = 0;
    uint32_t capacity = 0;
    int32_t growth_error = 0;  // critical error raised when the list cannot grow

    // An empty list of initial_capacity; growth_error is raised when the slots cannot be had.
    void init(uint32_t initial_capacity, int32_t error);

    // Appends s, compacting the list first when every slot is taken; records the position in
    // s->list_index.
    void append(RtString* s) {
        if (count > capacity) compact();
        entries[count] = s;
        s->list_index = count++;
    }

    // Removes the released marks keeping the order and rewriting the moved positions; doubles
    // the capacity when the list is still at least half full.
    void compact();

    void drop_released_tail() {
        while (count > 0 && entries[count - 1] == released_entry) --count;
    }
};

}  // namespace rt
