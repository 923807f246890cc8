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

// A zero-filled descriptor.
RtString* descriptor_take();
// Puts a descriptor back on the free stack; error 508 when the stack cannot grow.
void descriptor_give_back(RtString* s);

}  // namespace rt
