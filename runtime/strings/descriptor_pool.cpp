#include "runtime/strings/descriptor_pool.h"

#include <cstdlib>

#include "runtime/strings/storage_errors.h"

namespace rt {

struct DescriptorBlock {
    DescriptorBlock* previous;
    RtString descriptors[descriptor_block_size];
};

namespace {

void free_blocks() {
    while (DescriptorBlock* block = descriptor_pool.block) {
        descriptor_pool.block = block->previous;
        std::free(block);
    }
}

}  // namespace

void init_descriptor_pool() {
    free_blocks();
    std::free(descriptor_pool.free_stack);
    descriptor_pool = DescriptorPool{};
    descriptor_pool.free_stack =
        static_cast<RtString**>(std::malloc(descriptor_free_stack_start * sizeof(RtString*)));
    if (!descriptor_pool.free_stack) storage_exhausted(descriptor_stack_exhausted);
    descriptor_pool.free_capacity = descriptor_free_stack_start;
}

RtString* descriptor_take() {
    DescriptorPool& pool = descriptor_pool;
    if (pool.free_count > 0) {
        RtString* s = pool.free_stack[--pool.free_count];
        *s = RtString{};
        return s;
    }
    if (!pool.block || pool.handed_out == descriptor_block_size) {
        // calloc: a fresh block is zero-filled, and its pages are only touched as they are used.
        auto* block = static_cast<DescriptorBlock*>(std::calloc(1, sizeof(DescriptorBlock)));
        if (!block) storage_exhausted(descriptor_stack_exhausted);
        block->previous = pool.block;
        pool.block = block;
        pool.handed_out = 0;
        ++pool.blocks;
    }
    return &pool.block->descriptors[pool.handed_out++];
}

void descriptor_give_back(RtString* s) {
    DescriptorPool& pool = descriptor_pool;
    if (pool.free_count == pool.free_capacity) {
        const size_t grown = size_t{pool.free_capacity} * 2;
        void* moved = grown <= UINT32_MAX ? std::realloc(pool.free_stack, grown * sizeof(RtString*)) : nullptr;
        if (!moved) storage_exhausted(descriptor_stack_exhausted);
        pool.free_stack = static_cast<RtString**>(moved);
        pool.free_capacity = static_cast<uint32_t>(grown);
    }
    pool.free_stack[pool.free_count++] = s;
}

}  // namespace rt
