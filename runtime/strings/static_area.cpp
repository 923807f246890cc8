/*
 * Bump allocator over a chain of malloc'd blocks, linked newest first through previous.
 * static_alloc rounds each request up to a multiple of 8 and, when the current block cannot hold
 * it, starts a larger block and abandons the old block's tail. static_position and static_restore
 * save and roll back the position; a saved position from an older block falls back to the start of
 * the current block. init_static_area must run before static_alloc, which reads the current
 * block's size.
 */
#include "runtime/strings/static_area.h"

#include <cstdlib>

#include "runtime/strings/storage_errors.h"

namespace rt {

namespace {

// A block header; the block's bytes follow it.
struct alignas(16) StaticBlock {
    StaticBlock* previous;
    size_t size;
};

uint8_t* bytes_of(StaticBlock* block) { return reinterpret_cast<uint8_t*>(block + 1); }

struct StaticArea {
    StaticBlock* block = nullptr;
    uint8_t* position = nullptr;
    uint8_t* end = nullptr;
};

StaticArea area;

void take_block(size_t size) {
    auto* block = static_cast<StaticBlock*>(std::malloc(sizeof(StaticBlock) + size));
    if (!block) storage_exhausted(static_area_exhausted);
    block->previous = area.block;
    block->size = size;
    area.block = block;
    area.position = bytes_of(block);
    area.end = area.position + size;
}

}  // namespace

void init_static_area() {
    // A second start keeps the first block only.
    while (area.block && area.block->previous) {
        StaticBlock* newer = area.block;
        area.block = newer->previous;
        std::free(newer);
    }
    if (!area.block) {
        take_block(static_area_start_size);
        return;
    }
    area.position = bytes_of(area.block);
    area.end = area.position + area.block->size;
}

void* static_alloc(size_t size) {
    size = (size + 7) & ~size_t{7};
    if (size >= static_cast<size_t>(area.end - area.position)) {
        const size_t old_size = area.block->size;
        if (size > (SIZE_MAX - sizeof(StaticBlock) - old_size) / 2) storage_exhausted(static_area_exhausted);
        // Example: a full 1,048,576-byte block and a 20-byte request (rounded to 24) give a new
        // block of 24 + 2,097,152 bytes; the check above keeps that sum plus the header within
        // size_t.
        take_block(size + 2 * old_size);
    }
    uint8_t* start = area.position;
    area.position += size;
    return start;
}

void static_restore(uint8_t* position) {
    const auto address = reinterpret_cast<uintptr_t>(position);
    const bool inside = address >= reinterpret_cast<uintptr_t>(bytes_of(area.block)) &&
                        address <= reinterpret_cast<uintptr_t>(area.end);
    area.position = inside ? position : bytes_of(area.block);
}

uint8_t* static_position() { return area.position; }

StaticBlockBounds static_current_block() { return {bytes_of(area.block), area.end}; }

}  // namespace rt
