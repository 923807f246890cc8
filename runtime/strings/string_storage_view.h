#pragma once
// A read-only look at the string storage, for tests and benchmarks that check its invariants.
#include <cstddef>
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

struct StringAreaView {
    const uint8_t* base;
    size_t first;  // offset of the first string byte
    size_t limit;  // heap size, or the low-memory slot top
    size_t used;   // heap_used
    RtString* const* list;  // released positions are null
    uint32_t list_count;
    uint32_t list_capacity;
};

struct StringStorageView {
    StringAreaView heap;
    StringAreaView low_memory;
    size_t heap_last_growth_request;
    uint32_t heap_growths;
    RtString* const* temporaries;  // released positions are null
    uint32_t temp_count;
    uint32_t temp_capacity;
    uint32_t descriptor_blocks;
    uint32_t descriptors_handed_out;  // of the current block
    uint32_t free_descriptors;
    const RtString* next_free_descriptor;  // top of the free stack, null when empty
    const uint8_t* static_position;
    const uint8_t* static_block_start;
    const uint8_t* static_block_end;
};

StringStorageView string_storage_view();

}  // namespace rt
