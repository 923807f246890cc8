#pragma once
// How many window pixels a screen pixel takes in a window, as the command line asks for it: a
// whole number, so that every pixel of the page stays a square of the same size.
#include <cstdint>

namespace display {

inline constexpr int32_t max_window_scale = 8;

// The largest scale from 1 to max_window_scale at which a window of the screen's size fits in the
// area (the desktop's work area); 1 when not even the unscaled window fits.
int32_t largest_fitting_scale(int32_t area_width, int32_t area_height, int32_t screen_width, int32_t screen_height);

}  // namespace display
