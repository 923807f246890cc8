/*
 * Holds the parts of the temporary list kept out of line: setting it up, doubling its storage and
 * the backward sweep that frees temporaries. Slot 0 is never used, so count starts at 1 and a
 * temp_index of 0 means the string is not listed.
 */
#include "runtime/strings/temporary_list.h"

#include <cstdlib>

#include "runtime/strings/live_list.h"
#include "runtime/strings/storage_errors.h"
#include "runtime/strings/string_storage.h"

namespace rt {

void init_temporary_list() {
    temporary_list.count = 1;
    // A list already at its start capacity is kept and emptied only by resetting count; any other
    // list is freed and allocated again.
    if (temporary_list.entries && temporary_list.capacity == temporary_list_start_capacity) return;
    std::free(temporary_list.entries);
    temporary_list.entries =
        static_cast<RtString**>(std::malloc((size_t{temporary_list_start_capacity} + 1) * sizeof(RtString*)));
    if (!temporary_list.entries) storage_exhausted(temporary_list_exhausted);
    temporary_list.capacity = temporary_list_start_capacity;
}

void grow_temporary_list() {
    TemporaryList& list = temporary_list;
    const size_t grown = size_t{list.capacity} * 2;
    // Like init, this allocates capacity + 1 slots. A doubled capacity reaching UINT32_MAX is
    // treated as exhaustion rather than wrapping the uint32_t; for example, 65,535 doubles to
    // 131,070, which means 131,071 slots.
    void* moved = grown < UINT32_MAX ? std::realloc(list.entries, (grown + 1) * sizeof(RtString*)) : nullptr;
    if (!moved) storage_exhausted(temporary_list_exhausted);
    list.entries = static_cast<RtString**>(moved);
    list.capacity = static_cast<uint32_t>(grown);
}

void release_temporaries_above(uint32_t mark) {
    TemporaryList& list = temporary_list;
    while (list.count > mark) {
        RtString* s = list.entries[--list.count];
        if (s == released_entry) continue;
        // Already off the list: the sweep itself moves the count, so the free must not pop.
        s->temp_index = 0;
        string_free(s);
    }
}

}  // namespace rt
