#pragma once
// Alt+Enter walks the full-screen modes: windowed, stretched, stretched and smoothed, square
// pixels, square pixels smoothed, and back to windowed.
#include <cstdint>

namespace display {

struct FullscreenStep {
    int32_t mode;    // the mode to be in next
    int32_t smooth;  // fullscreen_smooth afterwards
};

// The step after `current` (the pending request, else the mode in force).
FullscreenStep next_fullscreen_step(int32_t current, int32_t smooth);

// Alt+Enter: requests the next step from the main thread. Runs on the window input thread (key
// intake); installed into rt::window_hooks by the window layer.
void toggle_fullscreen_key();

}  // namespace display
