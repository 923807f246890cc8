#pragma once
// The program side's way into the key queues that key intake fills: the type-ahead KeyBuffer in
// emulated memory (read by INKEY$) and the KeyHitRing of every press and release (read by
// _KEYHIT). Key intake runs on the window and display threads, the readers on the program thread.
#include <atomic>
#include <cstdint>

namespace rt {

// The oldest (character, scan code) pair of the KeyBuffer, advancing its head; false when empty.
bool key_buffer_take(uint8_t& character, uint8_t& scan);

// The oldest event of the KeyHitRing (a press +code, a release -code, without the keypad bit),
// advancing its read index; 0 when empty.
int32_t key_hit_take();

// Set by every key_press whatever becomes of the key (intake threads); cleared and polled by SLEEP.
inline std::atomic<uint8_t> key_woke{0};

// Called by key_press after the key reached the stores (or was swallowed), so that a program
// thread waiting for keys wakes at once.
void note_key_press();
// Called by key_release after the release reached the KeyHitRing: a program waiting in INKEY$
// between its _KEYHIT reads wakes to read it.
void note_key_release();

}  // namespace rt
