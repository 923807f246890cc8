#pragma once
// The type-ahead KeyBuffer inside emulated memory, laid out as in the BIOS data area: at 0x41A the
// head (offset from 0x400 of the oldest pair), at 0x41C the tail (offset of the next free slot),
// at 0x41E 16 slots of (character, scan code). Offsets run 30, 32 ... 60 and wrap to 30; the tail
// never catches up with the head, so the buffer holds 15 keys.
//
// One producer at a time (key intake) writes the slots and the tail; the program thread alone
// moves the head. The words and slots are accessed atomically so that neither side waits.
// The program side reads through key_buffer_take (key_stores.h).
#include <cstdint>

namespace rt {

constexpr uint16_t key_buffer_first = 30;
constexpr uint16_t key_buffer_last = 60;

// Appends the pair; false when the buffer is full and the key is dropped.
bool key_buffer_put(uint8_t character, uint8_t scan);
// Empties the buffer: head and tail at the first slot.
void key_buffer_reset();
// Whether the program has taken (or discarded) every key: a producer that paces its keys polls it.
bool key_buffer_empty();

}  // namespace rt
