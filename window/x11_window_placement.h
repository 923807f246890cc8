#pragma once
// Whether a window manager holds the window in a frame of its own.
#include <X11/Xlib.h>

namespace display {

// True when the window's parent is not the root window: a window manager has reparented it.
bool window_is_framed(Display* display, Window window);

}  // namespace display
