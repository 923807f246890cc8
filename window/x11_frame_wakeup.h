#pragma once
// Wakes the window's event loop as soon as a new frame is ready or a window request is made: the
// loop sleeps until then, with no tick of its own.
#include <X11/Xlib.h>

namespace display {

// Wraps the frame production hook so that each call that leaves a new frame ready sends the
// window a synthetic Expose (on a connection of its own), which the toolkit answers with a
// redisplay; and lends the same wake-up to the runtime's window requests (window_hooks). Call
// after frame production is installed and before the runtime's threads start.
void wake_window_on_new_frames();

// Main thread, once the window exists: from now on the wake-ups go to it.
void start_frame_wakeups(Window window);

}  // namespace display
