#pragma once
// Waiting for the next key press without spinning: key_press counts every press (note_key_press,
// declared with the key stores) and wakes whoever waits here; so does every event handed to
// line_event from another thread, which the waiting statement then serves.
#include <cstdint>

namespace rt {

// How many wake-ups of the program thread have been counted so far (wrapping); read it before
// looking at the key stores, then wait with it, so that a press landing in between is not waited
// for.
uint64_t key_presses_noted();

// Returns once a key press or an event is counted after `seen`. Meanwhile the program counts as
// waiting (the display may rest); on the way out the display is woken to show what comes next.
void wait_for_key_press(uint64_t seen);

}  // namespace rt
