#pragma once
// The string heap: one contiguous buffer that grows by reallocation, every live string's data
// pointer rebased when the buffer moves.
#include <cstddef>
#include <cstdint>

namespace rt {

constexpr size_t string_heap_start_size = 1'048'576;
constexpr uint32_t string_live_list_start_capacity = 65'535;

struct StringHeapGrowth {
    size_t last_request = 0;  // bytes needed by the request that last grew the heap
    uint32_t growths = 0;
};

inline StringHeapGrowth string_heap_growth;

// Starts an empty heap of the start size (start-up and tests only).
void init_string_heap();

// Compacts the heap and grows it when it is still more than about half full: afterwards at least
// needed bytes are free after the last string. Error 512 when the buffer cannot grow.
void make_heap_room(size_t needed);

}  // namespace rt
