#pragma once
// The static-variable area: a bump allocator for the game's variables and a routine's locals.
// Blocks are never returned, since earlier variables live in them.
#include <cstddef>
#include <cstdint>

namespace rt {

constexpr size_t static_area_start_size = 1'048'576;

// Starts with one block of the start size, all free (start-up and tests only).
void init_static_area();

// size rounded up to a multiple of 8 bytes, not initialised. When the block end is reached a
// fresh block of size + 2 x the old block size is taken; error 504 when that fails.
void* static_alloc(size_t size);

// Sets the allocation position back; a position outside the current block means its start.
void static_restore(uint8_t* position);

uint8_t* static_position();

struct StaticBlockBounds {
    uint8_t* start;
    uint8_t* end;
};
StaticBlockBounds static_current_block();

}  // namespace rt
