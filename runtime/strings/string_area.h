#pragma once
// A string area: bytes that strings are bump-allocated from, with the live list of the strings
// owning bytes there. The string heap and the low-memory area inside EmulatedMemory are the two.
#include <cstddef>
#include <cstdint>

#include "runtime/strings/live_list.h"

namespace rt {

// Bytes left free after each new string so that it can later grow in place; also the largest gap
// that compaction leaves alone.
constexpr size_t string_slack = 32;

struct StringArea {
    uint8_t* base = nullptr;
    size_t first = 0;  // offset of the first string byte
    size_t limit = 0;  // string bytes end before this offset (heap: its size; low memory: slot top)
    size_t used = 0;   // offset after the last allocation
    LiveList list;
    bool low_memory = false;
};

inline StringArea string_heap;
inline StringArea low_memory_strings;

inline StringArea& area_of(const RtString* s) { return s->in_low_memory ? low_memory_strings : string_heap; }

// Moves each live string that starts more than string_slack bytes after the end of the string
// before it down to that end, then sets used to the end of the last string.
void compact_string_area(StringArea& area);

// Makes room for needed more bytes after area.used: compaction, then for the heap growth, for the
// low-memory area error 513 when compaction is not enough.
void make_string_room(StringArea& area, size_t needed);

}  // namespace rt
