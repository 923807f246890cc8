#pragma once
// Where descriptors come from: blocks of 65,536 descriptors handed out in order, and a stack of
// freed ones that are reused first; every descriptor is zero-filled when handed out.
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

constexpr uint32_t descriptor_block_size = 65'536;
constexpr uint32_t descriptor_free_stack_start = 65'536;

struct DescriptorBlock;

struct DescriptorPool {
    DescriptorBlock* block = nullptr;  // the current block; each block links to the one before
    uint32_t blocks = 0;
    uint32_t handed_out = 0;  // descriptors of the current block handed out so far
    RtString** free_stack = nullptr;
    uint32_t free_count = 0;
    uint32_t free_capacity = 0;
};

inline DescriptorPool descriptor_pool;

// Empties the pool (start-up and tests only).
void init_descriptor_pool();

// The next descriptor of the current block, taking a new block when it is used up.
RtString* descriptor_from_block();
// Doubles the free stack; error 508 when it cannot grow.
void grow_descriptor_free_stack();

// A zero-filled descriptor. Inline: every string operation takes or gives back descriptors.
inline RtString* descriptor_take() {
    DescriptorPool& pool = descriptor_pool;
    RtString* s = pool.free_count > 0 ? pool.free_stack[--pool.free_count] : descriptor_from_block();
    // Zero-filled when handed out, so that a block's pages are only touched as it is used.
    *s = RtString{};
    return s;
}

// Puts a descriptor back on the free stack.
inline void descriptor_give_back(RtString* s) {
    DescriptorPool& pool = descriptor_pool;
    if (pool.free_count == pool.free_capacity) grow_descriptor_free_stack();
    pool.free_stack[pool.free_count++] = s;
}

}  // namespace rt
