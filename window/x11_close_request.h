#pragma once
// The window's close request, taken before the toolkit can act on it.
#include <X11/Xlib.h>

namespace display {

// From now on a WM_DELETE_WINDOW message for the window on the toolkit's connection (the window
// manager's close button) sets bit 0 of close_request and never reaches the toolkit, which would
// destroy the window at once: the window stays until the display thread's shutdown ends the
// process. Call on the main thread, with the toolkit's display and window.
void intercept_close_request(Display* toolkit_display, Window window);

}  // namespace display
