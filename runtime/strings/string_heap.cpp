/*
 * Sets up and grows the single string heap buffer. make_heap_room compacts first and keeps the
 * buffer when needed plus twice the used bytes plus slack stays below the limit. Otherwise it
 * reallocates to needed + 2 x the old size and rebases each live string's data by its offset from
 * the old base.
 */
#include "runtime/strings/string_heap.h"

#include <cstdint>
#include <cstdlib>

#include "runtime/strings/storage_errors.h"
#include "runtime/strings/string_area.h"

namespace rt {

void init_string_heap() {
    string_heap_growth = {};
    // A missing heap, or one of another size, is replaced; one of the start size is reused and
    // only emptied.
    if (!string_heap.base || string_heap.limit != string_heap_start_size) {
        std::free(string_heap.base);
        string_heap.base = static_cast<uint8_t*>(std::malloc(string_heap_start_size));
        if (!string_heap.base) storage_exhausted(string_heap_exhausted);
    }
    string_heap.first = 0;
    string_heap.limit = string_heap_start_size;
    string_heap.used = 0;
    string_heap.low_memory = false;
    string_heap.list.init(string_live_list_start_capacity, heap_list_exhausted);
}

void make_heap_room(size_t needed) {
    compact_string_area(string_heap);
    if (needed + 2 * string_heap.used + string_slack < string_heap.limit) return;
    const size_t old_size = string_heap.limit;
    const size_t new_size = needed + 2 * old_size;
    const uintptr_t old_base = reinterpret_cast<uintptr_t>(string_heap.base);
    // Requiring new_size > old_size also rejects a sum that wrapped around.
    void* moved = new_size > old_size ? std::realloc(string_heap.base, new_size) : nullptr;
    if (!moved) storage_exhausted(string_heap_exhausted);
    string_heap.base = static_cast<uint8_t*>(moved);
    string_heap.limit = new_size;
    string_heap_growth.last_request = needed;
    ++string_heap_growth.growths;
    // Integer arithmetic: the old buffer is gone, only its address is used to rebase.
    for (uint32_t i = 0; i < string_heap.list.count; ++i) {
        RtString* s = string_heap.list.entries[i];
        if (s == released_entry) continue;
        s->data = string_heap.base + (reinterpret_cast<uintptr_t>(s->data) - old_base);
    }
}

}  // namespace rt
