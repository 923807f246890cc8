#pragma once
// Checks of the string storage's invariants through its read-only view, shared by the tests and
// the fuzz target: each returns an empty text when all holds, else what broke.
#include <cstdint>
#include <string>

#include "runtime/strings/string_storage_view.h"

namespace string_checks {

// Every live string of an area sits at its own list position, inside the area below `used`, in
// address order with no two overlapping; `used` lies within the area.
inline std::string area_problem(const rt::StringAreaView& area, bool low_memory) {
    if (area.used > area.limit) return "used " + std::to_string(area.used) + " beyond limit " + std::to_string(area.limit);
    if (area.used < area.first) return "used below the first byte";
    if (area.list_count > area.list_capacity + 1) return "list count beyond its slots";
    const uint8_t* previous_end = area.base + area.first;
    for (uint32_t i = 0; i < area.list_count; ++i) {
        const rt::RtString* s = area.list[i];
        if (!s) continue;
        const std::string at = "live entry " + std::to_string(i) + ": ";
        if (s->list_index != i) return at + "list_index " + std::to_string(s->list_index);
        if (s->is_read_only || s->is_fixed) return at + "read-only or fixed string in a live list";
        if ((s->in_low_memory != 0) != low_memory) return at + "in the wrong area";
        if (s->length < 0) return at + "negative length";
        if (s->data < previous_end) return at + "overlaps the string before it or is out of order";
        if (s->data + s->length > area.base + area.used) return at + "ends beyond used";
        previous_end = s->data + s->length;
    }
    return {};
}

// The heap, the low-memory area and the temporary list.
inline std::string storage_problem() {
    const rt::StringStorageView view = rt::string_storage_view();
    if (std::string problem = area_problem(view.heap, false); !problem.empty()) return "heap: " + problem;
    if (std::string problem = area_problem(view.low_memory, true); !problem.empty()) return "low memory: " + problem;
    if (view.temp_count < 1 || view.temp_count > view.temp_capacity + 1) return "temp_count out of range";
    for (uint32_t i = 1; i < view.temp_count; ++i) {
        const rt::RtString* s = view.temporaries[i];
        if (s && (s->temp_index != i || !s->is_temporary)) return "temporary " + std::to_string(i) + " misfiled";
    }
    return {};
}

// Descriptors handed out by the pool and not back in it.
inline uint64_t descriptors_in_use() {
    const rt::StringStorageView view = rt::string_storage_view();
    if (view.descriptor_blocks == 0) return 0;
    return uint64_t{view.descriptor_blocks - 1} * 65'536 + view.descriptors_handed_out - view.free_descriptors;
}

inline uint32_t live_strings(const rt::StringAreaView& area) {
    uint32_t live = 0;
    for (uint32_t i = 0; i < area.list_count; ++i) live += area.list[i] != nullptr;
    return live;
}

}  // namespace string_checks
