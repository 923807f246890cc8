#pragma once
// Waiting for the next key press without spinning: key_press counts every press (note_key_press,
// declared with the key stores) and wakes whoever waits here. The waits are in real time, whatever
// time source is installed, since they coordinate threads rather than measure time.
#include <chrono>
#include <cstdint>

namespace rt {

// How many key presses have been noted so far (wrapping); read it before looking at the key
// stores, then wait with it, so that a press landing in between is not waited for.
uint32_t key_presses_noted();

// Returns once a press is noted after the count `seen`, or when max_wait has passed.
void wait_for_key_press(uint32_t seen, std::chrono::microseconds max_wait);

}  // namespace rt
