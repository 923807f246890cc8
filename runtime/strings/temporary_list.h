#pragma once
// The temporary list: every temporary string of the running statements, released in one backward
// sweep at the end of each statement down to the routine's mark.
#include <cstdint>

#include "runtime/strings/live_list.h"
#include "runtime/strings/rt_string.h"

namespace rt {

constexpr uint32_t temporary_list_start_capacity = 65'535;

struct TemporaryList {
    RtString** entries = nullptr;  // capacity + 1 slots; slot 0 is never used
    uint32_t count = 1;            // temp_count: position of the next temporary
    uint32_t capacity = 0;
};

inline TemporaryList temporary_list;

// Empties the list (start-up and tests only).
void init_temporary_list();

// Doubles the list; error 511 when it cannot.
void grow_temporary_list();

// Lists s as temporary. Inline, like the rest of the per-statement work on the list.
inline void temporary_list_append(RtString* s) {
    TemporaryList& list = temporary_list;
    if (list.count > list.capacity) grow_temporary_list();
    list.entries[list.count] = s;
    s->temp_index = list.count++;
    s->is_temporary = 1;
}

// Takes s off the list: its position is marked released and released marks at the end are popped.
inline void temporary_list_remove(RtString* s) {
    TemporaryList& list = temporary_list;
    list.entries[s->temp_index] = released_entry;
    s->temp_index = 0;
    while (list.count > 1 && list.entries[list.count - 1] == released_entry) --list.count;
}

void release_temporaries_above(uint32_t mark);

// Frees every temporary listed at or above position mark.
inline void release_temporaries(uint32_t mark) {
    if (temporary_list.count > mark) release_temporaries_above(mark);
}

// The same, passing a value through, so that a condition's result outlives its temporaries.
template <class T>
T release_temporaries(uint32_t mark, T value) {
    release_temporaries(mark);
    return value;
}

}  // namespace rt
