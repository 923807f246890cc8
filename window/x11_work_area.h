#pragma once
// The part of the desktop that a window may take: the screen less the panels and docks, as the
// window manager announces it.
#include <cstdint>

namespace display {

struct WorkArea {
    int32_t width = 0, height = 0;
};

// The current desktop's work area (_NET_WORKAREA); the whole screen when no window manager
// announces one; 0 x 0 without an X display.
WorkArea screen_work_area();

}  // namespace display
