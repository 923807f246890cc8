#pragma once
// Tells the presenter when part of the window must be drawn again because the X server lost it
// (another window lay over it, it was unmapped): the back buffer is fine, the screen is not.
#include <X11/Xlib.h>

namespace display {

// From now on every Expose event of the window on the toolkit's connection sets window_exposed
// before the toolkit sees it (and asks for the redisplay that draws the window whole). Call on the
// main thread, with the toolkit's display and window.
void watch_exposures(Display* toolkit_display, Window window);

}  // namespace display
