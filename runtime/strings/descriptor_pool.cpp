/*
 * Backs the inline descriptor_take and descriptor_give_back with their slow paths: carving
 * descriptors out of linked blocks, doubling the free stack, and resetting the pool. Only
 * init_descriptor_pool frees blocks; it walks the previous links back to the oldest block and
 * keeps that one. Every failure to get memory raises descriptor_stack_exhausted through
 * storage_exhausted.
 */
#include "runtime/strings/descriptor_pool.h"

#include <cstdlib>

#include "runtime/strings/storage_errors.h"

namespace rt {

struct DescriptorBlock {
    DescriptorBlock* previous;
    RtString descriptors[descriptor_block_size];
};

void init_descriptor_pool() {
    DescriptorPool& pool = descriptor_pool;
    // A second start keeps the first block and a free stack of the start size; the rest goes back.
    while (pool.block && pool.block->previous) {
        DescriptorBlock* newer = pool.block;
        pool.block = newer->previous;
        std::free(newer);
    }
    pool.blocks = pool.block ? 1 : 0;
    // The kept block is handed out again from its first slot, so every descriptor handed out
    // before is treated as unused.
    pool.handed_out = 0;
    pool.free_count = 0;
    // Setting free_count to zero drops the stacked descriptors; the stack's memory is kept when it
    // already has the start size.
    if (pool.free_stack && pool.free_capacity == descriptor_free_stack_start) return;
    std::free(pool.free_stack);
    pool.free_stack = static_cast<RtString**>(std::malloc(descriptor_free_stack_start * sizeof(RtString*)));
    if (!pool.free_stack) storage_exhausted(descriptor_stack_exhausted);
    pool.free_capacity = descriptor_free_stack_start;
}

RtString* descriptor_from_block() {
    DescriptorPool& pool = descriptor_pool;
    if (!pool.block || pool.handed_out == descriptor_block_size) {
        auto* block = static_cast<DescriptorBlock*>(std::aligned_alloc(alignof(DescriptorBlock), sizeof(DescriptorBlock)));
        if (!block) storage_exhausted(descriptor_stack_exhausted);
        block->previous = pool.block;
        pool.block = block;
        pool.handed_out = 0;
        ++pool.blocks;
    }
    return &pool.block->descriptors[pool.handed_out++];
}

void grow_descriptor_free_stack() {
    DescriptorPool& pool = descriptor_pool;
    // Doubled in size_t so that a capacity of 2^31 cannot wrap to zero; past UINT32_MAX the growth
    // fails instead, as free_capacity is 32 bits. From 65,536 it goes to 131,072, then 262,144.
    const size_t grown = size_t{pool.free_capacity} * 2;
    void* moved = grown <= UINT32_MAX ? std::realloc(pool.free_stack, grown * sizeof(RtString*)) : nullptr;
    if (!moved) storage_exhausted(descriptor_stack_exhausted);
    pool.free_stack = static_cast<RtString**>(moved);
    pool.free_capacity = static_cast<uint32_t>(grown);
}

}  // namespace rt
