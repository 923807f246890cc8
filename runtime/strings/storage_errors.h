#pragma once
// Exhaustion of the string storage: critical errors that end the process after their box.
#include <cstdint>

namespace rt {

constexpr int32_t static_area_exhausted = 504;
constexpr int32_t descriptor_stack_exhausted = 508;
constexpr int32_t low_memory_list_exhausted = 509;
constexpr int32_t heap_list_exhausted = 510;
constexpr int32_t temporary_list_exhausted = 511;
constexpr int32_t string_heap_exhausted = 512;
constexpr int32_t low_memory_area_full = 513;
constexpr int32_t low_memory_slots_meet_bytes = 514;

// Raises the critical error, which shows "Out of memory" and ends the process.
[[noreturn]] void storage_exhausted(int32_t error);

}  // namespace rt
