#include "runtime/console/page_cells.h"

#include <bit>
#include <chrono>
#include <cstring>
#include <cwchar>
#include <optional>
#include <thread>

#include "runtime/console/screen_change.h"

namespace rt {

namespace {

static_assert(std::endian::native == std::endian::little, "cells are stored as little-endian words");

// Cell memory is declared as bytes (the emulated memory, or blocks of the heap): may_alias lets it
// be accessed as words.
using CellWord = uint64_t __attribute__((may_alias));

constexpr uintptr_t word_bytes = 8;

CellWord* word_at(uintptr_t address) { return reinterpret_cast<CellWord*>(address); }
uint64_t load_word(uintptr_t address) { return __atomic_load_n(word_at(address), __ATOMIC_RELAXED); }
void store_word(uintptr_t address, uint64_t value) { __atomic_store_n(word_at(address), value, __ATOMIC_RELAXED); }

// The bytes first..last-1 of a word as a mask.
uint64_t byte_mask(uintptr_t first, uintptr_t last) {
    const uint64_t below_last = last >= word_bytes ? ~uint64_t{0} : (uint64_t{1} << (last * 8)) - 1;
    return below_last & ~((uint64_t{1} << (first * 8)) - 1);
}

// Visits the words covering [begin, end): partial(word, first, last) for a word only partly
// inside, whole(word) for the others, in ascending order.
template <class Partial, class Whole>
void for_each_word(uintptr_t begin, uintptr_t end, Partial partial, Whole whole) {
    if (begin >= end) return;
    uintptr_t word = begin & ~(word_bytes - 1);
    if (word != begin || end - word < word_bytes) {
        const uintptr_t last = end - word < word_bytes ? end - word : word_bytes;
        partial(word, begin - word, last);
        word += word_bytes;
    }
    for (; word + word_bytes <= end; word += word_bytes) whole(word);
    if (word < end) partial(word, 0, end - word);
}

// After the cells are written: release, so that a display that sees the new count sees the cells.
void count_cell_store() { cell_stores.store(cell_stores.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

// The hand-over of cell memory for block writes. The program thread sets plain_write_busy and,
// when no reader is inside load_cells, writes the block with plain copies; otherwise it clears the
// flag at once and stores word by word. A reader counts itself in readers and, while a plain write
// is under way, sleeps in short slices. Each side sets its own flag before it looks at the
// other's, sequentially consistent, so a plain write and a read never overlap. Clearing the flag
// is a release store only: a write of a whole page leaves the program thread without waiting for
// its stores to drain, and the reader it may keep waiting looks again within a slice.
std::atomic<uint32_t> plain_write_busy{0};  // written by the program thread; polled by readers
std::atomic<uint32_t> readers{0};           // counted up and down by readers; read by the program thread

// A plain write lasts microseconds; a reader that meets one waits about this long before it looks
// again.
constexpr auto plain_write_wait_slice = std::chrono::microseconds(50);

enum class BlockWrite { plain, plain_readers_held, word_by_word };

void let_readers_in() { plain_write_busy.store(0, std::memory_order_release); }

// While a ScrollWrite lasts, the hand-over made when it began, which its block writes share
// (program thread only).
std::optional<BlockWrite> held_scroll;

BlockWrite take_cell_memory() {
    if (!display_may_read_pages()) return BlockWrite::plain;
    plain_write_busy.store(1);
    if (readers.load() == 0) return BlockWrite::plain_readers_held;
    // A reader is inside: the flag goes back at once, and the words are stored one by one.
    let_readers_in();
    return BlockWrite::word_by_word;
}

BlockWrite begin_block_write() {
    if (!held_scroll) return take_cell_memory();
    // Inside a scroll the page is given back when the scroll ends, not after each write.
    return *held_scroll == BlockWrite::word_by_word ? BlockWrite::word_by_word : BlockWrite::plain;
}

void end_block_write(BlockWrite mode) {
    if (mode == BlockWrite::plain_readers_held) let_readers_in();
    count_cell_store();
}

}  // namespace

ScrollWrite::ScrollWrite() { held_scroll = take_cell_memory(); }

ScrollWrite::~ScrollWrite() {
    if (*held_scroll == BlockWrite::plain_readers_held) let_readers_in();
    held_scroll.reset();
}

void store_cell(uint8_t* cell, uint16_t value) {
    const auto address = reinterpret_cast<uintptr_t>(cell);
    const uintptr_t word = address & ~(word_bytes - 1);
    const unsigned shift = static_cast<unsigned>(address - word) * 8;
    const uint64_t old = load_word(word);
    store_word(word, (old & ~(uint64_t{0xFFFF} << shift)) | uint64_t{value} << shift);
    count_cell_store();
}

void fill_cells(uint8_t* cells, int64_t count, uint16_t value) {
    if (count <= 0) return;
    const BlockWrite mode = begin_block_write();
    if (mode != BlockWrite::word_by_word) {
        // Two cells are one wchar_t, so the C library's wide fill, tuned for each processor, writes
        // the pairs; a cell left over at either end is stored by itself.
        static_assert(sizeof(wchar_t) == 4);
        uint8_t* at = cells;
        int64_t left = count;
        if (reinterpret_cast<uintptr_t>(at) % 4 != 0) {
            std::memcpy(at, &value, 2);
            at += 2;
            --left;
        }
        std::wmemset(reinterpret_cast<wchar_t*>(at), static_cast<wchar_t>(value * 0x00010001u), static_cast<size_t>(left / 2));
        if (left % 2 != 0) std::memcpy(at + (left - 1) * 2, &value, 2);
    } else {
        // Cells start at even addresses, so four copies of the value line up with every word.
        const uint64_t pattern = value * 0x0001000100010001ull;
        const auto begin = reinterpret_cast<uintptr_t>(cells);
        for_each_word(
            begin, begin + static_cast<uintptr_t>(count) * 2,
            [&](uintptr_t word, uintptr_t first, uintptr_t last) {
                const uint64_t mask = byte_mask(first, last);
                store_word(word, (load_word(word) & ~mask) | (pattern & mask));
            },
            [&](uintptr_t word) { store_word(word, pattern); });
    }
    end_block_write(mode);
}

void store_cells(uint8_t* destination, const uint8_t* source, size_t bytes) {
    if (bytes == 0) return;  // an empty run may come with no source at all
    const BlockWrite mode = begin_block_write();
    if (mode != BlockWrite::word_by_word) {
        std::memmove(destination, source, bytes);
    } else {
        const auto begin = reinterpret_cast<uintptr_t>(destination);
        // Each word is made from source bytes at or above its own address, which the words stored
        // so far (all below it) have not touched.
        for_each_word(
            begin, begin + bytes,
            [&](uintptr_t word, uintptr_t first, uintptr_t last) {
                uint64_t value = load_word(word);
                std::memcpy(reinterpret_cast<uint8_t*>(&value) + first, source + (word + first - begin), last - first);
                store_word(word, value);
            },
            [&](uintptr_t word) {
                uint64_t value;
                std::memcpy(&value, source + (word - begin), word_bytes);
                store_word(word, value);
            });
    }
    end_block_write(mode);
}

void load_cells(uint8_t* destination, const uint8_t* cells, size_t bytes) {
    readers.fetch_add(1);
    while (plain_write_busy.load() != 0) std::this_thread::sleep_for(plain_write_wait_slice);
    const auto begin = reinterpret_cast<uintptr_t>(cells);
    for_each_word(
        begin, begin + bytes,
        [&](uintptr_t word, uintptr_t first, uintptr_t last) {
            const uint64_t value = load_word(word);
            std::memcpy(destination + (word + first - begin), reinterpret_cast<const uint8_t*>(&value) + first, last - first);
        },
        [&](uintptr_t word) {
            const uint64_t value = load_word(word);
            std::memcpy(destination + (word - begin), &value, word_bytes);
        });
    // Release: a plain write that sees the count drop comes after these loads.
    readers.fetch_sub(1, std::memory_order_release);
}

bool CellCopy::refresh(uint8_t* to, const uint8_t* cells, size_t bytes, bool must_copy) {
    // Acquire before the copy: every store counted up to here is in it.
    const uint64_t now = cell_stores.load(std::memory_order_acquire);
    if (!must_copy && now == stores && cells == from) return false;
    load_cells(to, cells, bytes);
    stores = now;
    from = cells;
    return true;
}

}  // namespace rt
