#pragma once
// Readings of the memory a game uses for its strings, for tests that play long games: the string
// heap, its live list, the descriptor blocks, and the resident memory of the whole process.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "runtime/strings/string_heap.h"
#include "runtime/strings/string_storage_view.h"

namespace game_test {

// Resident memory of the process in bytes.
inline size_t resident_bytes() {
    long pages_total = 0, pages_resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages_total, &pages_resident);
    std::fclose(statm);
    return read == 2 ? static_cast<size_t>(pages_resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool resident_memory_is_the_programs = false;  // the sanitizers keep freed memory aside
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool resident_memory_is_the_programs = false;
#else
inline constexpr bool resident_memory_is_the_programs = true;
#endif
#else
inline constexpr bool resident_memory_is_the_programs = true;
#endif

struct Reading {
    size_t heap_size = 0;
    size_t heap_used = 0;
    uint32_t heap_growths = 0;
    uint32_t descriptor_blocks = 0;
    uint32_t live_strings = 0;
    uint32_t list_positions = 0;
    size_t resident = 0;
};

inline Reading read_memory() {
    const rt::StringStorageView view = rt::string_storage_view();
    Reading r;
    r.heap_size = view.heap.limit;
    r.heap_used = view.heap.used;
    r.heap_growths = view.heap_growths;
    r.descriptor_blocks = view.descriptor_blocks;
    for (uint32_t i = 0; i < view.heap.list_count; ++i) r.live_strings += view.heap.list[i] ? 1 : 0;
    r.list_positions = view.heap.list_count;
    r.resident = resident_bytes();
    return r;
}

}  // namespace game_test
