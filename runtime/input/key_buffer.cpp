/*
 * Implements the BIOS-style KeyBuffer in emulated memory as a single-producer, single-consumer
 * ring. Put writes a slot's two bytes and then publishes the new tail; take reads a slot and then
 * publishes the new head. Each publish is a release store of a word's low byte, paired with an
 * acquire load of that byte on the other side, so the reader sees the slot bytes written before
 * it.
 */
#include "runtime/input/key_buffer.h"

#include <atomic>

#include "runtime/core/emulated_memory.h"
#include "runtime/input/key_stores.h"

namespace rt {

namespace {

constexpr uint32_t bios_data = 0x400;

std::atomic_ref<uint8_t> memory_byte(uint32_t offset) { return std::atomic_ref<uint8_t>(*emulated_memory.at(offset)); }

// The head and tail words, byte by byte: offsets fit in their low byte, which is the one that
// publishes a change; the high byte stays 0.
uint16_t load_offset(uint32_t word, std::memory_order order) {
    const uint8_t low = memory_byte(word).load(order);
    return static_cast<uint16_t>(low | memory_byte(word + 1).load(std::memory_order_relaxed) << 8);
}

void store_offset(uint32_t word, uint16_t offset) {
    memory_byte(word + 1).store(static_cast<uint8_t>(offset >> 8), std::memory_order_relaxed);
    // The high byte is stored first and the low byte last with release, so a reader that acquires
    // the low byte also sees the high byte.
    memory_byte(word).store(static_cast<uint8_t>(offset), std::memory_order_release);
}

// Only a slot offset inside the buffer is ever followed, whatever the words hold.
bool valid_slot(uint16_t offset) {
    return offset >= key_buffer_first && offset <= key_buffer_last && offset % 2 == 0;
}

// The last slot wraps to the first: 58 goes to 60, then 60 goes to 30.
uint16_t next_slot(uint16_t offset) { return offset == key_buffer_last ? key_buffer_first : offset + 2; }

}  // namespace

bool key_buffer_put(uint8_t character, uint8_t scan) {
    const uint16_t head = load_offset(EmulatedMemory::key_buffer_head, std::memory_order_acquire);
    const uint16_t tail = load_offset(EmulatedMemory::key_buffer_tail, std::memory_order_relaxed);
    if (!valid_slot(head) || !valid_slot(tail)) return false;
    const uint16_t next = next_slot(tail);
    // A tail one slot behind the head means full, because a tail equal to the head means empty; so
    // only 15 of the 16 slots ever hold keys.
    if (next == head) return false;
    // The offset counts from 0x400, so a tail of 30 writes the character to 0x41E and the scan
    // code to 0x41F.
    memory_byte(bios_data + tail).store(character, std::memory_order_relaxed);
    memory_byte(bios_data + tail + 1).store(scan, std::memory_order_relaxed);
    store_offset(EmulatedMemory::key_buffer_tail, next);
    return true;
}

bool key_buffer_take(uint8_t& character, uint8_t& scan) {
    const uint16_t tail = load_offset(EmulatedMemory::key_buffer_tail, std::memory_order_acquire);
    const uint16_t head = load_offset(EmulatedMemory::key_buffer_head, std::memory_order_relaxed);
    // An invalid head or tail reads as an empty buffer rather than following an offset outside the
    // slots.
    if (head == tail || !valid_slot(head) || !valid_slot(tail)) return false;
    character = memory_byte(bios_data + head).load(std::memory_order_relaxed);
    scan = memory_byte(bios_data + head + 1).load(std::memory_order_relaxed);
    store_offset(EmulatedMemory::key_buffer_head, next_slot(head));
    return true;
}

bool key_buffer_empty() {
    return load_offset(EmulatedMemory::key_buffer_head, std::memory_order_acquire) ==
           load_offset(EmulatedMemory::key_buffer_tail, std::memory_order_acquire);
}

void key_buffer_reset() {
    store_offset(EmulatedMemory::key_buffer_head, key_buffer_first);
    store_offset(EmulatedMemory::key_buffer_tail, key_buffer_first);
}

}  // namespace rt
