#include "runtime/strings/live_list.h"

#include <cstdlib>

#include "runtime/strings/storage_errors.h"

namespace rt {

void LiveList::init(uint32_t initial_capacity, int32_t error) {
    growth_error = error;
    count = 0;
    if (entries && capacity == initial_capacity) return;
    std::free(entries);
    entries = static_cast<RtString**>(std::malloc((size_t{initial_capacity} + 1) * sizeof(RtString*)));
    if (!entries) storage_exhausted(growth_error);
    capacity = initial_capacity;
}

void LiveList::compact() {
    uint32_t kept = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (entries[i] == released_entry) continue;
        entries[kept] = entries[i];
        entries[kept]->list_index = kept;
        ++kept;
    }
    count = kept;
    if (count < capacity / 2) return;
    const size_t grown = size_t{capacity} * 2;
    void* moved = grown < UINT32_MAX ? std::realloc(entries, (grown + 1) * sizeof(RtString*)) : nullptr;
    if (!moved) storage_exhausted(growth_error);
    entries = static_cast<RtString**>(moved);
    capacity = static_cast<uint32_t>(grown);
}

}  // namespace rt
