#pragma once
// The low-memory string area inside EmulatedMemory at 0x500: string bytes grow upward from
// offset 256 of the area, 4-byte slots (length, offset) grow downward from its top, whose last
// 8 bytes stay reserved and zero. Only the start-up constants live here.
#include <cstddef>
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

constexpr uint32_t low_memory_area_size = 65'536;
constexpr uint32_t low_memory_first_byte = 256;
constexpr uint32_t low_memory_reserved_top = 8;
constexpr uint32_t low_memory_slot_size = 4;
constexpr uint32_t low_memory_list_start_capacity = 65'535;

// Zeroes the area and empties its list (start-up and tests only).
void init_low_memory_strings();

// A string in the area with undefined bytes, listed as temporary when asked; error 514 when its
// slot would meet the string bytes, 513 when the bytes do not fit even after compaction.
RtString* string_new_low_memory(int32_t length, bool temporary);

// Compacts the area; error 513 when needed bytes still do not fit below the slots.
void make_low_memory_room(size_t needed);

// Writes s's length and the offset of its bytes from the area base into its slot.
void store_low_memory_slot(const RtString* s);

// The offset of the lowest slot from the area base; routines take it on entry and restore it on exit.
uint32_t low_memory_slot_top();
void set_low_memory_slot_top(uint32_t top);

}  // namespace rt
