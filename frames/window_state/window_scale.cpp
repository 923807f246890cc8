/*
 * Finds the largest whole window scale that fits the desktop's work area.
 */
#include "frames/window_state/window_scale.h"

#include <algorithm>

namespace display {

int32_t largest_fitting_scale(int32_t area_width, int32_t area_height, int32_t screen_width, int32_t screen_height) {
    if (screen_width <= 0 || screen_height <= 0) return 1;
    // Example: an area of 1920 x 1040 and a 640 x 400 screen give min(3, 2) = 2.
    const int32_t fits = std::min(area_width / screen_width, area_height / screen_height);
    return std::clamp(fits, int32_t{1}, max_window_scale);
}

}  // namespace display
