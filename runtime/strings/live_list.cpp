/*
 * The out-of-line parts of LiveList: setting it up, compacting it and sizing its three parallel
 * arrays. append calls compact once count passes capacity; compact rebuilds entries, starts and
 * live_bits together and rewrites each moved string's list_index. Any failure to get slots raises
 * the list's growth_error through storage_exhausted.
 */
#include "runtime/strings/live_list.h"

#include <cstdlib>
#include <cstring>

#include "runtime/strings/storage_errors.h"

namespace rt {

namespace {

// One bit for each of the capacity + 1 slots, rounded up to whole words: capacity 64 gives 65
// slots and 2 words.
size_t live_bit_words(uint32_t capacity) { return (size_t{capacity} + 1 + 63) / 64; }

}  // namespace

void LiveList::init(uint32_t initial_capacity, int32_t error) {
    growth_error = error;
    count = 0;
    // The slots are reallocated only when missing or of another size, so a second init with the
    // same capacity reuses them.
    if (!entries || capacity != initial_capacity) allocate_slots(initial_capacity);
    std::memset(live_bits, 0, live_bit_words(capacity) * sizeof(uint64_t));
}

void LiveList::compact() {
    uint32_t kept = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (entries[i] == released_entry) continue;
        entries[kept] = entries[i];
        starts[kept] = starts[i];
        entries[kept]->list_index = kept;
        ++kept;
    }
    count = kept;
    // Decided after dropping the released marks: with capacity 100, 60 kept strings double it to
    // 200, while 40 leave it at 100.
    if (count >= capacity / 2) {
        const size_t grown = size_t{capacity} * 2;
        if (grown >= UINT32_MAX) storage_exhausted(growth_error);
        allocate_slots(static_cast<uint32_t>(grown));
    }
    // After compaction exactly the first count slots are live.
    const size_t words = live_bit_words(capacity);
    std::memset(live_bits, 0, words * sizeof(uint64_t));
    std::memset(live_bits, 0xFF, count / 64 * sizeof(uint64_t));
    // For count 70 the first word is all ones and the second gets its six low bits.
    if (count % 64 != 0) live_bits[count / 64] = (uint64_t{1} << (count % 64)) - 1;
}

// Sizes the slots for new_capacity: entries and starts keep what they held, the live bits are left
// for the caller to set.
void LiveList::allocate_slots(uint32_t new_capacity) {
    const size_t slots = size_t{new_capacity} + 1;
    void* moved = std::realloc(entries, slots * sizeof(RtString*));
    if (!moved) storage_exhausted(growth_error);
    entries = static_cast<RtString**>(moved);
    moved = std::realloc(starts, slots * sizeof(size_t));
    if (!moved) storage_exhausted(growth_error);
    starts = static_cast<size_t*>(moved);
    // The live bits are allocated afresh rather than reallocated, since every caller sets them
    // again.
    std::free(live_bits);
    live_bits = static_cast<uint64_t*>(std::malloc(live_bit_words(new_capacity) * sizeof(uint64_t)));
    if (!live_bits) storage_exhausted(growth_error);
    capacity = new_capacity;
}

}  // namespace rt
