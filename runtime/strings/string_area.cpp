/*
 * Compaction walks the live list in order, sliding each string down and updating its data and its
 * list start together; make_string_room picks the low-memory or heap handler by the area's flag.
 */
#include "runtime/strings/string_area.h"

#include <cstring>

#include "runtime/strings/low_memory_strings.h"
#include "runtime/strings/string_heap.h"

namespace rt {

void compact_string_area(StringArea& area) {
    uint8_t* end = area.base + area.first;
    for (uint32_t i = 0; i < area.list.count; ++i) {
        RtString* s = area.list.entries[i];
        if (s == released_entry) continue;
        // Gaps of up to string_slack are left alone, so a string keeps its room to grow in place.
        if (s->data > end + string_slack) {
            std::memmove(end, s->data, static_cast<size_t>(s->length));
            s->data = end;
            area.list.starts[i] = static_cast<size_t>(end - area.base);
        }
        end = s->data + s->length;
    }
    area.used = static_cast<size_t>(end - area.base);
}

void make_string_room(StringArea& area, size_t needed) {
    if (area.low_memory) {
        make_low_memory_room(needed);
    } else {
        make_heap_room(needed);
    }
}

}  // namespace rt
