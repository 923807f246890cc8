/*
 * Allocates strings in an area of emulated memory where string bytes grow upward from `used` and
 * 4-byte slots grow downward from `limit`. A new string first takes a slot by lowering `limit`,
 * then gets its bytes at `used`, compacting the area when they do not fit, and is listed at its
 * byte offset. Each slot holds the length and the byte offset as two 16-bit values. Reading
 * `limit` and later setting it back gives up every slot taken in between.
 */
#include "runtime/strings/low_memory_strings.h"

#include <cstring>

#include "runtime/core/emulated_memory.h"
#include "runtime/strings/descriptor_pool.h"
#include "runtime/strings/storage_errors.h"
#include "runtime/strings/string_area.h"
#include "runtime/strings/temporary_list.h"

namespace rt {

void init_low_memory_strings() {
    StringArea& area = low_memory_strings;
    area.base = emulated_memory.at(EmulatedMemory::low_memory_strings);
    std::memset(area.base, 0, low_memory_area_size);
    area.first = low_memory_first_byte;
    area.used = low_memory_first_byte;
    // The reserved top bytes stay outside the area: the limit is 65536 - 8 = 65528, so the first
    // slot sits at 65524.
    area.limit = low_memory_area_size - low_memory_reserved_top;
    area.low_memory = true;
    area.list.init(low_memory_list_start_capacity, low_memory_list_exhausted);
}

void make_low_memory_room(size_t needed) {
    StringArea& area = low_memory_strings;
    compact_string_area(area);
    if (area.used + needed > area.limit) storage_exhausted(low_memory_area_full);
}

RtString* string_new_low_memory(int32_t length, bool temporary) {
    StringArea& area = low_memory_strings;
    if (length < 0) length = 0;
    // The slot is taken before the bytes are placed, so the byte check below already sees the
    // lowered limit.
    if (area.limit < area.used + low_memory_slot_size) storage_exhausted(low_memory_slots_meet_bytes);
    area.limit -= low_memory_slot_size;
    const uint32_t slot_offset = static_cast<uint32_t>(area.limit);
    const size_t needed = static_cast<size_t>(length) + string_slack;
    // Compaction may move `used`, so the data pointer is taken only after this.
    if (area.used + needed > area.limit) make_low_memory_room(needed);
    RtString* s = descriptor_take();
    s->data = area.base + area.used;
    s->length = length;
    s->in_low_memory = 1;
    s->low_memory_slot = reinterpret_cast<uint16_t*>(area.base + slot_offset);
    s->low_memory_slot_offset = static_cast<uint16_t>(slot_offset);
    area.list.append(s, area.used);
    area.used += needed;
    // Runs after data and length are set, because the slot copies both.
    store_low_memory_slot(s);
    if (temporary) temporary_list_append(s);
    return s;
}

void store_low_memory_slot(const RtString* s) {
    const uint16_t slot[2] = {static_cast<uint16_t>(s->length),
                              static_cast<uint16_t>(s->data - low_memory_strings.base)};
    // Byte copy: the slot lives inside the byte array of EmulatedMemory.
    std::memcpy(s->low_memory_slot, slot, sizeof slot);
}

uint32_t low_memory_slot_top() { return static_cast<uint32_t>(low_memory_strings.limit); }

void set_low_memory_slot_top(uint32_t top) { low_memory_strings.limit = top; }

}  // namespace rt
